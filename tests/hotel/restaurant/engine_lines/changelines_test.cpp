// Changing and deleting order lines: what the kitchen ticket receives, how variations follow
// their line, the course rules of a change, and a failed menu leaving no row behind.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "hotel/restaurant/engine/linesettings.h"
#include "hotel/settings/company/azienda.h"
#include "linesfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class ChangeLines : public LinesFixture
{
protected:
    // A main line of quantity 2 with two variations, all marked as sent when sent is set.
    int mainWithVariations(bool sent, int dish = 10)
    {
        const int main = add(dish, 2);
        add(30, 2);
        add(20, 2);
        if (sent)
            exec(QStringLiteral("UPDATE MOVTAV SET TIPOSTAMPA = 1 WHERE TAVOLO = 5"), {});
        return main;
    }
    std::vector<double> ticketQuantities() const
    {
        std::vector<double> q;
        for (const auto& l : rist->ScontrinoComanda().Linee())
            q.push_back(l.FQuantita);
        return q;
    }
};

TEST_F(ChangeLines, DeletingASentMainLineQueuesItsCancellationAndLeavesNoRow)
{
    const int main = mainWithVariations(true);
    rist->cancella_movimento(main, 0, false);
    EXPECT_EQ(ticketQuantities(), (std::vector<double>{-2, 2, 2}));
    EXPECT_TRUE(rist->ScontrinoComanda().Linee()[1].FVariazione);
    EXPECT_EQ(rist->ScontrinoComanda().Linee()[0].FIdMovTav, main);
    EXPECT_EQ(count({}), 0);
}

TEST_F(ChangeLines, DeletingUnsentLinesOrWithNoPrintQueuesNothing)
{
    rist->cancella_movimento(mainWithVariations(false), 0, false);
    EXPECT_EQ(count({}), 0);
    rist->cancella_movimento(mainWithVariations(true), tscNoPrint, false);
    EXPECT_EQ(count({}), 0);
    EXPECT_TRUE(rist->ScontrinoComanda().Linee().empty());
}

TEST_F(ChangeLines, DeletionStopsAtTheNextLineItDoesNotOwn)
{
    const int main = add(10, 1);
    const int var = add(30, 1);
    const int nonPrinting = add(30, 1);
    const int printing = add(20, 1);
    exec(QStringLiteral("UPDATE MOVTAV SET NONSTAMPARE = 'S' WHERE ID = :I"), {{"I", nonPrinting}});
    exec(QStringLiteral("UPDATE MOVTAV SET IDMOVCOLLEG = 999999 WHERE ID = :I"), {{"I", printing}});
    rist->cancella_movimento(var, 0, false);
    EXPECT_EQ(count({}), 2) << "the variation and the non-printing one after it go";
    EXPECT_EQ(count(QStringLiteral("ID IN (%1, %2)").arg(main).arg(printing)), 2);

    // Alone, a main line keeps its printing variations.
    const int other = add(10, 1);
    add(30, 1);
    rist->cancella_movimento(other, 0, true);
    EXPECT_EQ(count(QStringLiteral("ID = %1").arg(other)), 0);
    EXPECT_EQ(count({}), 3);
}

TEST_F(ChangeLines, QuantityChangeCarriesToVariationsAndQueuesTheChange)
{
    const int main = mainWithVariations(true);
    rist->modifica_movimento(main, 1, 0, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(count(QStringLiteral("QUANT = 3")), 3);
    EXPECT_EQ(ticketQuantities(), (std::vector<double>{1, 3, 3}));
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(main)).toCurrency(),
              Currency::fromUnits(8));
}

TEST_F(ChangeLines, WeighedDishKeepsItsVariationsQuantity)
{
    const int main = mainWithVariations(false, 50);
    rist->modifica_movimento(main, 1, 0, Currency(), 0, {}, 0, {});
    EXPECT_EQ(count(QStringLiteral("QUANT = 2")), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(main)).toCurrency(),
              Currency());
}

TEST_F(ChangeLines, ReducingToZeroDeletesLogsAndGivesTheStockBack)
{
    settings({{"R_AbilitaGiacenzaPiatti", "si"}}, {});
    exec("UPDATE PIATTI SET GIACENZASTANDARD = 10, GIACENZAATTUALE = 5 WHERE CODICE = 10");
    const int main = add(10, 1);
    add(30, 1);
    log.clear();
    rist->modifica_movimento(main, -1, 0, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(count({}), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT GIACENZAATTUALE FROM PIATTI WHERE CODICE = 10")).toDouble(),
                     5.0);
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log[0].first.contains(
        QStringLiteral("Diminuita la quantità del piatto Bistecca di 1. Differenza -8,00 €")))
        << qPrintable(log[0].first);
}

TEST_F(ChangeLines, NegativeVariationMayGoFurtherBelowZero)
{
    add(10, 1);
    const int var = add(30, -1);
    rist->modifica_movimento(var, -1, 0, PrezzoListino, 0, {}, 0, {});
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT QUANT FROM MOVTAV WHERE ID = %1").arg(var)).toDouble(),
                     -2.0);
}

struct SeqChange
{
    int avanzseq;
    int from;
    int by;
    const char* refusal;
};

class ChangeCourse : public ChangeLines, public testing::WithParamInterface<SeqChange>
{
};

TEST_P(ChangeCourse, RefusesClosedOrInvalidCoursesAndMovesTheRest)
{
    const auto c = GetParam();
    const int main = add(10, 1, PrezzoListino, c.from);
    const int var = add(30, 1, PrezzoListino, c.from);
    exec(QStringLiteral("UPDATE TAVOLI SET AVANZSEQ = :A WHERE CODICE = 5"), {{"A", c.avanzseq}});
    if (c.refusal) {
        try {
            rist->modifica_movimento(main, 0, c.by, PrezzoListino, 0, {}, 0, {});
            FAIL() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
        }
        EXPECT_EQ(value(QStringLiteral("SELECT SEQ FROM MOVTAV WHERE ID = %1").arg(main)).toInt(), c.from);
        return;
    }
    rist->modifica_movimento(main, 0, c.by, PrezzoListino, tscNoPrint, {}, 0, {});
    EXPECT_EQ(value(QStringLiteral("SELECT SEQ FROM MOVTAV WHERE ID = %1").arg(var)).toInt(), c.from + c.by);
    EXPECT_GE(value(QStringLiteral("SELECT PROGRSEQ FROM TAVOLI WHERE CODICE = 5")).toInt(), c.from + c.by);
    EXPECT_TRUE(rist->ScontrinoComanda().Linee().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Courses, ChangeCourse,
    testing::Values(SeqChange{1, 0, 1, "Modifica non consentita a piatto in sequenza già chiusa"},
                    SeqChange{3, 2, 1, "Modifica non consentita a piatto in sequenza già chiusa"},
                    SeqChange{0, 9, 1, "Numero di sequenza non valido"},
                    SeqChange{3, 4, -2, "Impossibile spostare un piatto in una sequenza già chiusa"},
                    SeqChange{2, 2, 3, nullptr}, SeqChange{0, 0, 9, nullptr}));

TEST_F(ChangeLines, QuantityChangeIsAllowedInAClosedCourse)
{
    const int main = add(10, 1, PrezzoListino, 1);
    exec("UPDATE TAVOLI SET AVANZSEQ = 3 WHERE CODICE = 5");
    rist->modifica_movimento(main, 1, 0, PrezzoListino, 0, {}, 0, {});
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT QUANT FROM MOVTAV WHERE ID = %1").arg(main)).toDouble(),
                     2.0);
}

TEST_F(ChangeLines, FreeNonPrintingLinesAreClearedOnlyWhenNothingElseIsThere)
{
    const int free1 = rist->aggiungi_movimento(0, QStringLiteral("nota"), 1, 0, Currency(), 0);
    exec(QStringLiteral("UPDATE MOVTAV SET NONSTAMPARE = 'S' WHERE ID = :I"), {{"I", free1}});
    add(10, 1);
    rist->cancella_movimenti_ns();
    EXPECT_EQ(count({}), 2);
    exec("DELETE FROM MOVTAV WHERE PIATTO = 10");
    rist->cancella_movimenti_ns();
    EXPECT_EQ(count({}), 0);
}

TEST_F(ChangeLines, MenuFailingHalfwayLeavesNoRowOnceTheCallerRollsBack)
{
    conn().defaultTransaction().start();
    exec("INSERT INTO POOLMENU (ID, IDPIATTOMENU, RICORRENZE) VALUES (7, 40, 1)");
    conn().defaultTransaction().commit();

    conn().defaultTransaction().start();
    try {
        const int menu = add(40, 1);
        const int first = rist->aggiungi_movimento(10, {}, 1, 0, Currency(), 0, QStringLiteral("-1"), 7);
        EXPECT_EQ(value(QStringLiteral("SELECT IDMOVMENU FROM MOVTAV WHERE ID = %1").arg(first)).toInt(),
                  menu);
        // A component whose text does not fit its column fails on its write.
        rist->aggiungi_movimento(50, QString(81, u'x'), 1, 0, Currency(), 0, QStringLiteral("-1"), 7);
        FAIL() << "the broken component was written";
    } catch (const Exception&) {
        conn().defaultTransaction().rollback();
    }
    EXPECT_EQ(count({}), 0);
    EXPECT_TRUE(logTexts().join(u'\n').contains(QStringLiteral("aggiungi_movimento tbMovTav.Append-Post: ")));
}

} // namespace

namespace {

// Records the course changes the kitchen monitors receive; may refuse them.
class RecordingMonitors : public IKitchenMonitorManager
{
public:
    int FindByDesc(const QString& nome) const override
    {
        return nome == u"KM-Cucina" ? 11 : nome == u"KM-Pass" ? 12 : 0;
    }
    void SendEditLineSequence(int tavolo, int idMovTav, int sequenza, int idDevice, const QString& session,
                              TDateTime) override
    {
        if (refuse)
            throw Exception(QStringLiteral("ordine sconosciuto"));
        sent << QStringLiteral("%1/%2 seq %3 -> %4 %5")
                    .arg(tavolo)
                    .arg(idMovTav)
                    .arg(sequenza)
                    .arg(idDevice)
                    .arg(session);
    }
    QString LastReply() const override { return QStringLiteral("{}"); }
    QStringList sent;
    bool refuse = false;
};

class KitchenMonitorNotice : public ChangeLines
{
protected:
    void SetUp() override
    {
        ChangeLines::SetUp();
        // Destination 2 (the dish's) is the kitchen's monitor; 3 a whole-order pass monitor.
        store->p_Destinazioni = std::make_unique<TDestinazione>(
            QStringList{QStringLiteral("2=Cucina"), QStringLiteral("3=Pass")});
        TAbbinamento cucina, pass;
        cucina.p_Destinazione = QStringLiteral("Cucina");
        cucina.p_TipoDispositivo = QStringLiteral("KitchenMonitor");
        cucina.p_KitchenMonitor = QStringLiteral("KM-Cucina");
        pass = cucina;
        pass.p_Destinazione = QStringLiteral("Pass");
        pass.p_KitchenMonitor = QStringLiteral("KM-Pass");
        pass.p_ComandaGlobale = true;
        store->p_Abbinamenti = std::make_unique<TConfigAbbinamenti>(QStringLiteral("pc1"),
                                                                    std::vector<TAbbinamento>{cucina, pass});
        rist->SetKitchenMonitorManager(&monitors);
    }
    RecordingMonitors monitors;
};

TEST_F(KitchenMonitorNotice, CourseChangeGoesToTheLinesMonitorAndShowsTheCurrentCourseAsZero)
{
    const int main = add(10, 1, PrezzoListino, 1);
    exec("UPDATE TAVOLI SET AVANZSEQ = 1 WHERE CODICE = 5");
    rist->modifica_movimento(main, 0, 2, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(monitors.sent, QStringList{QStringLiteral("5/%1 seq 3 -> 11 sess-5").arg(main)});

    // Back into the course the kitchen is working on: shown as course 0.
    exec("UPDATE TAVOLI SET AVANZSEQ = 2 WHERE CODICE = 5");
    monitors.sent.clear();
    rist->modifica_movimento(main, 0, -1, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(monitors.sent, QStringList{QStringLiteral("5/%1 seq 0 -> 11 sess-5").arg(main)});
    monitors.sent.clear();
    rist->modifica_movimento(main, 0, 1, PrezzoListino, tscNoPrint, {}, 0, {});
    EXPECT_TRUE(monitors.sent.isEmpty()) << "no notice without printing";
}

TEST_F(KitchenMonitorNotice, LineWithoutMonitorNotifiesTheWholeOrderMonitorsOfTheTable)
{
    exec("UPDATE PIATTI SET DESTINAZ1 = 0 WHERE CODICE = 10");
    const int other = add(50, 1, PrezzoListino, 1);
    exec(QStringLiteral("UPDATE MOVTAV SET DESTINAZ1 = 3 WHERE ID = :I"), {{"I", other}});
    const int main = add(10, 1, PrezzoListino, 1);
    rist->modifica_movimento(main, 0, 1, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(monitors.sent, QStringList{QStringLiteral("5/%1 seq 2 -> 12 sess-5").arg(main)});
}

TEST_F(KitchenMonitorNotice, RefusingMonitorIsShownAndTheChangeStays)
{
    monitors.refuse = true;
    const int main = add(10, 1, PrezzoListino, 1);
    rist->modifica_movimento(main, 0, 1, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(value(QStringLiteral("SELECT SEQ FROM MOVTAV WHERE ID = %1").arg(main)).toInt(), 2);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Kitchen Monitor: ordine sconosciuto.")});
}

} // namespace

namespace {

class CourseMessage : public ChangeLines
{
protected:
    void SetUp() override
    {
        ChangeLines::SetUp();
        store->p_Destinazioni = std::make_unique<TDestinazione>(QStringList{QStringLiteral("2=Cucina")});
        TAziendaContext ctx;
        ctx.company = &conn();
        ctx.parametri = store.get();
        ctx.registerClient = false;
        azienda = std::make_unique<TAzienda>(ctx);
        SetAzienda(azienda.get());
        rist->FAccodaMessaggio = [this](int tipo, int id, const QString& testo) {
            queued << QStringLiteral("%1/%2: %3").arg(tipo).arg(id).arg(testo);
        };
    }
    void TearDown() override
    {
        SetAzienda(nullptr);
        azienda.reset();
        ChangeLines::TearDown();
    }
    std::unique_ptr<TAzienda> azienda;
    QStringList queued;
};

TEST_F(CourseMessage, CourseChangeIsQueuedForTheDestinationsThatAreRegisteredClients)
{
    exec("UPDATE PIATTI SET DESTINAZ2 = 4 WHERE CODICE = 10");
    const int main = add(10, 1, PrezzoListino, 1);
    add(30, 1, PrezzoListino, 1);
    add(30, -1, PrezzoListino, 1);
    rist->modifica_movimento(main, 0, 2, PrezzoListino, 0, {}, 0, {});
    EXPECT_EQ(queued, QStringList{QStringLiteral(
                          "2/2: TAVOLO T5\r\n\r\nCAMBIO SEQUENZA:\r\n   Bistecca\r\n   + Senza cipolla\r\n"
                          "   - Senza cipolla\r\n   > Da seq. 1 a seq. 3")});
    queued.clear();
    rist->modifica_movimento(main, 0, 1, PrezzoListino, tscNoPrint, {}, 0, {});
    EXPECT_TRUE(queued.isEmpty());
}

} // namespace
