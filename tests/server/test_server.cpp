// The programs against a real Firebird server: its set-up, and workstations that reach the
// databases as "host/port:alias".
#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "firebirdserverfixture.h"
#include <gtest/gtest.h>
#include <memory>

namespace variz::test {
namespace {

class ServerTest : public FirebirdServerFixture
{
protected:
    std::unique_ptr<Connection> connectAs(TDBUser user, const QString& alias = QStringLiteral("H_AZIENDA"))
    {
        auto c = std::make_unique<Connection>(server() + u':' + alias, TDBAccess::DBUsername(user), dbPassword());
        c->connect();
        return c;
    }
};

TEST_F(ServerTest, SetUpMakesUsersAliasesAndDatabasesAndIsSafeToRunTwice)
{
    const CtlRun first = serverSetup();
    ASSERT_EQ(first.code, 0) << first;
    for (const char* line : {"Utente VARIZ_MAINAPP: creato", "Utente VARIZ_RESTORE: creato",
                             "Alias H_CFG = ", "H_CFG.fdb: aggiunto", "Database H_CFG: creato",
                             "Database H_AZIENDA: creato"})
        EXPECT_TRUE(first.out.contains(QLatin1String(line))) << line << "\n" << first;
    const AliasesFile conf(databasesConf());
    EXPECT_EQ(conf.lookup(QStringLiteral("H_AZIENDA")), dataDir() + QStringLiteral("/H_AZIENDA.fdb"));
    EXPECT_EQ(conf.lookup(QStringLiteral("security.db")), root() + QStringLiteral("/security3.fdb"))
        << "the administrator's entries stay";

    // A workstation logs in with the installation's password and finds the company's tables.
    auto ws = connectAs(dbuPlusOrlevoHotelBeauty);
    EXPECT_GT(ws->selectValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PRENOTAZ'")).toInt(), 0);
    ws.reset();
    Connection wrong(server() + QStringLiteral(":H_AZIENDA"), TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty),
                     QStringLiteral("sbagliata"));
    EXPECT_THROW(wrong.connect(), EDatabaseError);

    const CtlRun second = serverSetup();
    ASSERT_EQ(second.code, 0) << second;
    for (const char* line : {"Utente VARIZ_MAINAPP: password allineata", "H_CFG.fdb: già presente",
                             "Database H_AZIENDA: già presente"})
        EXPECT_TRUE(second.out.contains(QString::fromUtf8(line))) << line << "\n" << second;
    for (const CtlRun& r : {first, second})
        EXPECT_FALSE(r.out.contains(dbPassword()) || r.err.contains(dbPassword())) << "never shown";
}

TEST_F(ServerTest, UpdaterSeesAnotherWorkstationsAttachmentAndRefuses)
{
    ASSERT_EQ(serverSetup().code, 0);
    auto other = connectAs(dbuPlusOrlevoHotelBeauty);
    // The check the updater runs before it changes a database, as the restore user, over TCP.
    TDBAccess access;
    Connection check(server() + QStringLiteral(":H_AZIENDA"), TDBAccess::DBUsername(dbuRestore), dbPassword());
    TDBUsers counts{};
    try {
        access.CheckDBUsers(check, false, true, QStringLiteral("aggiornare il database dell'azienda"), &counts);
        ADD_FAILURE() << "the other workstation was not seen";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("aggiornare il database dell'azienda:\r\n\r\n1 Stayvane")))
            << e.message().toStdString();
    }
    EXPECT_EQ(counts[dbuPlusOrlevoHotelBeauty], 1);

    other.reset();
    EXPECT_TRUE(access.CheckDBUsers(check, false, false, QString(), &counts));
}

// A server that stops in the middle of a write: the writer gets a connection-lost error, and
// after the restart none of the unfinished transaction's rows is there.
TEST_F(ServerTest, ServerStoppedMidWriteLeavesNoHalfWork)
{
    ASSERT_EQ(serverSetup().code, 0);
    {
        auto ddl = connectAs(dbuRestore);
        ddl->executeImmediate(QStringLiteral("CREATE TABLE T_HALF (ID INTEGER NOT NULL PRIMARY KEY, TXT VARCHAR(20))"));
        ddl->executeImmediate(QStringLiteral("GRANT ALL ON T_HALF TO PUBLIC"));
    }
    auto writer = connectAs(dbuPlusOrlevoHotelBeauty);
    Transaction tr(*writer);
    tr.start();
    auto insert = [&](int id) {
        Statement st(*writer, QStringLiteral("INSERT INTO T_HALF (ID, TXT) VALUES (?, ?)"), &tr);
        st.setParams({Variant(id), Variant(QStringLiteral("riga"))});
        st.execute();
    };
    for (int i = 1; i <= 50; ++i)
        insert(i);
    killServer();
    try {
        insert(51);
        tr.commit();
        FAIL() << "the write went through a stopped server";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
    }
    ASSERT_TRUE(startServer());
    auto reader = connectAs(dbuPlusOrlevoHotelBeauty);
    EXPECT_EQ(reader->selectValue(QStringLiteral("SELECT COUNT(*) FROM T_HALF")).toInt(), 0);
}

} // namespace
} // namespace variz::test
