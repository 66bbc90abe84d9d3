// The posting lock across processes: a second posting waits for the first, showing its
// workstation, and posts nothing after it; the lock is free after a failure; a killed
// holder's lock is freed at the next start of its workstation, a live holder's is not.
#include "common/core/prompt.h"
#include "hotel/settings/params/namedlocks.h"
#include "hotel/settings/params/parametriazienda.h"
#include "postingfixture.h"
#include <QProcess>
#include <gtest/gtest.h>

using namespace variz;
using variz::test::Marzo;

namespace {

// The nightly posting in a process of its own (posting_peer).
class Peer
{
public:
    Peer(const QString& company, const QString& config, const QString& host)
    {
        m_proc.setProgram(QStringLiteral(VARIZ_BIN_DIR "/posting_peer"));
        m_proc.setArguments({company, config, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty), QStringLiteral("AZIENDA"), host,
                             QStringLiteral("2026-03-03")});
        m_proc.start();
    }
    ~Peer()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.write("go\nquit\n");
            if (!m_proc.waitForFinished(10000))
                m_proc.kill();
        }
    }
    void send(const char* line)
    {
        m_proc.write(QByteArray(line) + '\n');
        m_proc.waitForBytesWritten(10000);
    }
    QString readLine()
    {
        while (!m_proc.canReadLine())
            if (!m_proc.waitForReadyRead(60000))
                return QStringLiteral("timeout: ") + QString::fromUtf8(m_proc.readAllStandardError());
        return QString::fromUtf8(m_proc.readLine()).trimmed();
    }
    void kill()
    {
        m_proc.kill();
        m_proc.waitForFinished(10000);
    }

private:
    QProcess m_proc;
};

// Records the texts shown; on the first wait message it runs onWait once.
class Progress : public ProgressReporter
{
public:
    void start(const QString&, int) override {}
    void step(int, const QString& text) override
    {
        texts << text;
        if (text.startsWith(u"Attendere") && onWait) {
            auto f = std::move(onWait);
            onWait = nullptr;
            f();
        }
    }
    void finish() override {}
    QStringList texts;
    std::function<void()> onWait;
};

class PostingLockTest : public test::PostingFixture
{
};

TEST_F(PostingLockTest, ASecondPostingWaitsForTheFirstShowingItsWorkstationAndThenPostsNothing)
{
    Peer first(dbPath(), configPath(), QStringLiteral("RECEPTION2"));
    ASSERT_EQ(first.readLine(), QStringLiteral("ready"));
    first.send("run");
    ASSERT_EQ(first.readLine(), QStringLiteral("holding 100"));

    Progress progress;
    progress.onWait = [&] { first.send("go"); };
    TAddebitaPensione::Opzioni opz;
    opz.progress = &progress;
    opz.attesa.pausaMs = 20;
    opz.attesa.limiteMs = 60000;
    const auto esito = posta(Marzo(3), opz);

    EXPECT_TRUE(progress.texts.contains(QStringLiteral("Attendere: addebito rette da altra postazione (RECEPTION2)")));
    EXPECT_EQ(first.readLine(), QStringLiteral("done 3"));
    EXPECT_EQ(esito.addebiti, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT UTENTE, COUNT(*) FROM ADDEBITI GROUP BY UTENTE")), QStringList{"PEER|3"});
    EXPECT_EQ(lockRow(), QString());
}

TEST_F(PostingLockTest, AFailureInsideTheHoldersRunLeavesTheLockFreeAndNothingWritten)
{
    Peer first(dbPath(), configPath(), QStringLiteral("RECEPTION2"));
    ASSERT_EQ(first.readLine(), QStringLiteral("ready"));
    first.send("run");
    ASSERT_EQ(first.readLine(), QStringLiteral("holding 100"));
    EXPECT_TRUE(lockRow().startsWith(u"RECEPTION2|"));
    first.send("fail");
    EXPECT_EQ(first.readLine(), QStringLiteral("error: guasto simulato"));
    EXPECT_EQ(lockRow(), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ADDEBITI")), QStringList{"0"});
}

TEST_F(PostingLockTest, TheStartOfTheWorkstationFreesAKilledHoldersLockButNotALiveOne)
{
    Peer holder(dbPath(), configPath(), QStringLiteral("POSTAZIONE1"));
    ASSERT_EQ(holder.readLine(), QStringLiteral("ready"));
    holder.send("run");
    ASSERT_EQ(holder.readLine(), QStringLiteral("holding 100"));
    const QString owner = lockRow();
    ASSERT_TRUE(owner.startsWith(u"POSTAZIONE1|"));

    TParametriAzienda::Options start;
    start.postazione = QStringLiteral("POSTAZIONE1");
    start.allowEmpty = true;
    TParametriAzienda(QStringLiteral("AZIENDA"), *config, start);
    EXPECT_EQ(lockRow(), owner);

    holder.kill();
    TParametriAzienda(QStringLiteral("AZIENDA"), *config, start);
    EXPECT_EQ(lockRow(), QString());
    // And the posting runs again.
    EXPECT_EQ(posta(Marzo(3)).addebiti, 3);
}

} // namespace

namespace {

// Another session of another workstation holds the lock for the whole test.
class PostingLockWaitTest : public test::PostingFixture
{
protected:
    void SetUp() override
    {
        test::PostingFixture::SetUp();
        other = std::make_unique<Connection>(configPath(), programUser());
        other->connect();
        holder = std::make_unique<TNamedLocks>(*other, QStringLiteral("AZIENDA"), QStringLiteral("CASSA2"));
        ASSERT_TRUE(holder->LockParameter(TProgrParams::ppCalcoloAddebiti));
    }
    void TearDown() override
    {
        holder.reset();
        other.reset();
        test::PostingFixture::TearDown();
    }
    std::unique_ptr<Connection> other;
    std::unique_ptr<TNamedLocks> holder;
};

class CancellingProgress : public ProgressReporter
{
public:
    void start(const QString&, int) override {}
    void step(int, const QString& text) override
    {
        if (text.startsWith(u"Attendere"))
            ++waits;
    }
    void finish() override {}
    bool cancelled() const override { return waits >= 3; }
    int waits = 0;
};

TEST_F(PostingLockWaitTest, AWaitCancelledByTheUserPostsNothingAndLeavesTheHoldersLock)
{
    CancellingProgress progress;
    TAddebitaPensione::Opzioni opz;
    opz.progress = &progress;
    opz.attesa.pausaMs = 5;
    const auto esito = posta(Marzo(3), opz);
    EXPECT_TRUE(esito.annullato);
    EXPECT_EQ(progress.waits, 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ADDEBITI")), QStringList{"0"});
    EXPECT_EQ(lockRow(), holder->Owner());
}

TEST_F(PostingLockWaitTest, AWaitPastItsLimitFailsNamingTheHolder)
{
    TAddebitaPensione::Opzioni opz;
    opz.attesa.pausaMs = 5;
    opz.attesa.limiteMs = 50;
    try {
        posta(Marzo(3), opz);
        ADD_FAILURE() << "the posting ran while another workstation held the lock";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Impossibile acquisire il blocco dell'addebito rette: la postazione CASSA2 "
                                              "non lo ha rilasciato."));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ADDEBITI")), QStringList{"0"});
    EXPECT_EQ(lockRow(), holder->Owner());
}

} // namespace
