#include "common/core/errors.h"
#include "common/db/dbaccess.h"
#include "hotel/settings/params/namedlocks.h"
#include "hotel/settings/params/parametriazienda.h"
#include "settingsfixture.h"
#include <QElapsedTimer>
#include <QProcess>

using namespace variz;

namespace {

constexpr TProgrParams kFatture = TProgrParams::ppHotelFatture;

class NamedLocksTest : public test::SettingsFixture
{
protected:
    QString lockValue(const Variant& azienda, const QString& key = QStringLiteral("Lock_HotelFatture"))
    {
        return value(azienda, Variant::null(), key).toString();
    }
};

TEST_F(NamedLocksTest, OneSessionWinsAndOnlyItCanRelease)
{
    auto other = connectAsProgram();
    TNamedLocks mine(conn(), company(), host());
    TNamedLocks theirs(*other, company(), QStringLiteral("ALTRAPOST"));

    // The lock row does not exist yet: the first try creates it already taken.
    EXPECT_EQ(countKey(QStringLiteral("Lock_HotelFatture")), 0);
    EXPECT_TRUE(mine.LockParameter(kFatture));
    EXPECT_EQ(lockValue(company()), mine.Owner());
    EXPECT_EQ(mine.Owner(), QStringLiteral("POSTAZIONE1|%1").arg(conn().attachmentId()));

    // Held: refused to everybody, the holder included (no nesting).
    EXPECT_FALSE(theirs.LockParameter(kFatture));
    EXPECT_FALSE(mine.LockParameter(kFatture));
    theirs.UnLockParameter(kFatture);
    EXPECT_EQ(lockValue(company()), mine.Owner());

    mine.UnLockParameter(kFatture);
    EXPECT_TRUE(lockValue(company()).isEmpty());
    EXPECT_EQ(countKey(QStringLiteral("Lock_HotelFatture")), 1);
    EXPECT_TRUE(theirs.LockParameter(kFatture));
    EXPECT_EQ(theirs.Holder(kFatture), theirs.Owner());

    // A value without lock is refused rather than reported as taken.
    EXPECT_THROW(mine.LockParameter(TProgrParams::ppRicTassaSoggSep), Exception);
}

TEST_F(NamedLocksTest, EmptyAndNullRowsAreFree)
{
    putCompany(QStringLiteral("Lock_HotelRicevute"), QString());
    putCompany(QStringLiteral("Lock_HotelDDT"), Variant::null());
    TNamedLocks locks(conn(), company(), host());
    EXPECT_TRUE(locks.LockParameter(TProgrParams::ppHotelRicevute));
    EXPECT_TRUE(locks.LockParameter(TProgrParams::ppHotelDDT));
    EXPECT_EQ(countKey(QStringLiteral("Lock_HotelDDT")), 1);
}

TEST_F(NamedLocksTest, SingleReleaseCoversEveryCompany)
{
    TNamedLocks here(conn(), company(), host());
    TNamedLocks there(conn(), QStringLiteral("ALTRA"), host());
    ASSERT_TRUE(here.LockParameter(kFatture));
    ASSERT_TRUE(there.LockParameter(kFatture));
    here.UnLockParameter(kFatture);
    EXPECT_TRUE(lockValue(company()).isEmpty());
    EXPECT_TRUE(lockValue(QStringLiteral("ALTRA")).isEmpty());
}

TEST_F(NamedLocksTest, LockAllTakesOnlyFreeLocks)
{
    putCompany(QStringLiteral("Lock_HotelFatture"), QStringLiteral("ALTRAPOST|1"));
    putCompany(QStringLiteral("Lock_RistFatture"), Variant::null());
    putCompany(QStringLiteral("Lock_BeachRicevute"), QString());
    putParam(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("Lock_RistRicevute"), Variant::null());
    TNamedLocks locks(conn(), company(), host());

    EXPECT_TRUE(locks.LockParameter(TProgrParams::ppAll));
    EXPECT_EQ(lockValue(company()), QStringLiteral("ALTRAPOST|1"));
    EXPECT_EQ(lockValue(company(), QStringLiteral("Lock_RistFatture")), locks.Owner());
    EXPECT_EQ(lockValue(company(), QStringLiteral("Lock_BeachRicevute")), locks.Owner());
    EXPECT_TRUE(lockValue(QStringLiteral("ALTRA"), QStringLiteral("Lock_RistRicevute")).isEmpty());

    locks.UnLockParameter(TProgrParams::ppAll);
    EXPECT_EQ(lockValue(company()), QStringLiteral("ALTRAPOST|1"));
    EXPECT_TRUE(lockValue(company(), QStringLiteral("Lock_RistFatture")).isEmpty());
    EXPECT_TRUE(lockValue(company(), QStringLiteral("Lock_BeachRicevute")).isEmpty());
}

TEST_F(NamedLocksTest, StartUpFreesOnlyDeadSessionsOfThisWorkstation)
{
    auto live = connectAsProgram();
    TNamedLocks liveLocks(*live, company(), host());
    ASSERT_TRUE(liveLocks.LockParameter(TProgrParams::ppRistFatture));
    // A session of this workstation that ended, a program that recorded no session, and
    // a dead session of another workstation.
    putCompany(QStringLiteral("Lock_HotelFatture"), QStringLiteral("POSTAZIONE1|999999"));
    putCompany(QStringLiteral("Lock_HotelRicevute"), QStringLiteral("POSTAZIONE1"));
    putCompany(QStringLiteral("Lock_HotelDDT"), QStringLiteral("ALTRAPOST|999999"));
    putCompany(QStringLiteral("Lock_RistRicevute"), QStringLiteral("POSTAZIONE10|999999"));
    seedMinimal();

    TParametriAzienda::Options o;
    o.postazione = host();
    const TParametriAzienda store(company(), conn(), o);

    EXPECT_TRUE(lockValue(company()).isEmpty());
    EXPECT_TRUE(lockValue(company(), QStringLiteral("Lock_HotelRicevute")).isEmpty());
    EXPECT_EQ(lockValue(company(), QStringLiteral("Lock_HotelDDT")), QStringLiteral("ALTRAPOST|999999"));
    EXPECT_EQ(lockValue(company(), QStringLiteral("Lock_RistRicevute")), QStringLiteral("POSTAZIONE10|999999"));
    EXPECT_EQ(lockValue(company(), QStringLiteral("Lock_RistFatture")), liveLocks.Owner());
}

TEST_F(NamedLocksTest, TryLockTimesOut)
{
    auto other = connectAsProgram();
    TNamedLocks holder(*other, company(), QStringLiteral("ALTRAPOST"));
    ASSERT_TRUE(holder.LockParameter(kFatture));
    TNamedLocks locks(conn(), company(), host());

    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(locks.TryLockParameter(kFatture, -1));
    EXPECT_FALSE(locks.TryLockParameter(kFatture, 0));
    EXPECT_FALSE(locks.TryLockParameter(kFatture, 150));
    const qint64 spent = t.elapsed();
    EXPECT_GE(spent, 150);
    EXPECT_LT(spent, 5000);

    holder.UnLockParameter(kFatture);
    EXPECT_TRUE(locks.TryLockParameter(kFatture, 0));
}

TEST_F(NamedLocksTest, RetriesFollowTheSetting)
{
    int asked = 0;
    TNamedLocks locks(conn(), company(), host(), [&] { ++asked; return 3; });
    EXPECT_TRUE(locks.LockParameter(kFatture));
    locks.UnLockParameter(kFatture);
    EXPECT_GE(asked, 2);
    // Not connected: a clear error, nothing recorded.
    Connection closed(dbPath());
    TNamedLocks none(closed, company(), host());
    EXPECT_THROW(none.LockParameter(kFatture), Exception);
}

// One program session in a process of its own (settings_lock_peer).
class Peer
{
public:
    Peer(const QString& db, const QString& ws)
    {
        m_proc.setProgram(QStringLiteral(VARIZ_BIN_DIR "/settings_lock_peer"));
        m_proc.setArguments({db, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty), QStringLiteral("AZIENDA"), ws});
        m_proc.start();
    }
    ~Peer()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.write("quit\n");
            if (!m_proc.waitForFinished(10000))
                m_proc.kill();
        }
    }
    void send(const QString& command) { m_proc.write((command + u'\n').toUtf8()); }
    QString readLine()
    {
        while (!m_proc.canReadLine())
            if (!m_proc.waitForReadyRead(60000))
                return QStringLiteral("timeout: ") + QString::fromUtf8(m_proc.readAllStandardError());
        return QString::fromUtf8(m_proc.readLine()).trimmed();
    }
    QString ask(const QString& command)
    {
        send(command);
        return readLine();
    }
    void kill()
    {
        m_proc.kill();
        m_proc.waitForFinished(10000);
    }

private:
    QProcess m_proc;
};

TEST_F(NamedLocksTest, FiftyProcessesOneWinner)
{
    putCompany(QStringLiteral("Lock_HotelRicevute"), Variant::null());
    conn().disconnect();
    constexpr int count = 50;
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < count; ++i)
        peers.push_back(std::make_unique<Peer>(dbPath(), QStringLiteral("WS%1").arg(i % 5)));
    for (auto& p : peers)
        ASSERT_EQ(p->readLine(), QStringLiteral("ready"));

    // Every process makes one try at the same time; the lock row does not exist yet.
    for (auto& p : peers)
        p->send(QStringLiteral("lock %1").arg(int(kFatture)));
    int winner = -1;
    int winners = 0;
    for (int i = 0; i < count; ++i) {
        const QString answer = peers[i]->readLine();
        ASSERT_TRUE(answer == u"1" || answer == u"0") << answer.toStdString();
        if (answer == u"1") {
            ++winners;
            winner = i;
        }
    }
    ASSERT_EQ(winners, 1);
    const QString owner = peers[winner]->ask(QStringLiteral("owner"));
    EXPECT_EQ(peers[0]->ask(QStringLiteral("holder %1").arg(int(kFatture))), owner);

    // The losers' releases change nothing.
    for (int i = 0; i < count; ++i) {
        if (i != winner)
            peers[i]->send(QStringLiteral("unlock %1").arg(int(kFatture)));
    }
    for (int i = 0; i < count; ++i) {
        if (i != winner) {
            ASSERT_EQ(peers[i]->readLine(), QStringLiteral("ok"));
        }
    }
    EXPECT_EQ(peers[0]->ask(QStringLiteral("holder %1").arg(int(kFatture))), owner);

    // The same race on a lock row that exists and is free.
    const int ricevute = int(TProgrParams::ppHotelRicevute);
    for (auto& p : peers)
        p->send(QStringLiteral("lock %1").arg(ricevute));
    int second = -1;
    winners = 0;
    for (int i = 0; i < count; ++i) {
        const QString answer = peers[i]->readLine();
        ASSERT_TRUE(answer == u"1" || answer == u"0") << answer.toStdString();
        if (answer == u"1") {
            ++winners;
            second = i;
        }
    }
    ASSERT_EQ(winners, 1);
    const QString secondOwner = peers[second]->ask(QStringLiteral("owner"));
    EXPECT_EQ(peers[0]->ask(QStringLiteral("holder %1").arg(ricevute)), secondOwner);

    // A new session on a holder's workstation leaves a live holder's locks alone.
    {
        Peer again(dbPath(), QStringLiteral("WS%1").arg(winner % 5));
        ASSERT_EQ(again.readLine(), QStringLiteral("ready"));
        EXPECT_EQ(again.ask(QStringLiteral("release")), QStringLiteral("0"));
        EXPECT_EQ(again.ask(QStringLiteral("holder %1").arg(int(kFatture))), owner);
        EXPECT_EQ(again.ask(QStringLiteral("holder %1").arg(ricevute)), secondOwner);
    }
}

TEST_F(NamedLocksTest, KilledHolderIsFreedByTheNextStartOnItsWorkstation)
{
    conn().disconnect();
    Peer holder(dbPath(), QStringLiteral("WSA"));
    ASSERT_EQ(holder.readLine(), QStringLiteral("ready"));
    ASSERT_EQ(holder.ask(QStringLiteral("lock %1").arg(int(kFatture))), QStringLiteral("1"));
    const QString owner = holder.ask(QStringLiteral("owner"));
    holder.kill();

    // Another workstation's start does not touch it; the holder's workstation frees it.
    Peer elsewhere(dbPath(), QStringLiteral("WSB"));
    ASSERT_EQ(elsewhere.readLine(), QStringLiteral("ready"));
    EXPECT_EQ(elsewhere.ask(QStringLiteral("release")), QStringLiteral("0"));
    EXPECT_EQ(elsewhere.ask(QStringLiteral("lock %1").arg(int(kFatture))), QStringLiteral("0"));
    EXPECT_EQ(elsewhere.ask(QStringLiteral("holder %1").arg(int(kFatture))), owner);

    Peer next(dbPath(), QStringLiteral("WSA"));
    ASSERT_EQ(next.readLine(), QStringLiteral("ready"));
    EXPECT_EQ(next.ask(QStringLiteral("release")), QStringLiteral("1"));
    EXPECT_EQ(next.ask(QStringLiteral("holder %1").arg(int(kFatture))), QStringLiteral("-"));
    EXPECT_EQ(elsewhere.ask(QStringLiteral("lock %1").arg(int(kFatture))), QStringLiteral("1"));
}

} // namespace
