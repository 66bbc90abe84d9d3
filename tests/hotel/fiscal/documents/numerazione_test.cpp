// Numbering of a document write: a series is held from the read of its number to the end of
// the write, so two writers - two connections or two processes - never issue one number;
// the series advances from the number used only; a number the cloud hub reserves is
// reserved once per write and confirmed after the commit.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "documentfixture.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/settings/company/companypeer.h"
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class NumerazioneTest : public DocumentFixture
{
protected:
    // A second program session on the same database.
    struct Sessione
    {
        std::unique_ptr<Connection> conn;
        std::unique_ptr<TAzienda> azienda;
    };

    Sessione altraSessione()
    {
        Sessione s;
        s.conn = newConnection();
        TAziendaContext c;
        c.company = s.conn.get();
        c.parametri = store.get();
        c.host = QStringLiteral("PC-DUE");
        c.registerClient = false;
        s.azienda = std::make_unique<TAzienda>(c);
        return s;
    }

public:
    static QString messaggio(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.message();
        }
        return QString();
    }

    // A receipt of the series whose number is taken; the write is not finished.
    struct Scrittura
    {
        std::unique_ptr<TTransazioneDocumento> tx;
        TFattura1 d;
    };

    std::unique_ptr<Scrittura> inizia(TAzienda& a, Connection& c, int serie)
    {
        return inizia(a, c, scelte(1, serie));
    }
    std::unique_ptr<Scrittura> inizia(TAzienda& a, Connection& c, const TScelteDocumento& s)
    {
        auto w = std::make_unique<Scrittura>();
        w->tx = std::make_unique<TTransazioneDocumento>(a, c, imp);
        w->d.ParametriComuni(*w->tx, s);
        return w;
    }
    static TScelteDocumento scelte(int indice, int serie)
    {
        TScelteDocumento s;
        s.tipoDocIndex = indice;
        s.sezionale = serie;
        return s;
    }

    // Writes and commits; returns the number issued.
    static int completa(Scrittura& w)
    {
        w.d.AggiungiLinea(QStringLiteral("Coperto"), Eur(2), Eur(10), Eur(10), false, 1, {}, {});
        TScritturaDocumento().Scrivi(*w.tx, w.d);
        w.tx->Commit();
        return w.d.num;
    }

protected:
    // An invoice of a series that the hub numbers from 40, its number reserved.
    std::unique_ptr<Scrittura> iniziaFatturaCentrale()
    {
        activateHub();
        azi();
        hub.next[QStringLiteral("FTC")] = 40;
        return inizia(*azienda, conn(), scelte(2, serie(QStringLiteral("FTC"), QStringLiteral("F"), 3, QString(), true)));
    }

    QList<int> numeriScritti()
    {
        QList<int> n;
        Cursor cur(conn(), QStringLiteral("SELECT NUMERO FROM MOVFISC ORDER BY CODICE"));
        for (cur.open(); !cur.eof(); cur.next())
            n << cur.field(0).toInt();
        return n;
    }
};

struct Intreccio
{
    const char* name;
    // Runs the two writers A (this session) and B (another session) on the series.
    std::function<void(NumerazioneTest&, TAzienda& a, Connection& ca, TAzienda& b, Connection& cb, int serie)> passi;
    QList<int> numeri;
};

class IntreccioTest : public NumerazioneTest, public ::testing::WithParamInterface<Intreccio> {};

TEST_P(IntreccioTest, TwoWritersIssueDistinctConsecutiveNumbers)
{
    const Intreccio c = GetParam();
    TAzienda& a = azi();
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 7, QString());
    Sessione b = altraSessione();
    c.passi(*this, a, conn(), *b.azienda, *b.conn, id);
    EXPECT_EQ(numeriScritti(), c.numeri);
    EXPECT_EQ(prossimo(id), c.numeri.isEmpty() ? 7 : c.numeri.last() + 1) << "the series stands at the last number + 1";
    EXPECT_TRUE(lockedBy(id).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, IntreccioTest,
    ::testing::Values(
        Intreccio{"ACommitsBeforeBReads",
                  [](NumerazioneTest& t, TAzienda& a, Connection& ca, TAzienda& b, Connection& cb, int serie) {
                      t.completa(*t.inizia(a, ca, serie));
                      t.completa(*t.inizia(b, cb, serie));
                  },
                  {7, 8}},
        Intreccio{"BReadsWhileAIsUncommitted",
                  [](NumerazioneTest& t, TAzienda& a, Connection& ca, TAzienda& b, Connection& cb, int serie) {
                      auto wa = t.inizia(a, ca, serie);
                      EXPECT_EQ(t.messaggio([&] { t.inizia(b, cb, serie); }),
                                TAzienda::MessaggioInUso())
                          << "the series' lock message, never a raw database error";
                      EXPECT_FALSE(cb.defaultTransaction().inTransaction());
                      t.completa(*wa);
                      t.completa(*t.inizia(b, cb, serie));
                  },
                  {7, 8}},
        Intreccio{"ARollsBackWhileBWaits",
                  [](NumerazioneTest& t, TAzienda& a, Connection& ca, TAzienda& b, Connection& cb, int serie) {
                      auto wa = t.inizia(a, ca, serie);
                      EXPECT_THROW(t.inizia(b, cb, serie), Exception);
                      wa->tx->Rollback();
                      t.completa(*t.inizia(b, cb, serie));
                  },
                  {7}},
        Intreccio{"ReadTwiceInOneWriteKeepsTheNumber",
                  [](NumerazioneTest& t, TAzienda& a, Connection& ca, TAzienda&, Connection&, int serie) {
                      auto wa = t.inizia(a, ca, serie);
                      wa->d.ParametriComuni(*wa->tx, t.scelte(1, serie));
                      t.completa(*wa);
                  },
                  {7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumerazioneTest, SeriesLockedByAnotherSessionRefusesTheWriteWithTheLockMessage)
{
    azi();
    auto live = newConnection();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 7, false,
                                QStringLiteral("ALTRO|") + QString::number(live->attachmentId()));
    EXPECT_EQ(messaggio([&] { inizia(*azienda, conn(), id); }), TAzienda::MessaggioInUso());
    EXPECT_EQ(prossimo(id), 7);
}

// The check-out builders lock the series for the session before the write and free it after.
TEST_F(NumerazioneTest, SeriesLockedByThisSessionIsNumberedByItsWrite)
{
    azi();
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 7, QString());
    azienda->LockSezionale(id);
    EXPECT_EQ(completa(*inizia(*azienda, conn(), id)), 7);
    EXPECT_EQ(lockedBy(id), azienda->SessionOwner());
    azienda->UnLockSezionale(id);
    EXPECT_EQ(prossimo(id), 8);
    EXPECT_TRUE(lockedBy(id).isEmpty());
}

TEST_F(NumerazioneTest, SeriesLockOfAnEndedSessionIsTakenOver)
{
    azi();
    const int id = addSeries(QStringLiteral("RF"), QStringLiteral("R"), 7, false, deadOwner(QStringLiteral("ALTRO")));
    EXPECT_EQ(completa(*inizia(*azienda, conn(), id)), 7);
    EXPECT_EQ(prossimo(id), 8);
    EXPECT_TRUE(lockedBy(id).isEmpty());
}

TEST_F(NumerazioneTest, WaitingWriterGetsTheNextNumberOnceTheFirstCommits)
{
    TParamList settings;
    settings.SetValue(QStringLiteral("HR_TimeoutProgrLock"), QStringLiteral("20000"));
    makeStore(settings);
    azi();
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 7, QString());
    auto wa = inizia(*azienda, conn(), id);
    // B waits in another process while A's write is open.
    CompanyPeer b(QStringLiteral("document_peer"), dbPath(),
                  {QString::number(id), QStringLiteral("1"), QStringLiteral("20000"), QStringLiteral("PC-DUE")});
    ASSERT_EQ(b.readLine(), QStringLiteral("ready"));
    b.go();
    QThread::msleep(300); // B meets the held series and waits
    EXPECT_EQ(completa(*wa), 7);
    const QStringList out = b.finish();
    ASSERT_EQ(b.exitCode(), 0) << out.join(u' ').toStdString();
    EXPECT_EQ(out, QStringList{QStringLiteral("8")});
    EXPECT_EQ(prossimo(id), 9);
}

TEST_F(NumerazioneTest, TwoProcessesWritingReceiptsIssueEveryNumberOnce)
{
    azi();
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    const int each = 60;
    auto peer = [&](const QString& host) {
        return std::make_unique<CompanyPeer>(QStringLiteral("document_peer"), dbPath(),
                                             QStringList{QString::number(id), QString::number(each),
                                                         QStringLiteral("30000"), host});
    };
    auto p1 = peer(QStringLiteral("PC-UNO"));
    auto p2 = peer(QStringLiteral("PC-DUE"));
    ASSERT_EQ(p1->readLine(), QStringLiteral("ready"));
    ASSERT_EQ(p2->readLine(), QStringLiteral("ready"));
    p1->go();
    p2->go();
    const QStringList n1 = p1->finish();
    const QStringList n2 = p2->finish();
    ASSERT_EQ(p1->exitCode(), 0) << n1.join(u' ').toStdString();
    ASSERT_EQ(p2->exitCode(), 0) << n2.join(u' ').toStdString();
    ASSERT_EQ(n1.size() + n2.size(), 2 * each);

    QSet<int> printed;
    for (const QString& s : n1 + n2)
        printed.insert(s.toInt());
    QList<int> written = numeriScritti();
    std::sort(written.begin(), written.end());
    ASSERT_EQ(written.size(), 2 * each);
    for (int n = 1; n <= 2 * each; ++n) {
        EXPECT_EQ(written[n - 1], n) << "every number once, none skipped";
        EXPECT_TRUE(printed.contains(n)) << n;
    }
    EXPECT_EQ(prossimo(id), 2 * each + 1);
    EXPECT_TRUE(lockedBy(id).isEmpty());
}

TEST_F(NumerazioneTest, RecalledNumberLeavesTheSeriesWhereItIs)
{
    azi();
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 8, QString());
    TScelteDocumento s = scelte(1, id);
    s.riutilizzatoNumero = true;
    s.numeroRiutilizzato = 7;
    EXPECT_EQ(completa(*inizia(*azienda, conn(), s)), 7);
    EXPECT_EQ(prossimo(id), 8);
}

TEST_F(NumerazioneTest, SeriesAdvancesOnlyFromTheNumberItGave)
{
    azi();
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 7, QString());
    auto w = inizia(*azienda, conn(), id);
    w->d.num = 5; // a number the series did not give
    EXPECT_EQ(messaggio([&] { w->d.IncrementaProgressivo(*w->tx); }),
              QStringLiteral("Il sezionale RF è già al numero 7: il numero 5 non può essere assegnato."));
    w->tx->Rollback();
    EXPECT_EQ(prossimo(id), 7);
}

TEST_F(NumerazioneTest, CentralNumberIsReservedOncePerWriteAndConfirmedAfterTheCommit)
{
    auto w = iniziaFatturaCentrale();
    w->d.ParametriComuni(*w->tx, scelte(2, w->d.sezionale)); // the check-out builders fill the document twice
    EXPECT_EQ(w->d.num, 40);
    EXPECT_EQ(hub.reservations, 101) << "one reservation";
    TScritturaDocumento().Scrivi(*w->tx, w->d);
    EXPECT_TRUE(hub.confirmed.empty()) << "nothing confirmed before the document is stored";
    w->tx->Commit();
    EXPECT_EQ(hub.confirmed, std::vector<int>{101});
    EXPECT_TRUE(hub.invalidated.empty());
    EXPECT_EQ(hub.next[QStringLiteral("FTC")], 41);
}

TEST_F(NumerazioneTest, UnconfirmedDocumentGivesItsCentralNumberBack)
{
    auto w = iniziaFatturaCentrale();
    TScritturaDocumento sc;
    sc.movFisc.confermato = false;
    sc.incrementaProgressivo = false;
    sc.Scrivi(*w->tx, w->d);
    w->d.InvalidaProgressivoNBR(*w->tx);
    EXPECT_EQ(hub.invalidated, std::vector<int>{101});
    w->tx->Commit();
    EXPECT_TRUE(hub.confirmed.empty());
    EXPECT_EQ(hub.invalidated, std::vector<int>{101}) << "given back once";
}

} // namespace
