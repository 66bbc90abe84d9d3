#include "common/db/connection.h"
#include "hotel/settings/company/lockmanager.h"
#include "companyfixture.h"
#include "companypeer.h"

using namespace variz;
using namespace variz::test;

namespace {

class LockManagerTest : public CompanyFixture
{
protected:
    std::unique_ptr<TdmLockManager> manager(Connection& c, const QString& host = QStringLiteral("PC-CASSA"),
                                            bool gestioneLock = false)
    {
        TdmLockManager::Options o;
        o.host = host;
        o.gestioneLock = gestioneLock;
        return std::make_unique<TdmLockManager>(c, &config(), o);
    }
    QStringList locks()
    {
        QStringList rows;
        auto cur = CreateCursorConn(conn(), QStringLiteral("SELECT TIPO, RIF1, RIF2, POSTAZIONE FROM LOCKS ORDER BY TIPO, RIF1, RIF2"));
        for (; !cur->eof(); cur->next())
            rows << QStringLiteral("%1/%2/%3 %4").arg(cur->field(0).toInt()).arg(cur->field(1).toInt())
                        .arg(cur->field(2).toInt()).arg(cur->field(3).toString());
        return rows;
    }
    void setEntitled(int gestioneLock, int nascosto = 0)
    {
        ExecSQLConn(config(), QStringLiteral("UPDATE UTENTI SET GESTIONE_LOCK = :G, NASCOSTO = :N"),
                    {{QStringLiteral("G"), gestioneLock}, {QStringLiteral("N"), nascosto}}, -1);
    }
};

TEST_F(LockManagerTest, ALockHeldByOneSessionIsRefusedToAnother)
{
    setEntitled(0);
    auto second = newConnection();
    auto mine = manager(conn());
    auto theirs = manager(*second, QStringLiteral("PC-BAR"));
    EXPECT_TRUE(mine->SetLock(ltPrenotazione, 120, 0));
    EXPECT_FALSE(theirs->SetLock(ltPrenotazione, 120, 0));
    EXPECT_FALSE(mine->SetLock(ltPrenotazione, 120, 0)) << "held by this same session";
    EXPECT_EQ(theirs->GetLockPostazione(ltPrenotazione, 120, 0), QStringLiteral("PC-CASSA"));
    EXPECT_EQ(locks(), QStringList{QStringLiteral("2/120/0 PC-CASSA")});

    // Releasing someone else's lock deletes nothing and is not an error.
    EXPECT_TRUE(theirs->UnsetLock(ltPrenotazione, 120, 0));
    EXPECT_EQ(locks().size(), 1);
    EXPECT_TRUE(mine->UnsetLock(ltPrenotazione, 120, 0));
    EXPECT_TRUE(locks().isEmpty());
    EXPECT_TRUE(theirs->SetLock(ltPrenotazione, 120, 0));
}

TEST_F(LockManagerTest, AnotherSessionOnTheSameComputerDoesNotReleaseMyLock)
{
    auto second = newConnection();
    auto mine = manager(conn());
    auto sibling = manager(*second);
    ASSERT_TRUE(mine->SetLock(ltPrenotazioneBeauty, 9, 0));
    EXPECT_TRUE(sibling->UnsetLock(ltPrenotazioneBeauty, 9, 0));
    EXPECT_EQ(locks(), QStringList{QStringLiteral("3/9/0 PC-CASSA")});
}

// The credential check when a lock is refused: entitled users, the answers given, and
// what LOCKS holds afterwards (always only the holder's row).
TEST_F(LockManagerTest, CredentialCheck)
{
    struct Case
    {
        const char* name;
        int gestioneLock;
        int nascosto;
        std::vector<std::optional<QString>> inputs; // operator, password, ...; "<ok>" closes the error
        bool result;
        int errorsShown;
    };
    const std::vector<Case> cases = {
        {"no entitled user", 0, 0, {}, false, 0},
        {"entitled user hidden", 1, 1, {}, false, 0},
        {"entitled user confirms", 1, 0, {QStringLiteral("ADMIN"), QStringLiteral("")}, true, 0},
        {"entitled user cancels", 1, 0, {std::nullopt}, false, 0},
        {"wrong password, then cancel", 1, 0, {QStringLiteral("ADMIN"), QStringLiteral("sbagliata"), QStringLiteral("<ok>"), std::nullopt}, false, 1},
        {"user not in the list, then right", 1, 0,
         {QStringLiteral("NESSUNO"), QStringLiteral(""), QStringLiteral("<ok>"), QStringLiteral("ADMIN"), QStringLiteral("")}, true, 1},
    };
    auto holderConn = newConnection();
    auto holder = manager(*holderConn, QStringLiteral("PC-BAR"));
    ASSERT_TRUE(holder->SetLock(ltCalcoloRette, 0, 0));
    auto mine = manager(conn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setEntitled(c.gestioneLock, c.nascosto);
        ScriptedPromptService p;
        p.setStrict(true);
        for (const auto& in : c.inputs) {
            if (in == QStringLiteral("<ok>"))
                p.answerDlg(mrOk);
            else
                p.answerInput(in);
        }
        SetPromptService(&p);
        EXPECT_EQ(mine->SetLock(ltCalcoloRette, 0, 0), c.result);
        SetPromptService(&prompts);
        EXPECT_EQ(p.pendingAnswers(), 0);
        int errors = 0;
        for (const QString& m : p.messages())
            if (m == QStringLiteral("Utente o password non corretti."))
                ++errors;
        EXPECT_EQ(errors, c.errorsShown);
        EXPECT_EQ(locks(), QStringList{QStringLiteral("1/0/0 PC-BAR")});
    }
}

TEST_F(LockManagerTest, LockExistsAndHolder)
{
    auto m = manager(conn());
    ASSERT_TRUE(m->SetLock(ltPrenotazione, 50, 3));
    EXPECT_TRUE(m->LockExists(ltPrenotazione, 50, 0)) << "a room of the reservation";
    EXPECT_TRUE(m->LockExists(ltPrenotazione, 0, 0));
    EXPECT_FALSE(m->LockExists(ltPrenotazione, 51, 0));
    EXPECT_FALSE(m->LockExists(ltPrenotazione, 50, 4));
    EXPECT_FALSE(m->LockExists(ltPrenotazioneBeauty, 50, 0));
    EXPECT_EQ(m->GetLockPostazione(ltPrenotazione, 50, 0), QString());
    EXPECT_EQ(m->GetLockPostazione(ltPrenotazione, 50, 3), QStringLiteral("PC-CASSA"));
    // Another workstation sees the lock whether or not it holds any itself.
    auto otherConn = newConnection();
    auto other = manager(*otherConn, QStringLiteral("PC-BAR"));
    EXPECT_TRUE(other->LockExists(ltPrenotazione, 50, 0));
}

TEST_F(LockManagerTest, UnsetAllLock)
{
    auto otherConn = newConnection();
    auto mine = manager(conn());
    auto other = manager(*otherConn, QStringLiteral("PC-BAR"));
    ASSERT_TRUE(mine->SetLock(ltPrenotazione, 1, 0));
    ASSERT_TRUE(other->SetLock(ltPrenotazione, 2, 0));
    EXPECT_TRUE(mine->UnsetAllLock(true));
    EXPECT_EQ(locks(), QStringList{QStringLiteral("2/2/0 PC-BAR")});
    EXPECT_TRUE(mine->UnsetAllLock(false));
    EXPECT_TRUE(locks().isEmpty());
}

// The holder is killed; the next start on its workstation frees its lock, but not the
// lock of a session of the same workstation that is still running.
TEST_F(LockManagerTest, StartFreesOnlyLocksOfEndedSessions)
{
    CompanyPeer killed(dbPath(), {QStringLiteral("lock"), QStringLiteral("2"), QStringLiteral("10"),
                                  QStringLiteral("0"), QStringLiteral("PC-CASSA")});
    CompanyPeer running(dbPath(), {QStringLiteral("lock"), QStringLiteral("2"), QStringLiteral("11"),
                                   QStringLiteral("0"), QStringLiteral("PC-CASSA")});
    ASSERT_EQ(killed.readLine(), QStringLiteral("ready"));
    ASSERT_EQ(running.readLine(), QStringLiteral("ready"));
    killed.go();
    running.go();
    ASSERT_EQ(killed.readLine(), QStringLiteral("locked"));
    ASSERT_EQ(running.readLine(), QStringLiteral("locked"));
    killed.kill();
    ASSERT_EQ(locks().size(), 2);

    // A start on another workstation leaves both.
    manager(*newConnection(), QStringLiteral("PC-BAR"), true);
    EXPECT_EQ(locks().size(), 2);
    // Record locking off: nothing is freed.
    manager(*newConnection(), QStringLiteral("PC-CASSA"), false);
    EXPECT_EQ(locks().size(), 2);

    manager(*newConnection(), QStringLiteral("PC-CASSA"), true);
    EXPECT_EQ(locks(), QStringList{QStringLiteral("2/11/0 PC-CASSA")});
}

} // namespace
