#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include "companyfixture.h"
#include "companypeer.h"
#include <QElapsedTimer>
#include <QSet>

using namespace variz;
using namespace variz::test;

namespace {

const QString kLockMsg = QStringLiteral(
    "Funzione temporaneamente non disponibile in quanto in uso da altro utente: attendere che "
    "l'altro utente abbia terminato l'operazione e riprovare.");

class SeriesTest : public CompanyFixture
{
public:
    QString owner() { return azienda->SessionOwner(); }
    // The owner text of a live session of another computer.
    QString liveOwner()
    {
        if (!m_live)
            m_live = newConnection();
        return QStringLiteral("ALTRO|") + QString::number(m_live->attachmentId());
    }

private:
    std::unique_ptr<Connection> m_live;
};

TEST_F(SeriesTest, LockSezionaleTakesAFreeSeriesForThisSession)
{
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 1);
    a.LockSezionale(id);
    EXPECT_EQ(lockedBy(id), a.SessionOwner());
    EXPECT_TRUE(a.SessionOwner().startsWith(QStringLiteral("PC-CASSA|")));
    a.UnLockSezionale(id);
    EXPECT_TRUE(lockedBy(id).isEmpty());
}

// Who holds the series decides whether this session gets it (timeout 0: one try).
TEST_F(SeriesTest, LockSezionaleByHolder)
{
    struct Case
    {
        const char* name;
        std::function<QString(SeriesTest&, TAzienda&)> holder;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"held by this same session", [](SeriesTest&, TAzienda& a) { return a.SessionOwner(); }, false},
        {"held by a live session of another computer",
         [](SeriesTest&, TAzienda& a) { return QStringLiteral("ALTRO|") + QString::number(a.companyConnection().attachmentId()); },
         false},
        {"held by a program that recorded no session", [](SeriesTest&, TAzienda&) { return QStringLiteral("ALTRO"); }, false},
        {"held by a session that has ended", [](SeriesTest& t, TAzienda&) { return t.deadOwner(QStringLiteral("ALTRO")); }, true},
    };
    TAzienda& a = makeAzienda();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString holder = c.holder(*this, a);
        const int id = addSeries(QStringLiteral("S"), QStringLiteral("R"), 1, false, holder);
        if (c.taken) {
            EXPECT_NO_THROW(a.LockSezionale(id));
            EXPECT_EQ(lockedBy(id), a.SessionOwner());
        } else {
            try {
                a.LockSezionale(id);
                ADD_FAILURE() << "locked";
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), kLockMsg);
            }
            EXPECT_EQ(lockedBy(id), holder);
        }
    }
}

TEST_F(SeriesTest, CentralInvoiceSeriesTakesNoLockButProformaDoes)
{
    TAzienda& a = makeAzienda();
    const int invoice = addSeries(QStringLiteral("FT"), QStringLiteral("F"), 1, true);
    const int proforma = addSeries(QStringLiteral("PR"), QStringLiteral("P"), 1, true);
    a.LockSezionale(invoice);
    EXPECT_TRUE(lockedBy(invoice).isEmpty());
    a.LockSezionale(proforma);
    EXPECT_EQ(lockedBy(proforma), a.SessionOwner());
    a.UnLockSezionale(proforma);
    EXPECT_TRUE(lockedBy(proforma).isEmpty());
}

TEST_F(SeriesTest, WaitsForTheSeriesUntilTheTimeout)
{
    TParamList settings;
    settings.SetValue(QStringLiteral("HR_TimeoutProgrLock"), QStringLiteral("300"));
    makeStore(settings);
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("S"), QStringLiteral("R"), 1, false,
                             QStringLiteral("ALTRO|") + QString::number(conn().attachmentId()));
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(a.LockSezionale(id), Exception);
    EXPECT_GE(t.elapsed(), 300);
}

TEST_F(SeriesTest, UnLockSezionaleReleasesOnlyWhatItMay)
{
    TAzienda& a = makeAzienda();
    auto live = newConnection(); // a second program instance on the same computer
    const QString liveSameHost = QStringLiteral("PC-CASSA|") + QString::number(live->attachmentId());
    const QString otherHost = QStringLiteral("ALTRO|") + QString::number(live->attachmentId());
    const QString deadSameHost = deadOwner(QStringLiteral("PC-CASSA"));
    const int mine = addSeries(QStringLiteral("A"), QStringLiteral("R"), 1);
    a.LockSezionale(mine);
    const int s1 = addSeries(QStringLiteral("B"), QStringLiteral("R"), 1, false, liveSameHost);
    const int s2 = addSeries(QStringLiteral("C"), QStringLiteral("R"), 1, false, otherHost);
    const int s3 = addSeries(QStringLiteral("D"), QStringLiteral("R"), 1, false, deadSameHost);
    const int s4 = addSeries(QStringLiteral("E"), QStringLiteral("R"), 1, false, QStringLiteral("PC-CASSA"));

    a.UnLockSezionale(s2); // one series held by another workstation: untouched
    EXPECT_EQ(lockedBy(s2), otherHost);

    a.UnLockSezionale(-1, true, false, false); // this workstation's series
    EXPECT_TRUE(lockedBy(mine).isEmpty());
    EXPECT_EQ(lockedBy(s1), liveSameHost) << "a live session on the same computer keeps its series";
    EXPECT_EQ(lockedBy(s2), otherHost);
    EXPECT_TRUE(lockedBy(s3).isEmpty());
    EXPECT_TRUE(lockedBy(s4).isEmpty());

    a.UnLockSezionale(-1, true, true, false); // every workstation's series
    EXPECT_TRUE(lockedBy(s1).isEmpty());
    EXPECT_TRUE(lockedBy(s2).isEmpty());
}

TEST_F(SeriesTest, LockAllSezionale)
{
    TAzienda& a = makeAzienda();
    // No free series: false, nothing changes.
    const int held = addSeries(QStringLiteral("H"), QStringLiteral("R"), 1, false, QStringLiteral("ALTRO"));
    EXPECT_FALSE(a.LockAllSezionale());
    EXPECT_EQ(lockedBy(held), QStringLiteral("ALTRO"));

    // Five free series, the third being claimed by another session right now: everything
    // this session took is given back.
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(addSeries(QStringLiteral("S%1").arg(i), QStringLiteral("R"), 1));
    auto other = newConnection();
    Transaction tr(*other);
    tr.start();
    other->executeImmediate(QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = 'ALTRO|1' WHERE ID = %1").arg(ids[2]), &tr);
    EXPECT_FALSE(a.LockAllSezionale());
    tr.rollback();
    for (int id : ids)
        EXPECT_TRUE(lockedBy(id).isEmpty()) << id;

    EXPECT_TRUE(a.LockAllSezionale());
    for (int id : ids)
        EXPECT_EQ(lockedBy(id), a.SessionOwner());
    EXPECT_EQ(lockedBy(held), QStringLiteral("ALTRO"));
}

TEST_F(SeriesTest, LastDateRepairTouchesTheEditionsSeriesOnly)
{
    TAziendaSettings s;
    s.beauty_SezionaleFT = addSeries(QStringLiteral("BF"), QStringLiteral("F"), 1);
    s.beauty_SezionaleRF = addSeries(QStringLiteral("BR"), QStringLiteral("R"), 1);
    s.beauty_SezionalePR = addSeries(QStringLiteral("BP"), QStringLiteral("P"), 1);
    s.beauty_SezionaleSC = addSeries(QStringLiteral("BS"), QStringLiteral("S"), 1);
    const int hotel = addSeries(QStringLiteral("HF"), QStringLiteral("F"), 1);
    TAzienda& a = makeAzienda(s, 4);
    const TDateTime today = Date();
    auto setDate = [&](int id, TDateTime d) {
        ExecSQLConn(conn(), QStringLiteral("UPDATE SEZIONALI SET ULTIMADATA = :D WHERE ID = :ID"),
                    {{QStringLiteral("D"), Variant::fromDateTime(d)}, {QStringLiteral("ID"), id}}, -1);
    };
    setDate(s.beauty_SezionaleFT, today + 10);
    setDate(s.beauty_SezionaleRF, today);
    setDate(s.beauty_SezionalePR, today - 5);
    setDate(s.beauty_SezionaleSC, today + 1);
    setDate(hotel, today + 10);
    a.UnLockSezionale(-1, false, false, true);
    EXPECT_EQ(a.GetUltimaData(s.beauty_SezionaleFT), today - 1);
    EXPECT_EQ(a.GetUltimaData(s.beauty_SezionaleRF), today);
    EXPECT_EQ(a.GetUltimaData(s.beauty_SezionalePR), today - 5);
    EXPECT_EQ(a.GetUltimaData(s.beauty_SezionaleSC), today - 1);
    EXPECT_EQ(a.GetUltimaData(hotel), today + 10);
}

TEST_F(SeriesTest, SetProxNumeroAdvancesOrSets)
{
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 7);
    const TDateTime day = EncodeDate(2024, 3, 15);
    a.LockSezionale(id);
    EXPECT_EQ(a.GetProxNumero(id), 7);
    a.SetProxNumero(id, day, -1);
    EXPECT_EQ(prossimo(id), 8);
    EXPECT_EQ(a.GetUltimaData(id), day);
    a.SetProxNumero(id, day, 25);
    EXPECT_EQ(prossimo(id), 25);
    a.UnLockSezionale(id);
}

TEST_F(SeriesTest, SetProxNumeroRefusesASeriesThatAnotherSessionHolds)
{
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 7, false, QStringLiteral("ALTRO"));
    EXPECT_THROW(a.SetProxNumero(id, Date(), -1), Exception);
    EXPECT_EQ(prossimo(id), 7);
}

// A writer holds a series for its transaction: the series protocol of another session
// meets it as a held series until the transaction ends, and the row is as it was.
TEST_F(SeriesTest, SeriesHeldByATransactionIsHeldUntilItEnds)
{
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 7);
    auto other = newConnection();
    TAziendaContext c = a.context();
    c.company = other.get();
    c.host = QStringLiteral("ALTRO");
    TAzienda b(c);
    Transaction tr(conn());
    tr.start();
    const TSezionale s = a.TieniSezionale(conn(), tr, id);
    EXPECT_TRUE(s.trovato);
    EXPECT_EQ(s.prossimo.toInt(), 7);
    EXPECT_EQ(s.codice, QStringLiteral("RF"));
    try {
        b.LockSezionale(id);
        ADD_FAILURE() << "locked";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), kLockMsg);
    }
    Transaction trb(*other);
    trb.start();
    EXPECT_THROW(b.TieniSezionale(*other, trb, id), Exception);
    a.AvanzaSezionale(conn(), tr, id, 7, EncodeDate(2024, 3, 5));
    tr.commit();
    EXPECT_EQ(b.TieniSezionale(*other, trb, id).prossimo.toInt(), 8);
    trb.rollback();
    EXPECT_TRUE(lockedBy(id).isEmpty());
    EXPECT_EQ(a.GetUltimaData(id), EncodeDate(2024, 3, 5));
    EXPECT_FALSE(a.TieniSezionale(conn(), tr, 999).trovato) << "a missing series holds nothing";
}

TEST_F(SeriesTest, ReadsOfSeriesMinusOneAndMissingSeries)
{
    TAzienda& a = makeAzienda();
    EXPECT_EQ(a.GetSuffisso(-1), QString());
    EXPECT_EQ(a.GetUltimaData(-1), Date());
    EXPECT_EQ(a.GetTipoNimbara(-1), 0);
    EXPECT_EQ(a.GetProxNumero(999, 42), 42);
    EXPECT_EQ(a.GetSuffisso(999), QString());
    EXPECT_EQ(a.GetUltimaData(999), Date());
    EXPECT_NO_THROW(a.LockSezionale(999));
}

TEST_F(SeriesTest, ReleaseDeadSezionaliLocksKeepsLiveOnes)
{
    TAzienda& a = makeAzienda();
    const int dead = addSeries(QStringLiteral("A"), QStringLiteral("R"), 1, false, deadOwner(QStringLiteral("X")));
    const int live = addSeries(QStringLiteral("B"), QStringLiteral("R"), 1);
    a.LockSezionale(live);
    EXPECT_EQ(a.ReleaseDeadSezionaliLocks(conn()), 1);
    EXPECT_TRUE(lockedBy(dead).isEmpty());
    EXPECT_EQ(lockedBy(live), a.SessionOwner());
}

// Two processes started together take 300 numbers each: through the series protocol (lock,
// read, advance, unlock) or by PrendiNumero.
class TwoProcessesTest : public SeriesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TwoProcessesTest, TakeDistinctConsecutiveNumbers)
{
    makeAzienda();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 1);
    const int each = 300;
    const QString mode = QString::fromLatin1(GetParam());
    CompanyPeer p1(dbPath(), {mode, QString::number(id), QString::number(each), QStringLiteral("20000"), QStringLiteral("PC-UNO")});
    CompanyPeer p2(dbPath(), {mode, QString::number(id), QString::number(each), QStringLiteral("20000"), QStringLiteral("PC-DUE")});
    ASSERT_EQ(p1.readLine(), QStringLiteral("ready"));
    ASSERT_EQ(p2.readLine(), QStringLiteral("ready"));
    p1.go();
    p2.go();
    const QStringList n1 = p1.finish();
    const QStringList n2 = p2.finish();
    ASSERT_EQ(p1.exitCode(), 0) << n1.join(u' ').toStdString();
    ASSERT_EQ(p2.exitCode(), 0) << n2.join(u' ').toStdString();
    ASSERT_EQ(n1.size(), each);
    ASSERT_EQ(n2.size(), each);

    QSet<int> all;
    for (const QString& s : n1 + n2)
        all.insert(s.toInt());
    EXPECT_EQ(all.size(), 2 * each) << "a number was issued twice";
    for (int n = 1; n <= 2 * each; ++n)
        EXPECT_TRUE(all.contains(n)) << n;
    // Interleaved: the first process's numbers are not one block.
    const int first = n1.first().toInt(), last = n1.last().toInt();
    EXPECT_GT(last - first + 1, each) << "the runs did not interleave";

    EXPECT_EQ(prossimo(id), 2 * each + 1);
    EXPECT_TRUE(lockedBy(id).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, TwoProcessesTest, ::testing::Values("series", "prendi"),
                         [](const auto& info) { return std::string(info.param); });

struct PrendiCase
{
    const char* name;
    std::function<Variant(SeriesTest&)> holder; // LOCKEDBY of the series
    bool taken;
};

class PrendiNumeroTest : public SeriesTest, public ::testing::WithParamInterface<PrendiCase> {};

TEST_P(PrendiNumeroTest, TakesAndAdvancesInOneStepUnlessAnotherSessionHoldsTheSeries)
{
    const PrendiCase c = GetParam();
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 7, false, c.holder(*this));
    const TDateTime day = EncodeDate(2024, 3, 15);
    if (c.taken) {
        EXPECT_EQ(a.PrendiNumero(conn(), id, day), 7);
        EXPECT_EQ(prossimo(id), 8);
        EXPECT_EQ(a.GetUltimaData(id), day);
    } else {
        try {
            a.PrendiNumero(conn(), id, day);
            ADD_FAILURE() << "taken";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), kLockMsg);
        }
        EXPECT_EQ(prossimo(id), 7);
    }
    EXPECT_FALSE(conn().defaultTransaction().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Holders, PrendiNumeroTest,
    ::testing::Values(
        PrendiCase{"Free", [](SeriesTest&) { return Variant::null(); }, true},
        PrendiCase{"HeldByThisSession", [](SeriesTest& t) { return Variant(t.owner()); }, true},
        PrendiCase{"HeldByAnEndedSession", [](SeriesTest& t) { return Variant(t.deadOwner(QStringLiteral("ALTRO"))); }, true},
        PrendiCase{"HeldByALiveSession", [](SeriesTest& t) { return Variant(t.liveOwner()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeriesTest, PrendiNumeroOfAMissingSeriesGivesTheDefault)
{
    TAzienda& a = makeAzienda();
    EXPECT_EQ(a.PrendiNumero(conn(), 999, Date(), 42), 42);
}

} // namespace
