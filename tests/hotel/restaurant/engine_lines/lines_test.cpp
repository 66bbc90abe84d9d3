// Adding order lines: courses, list prices and the sentinel, percentage and negative
// variations, the price check's log, staged lines and the dish stock.
#include "common/core/errors.h"
#include "hotel/restaurant/engine/linesettings.h"
#include "linesfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class AddLine : public LinesFixture
{
};

struct CourseCase
{
    int avanzseq;
    int seq;
    const char* refusal; // nullptr: accepted
};

class AddLineCourse : public LinesFixture, public testing::WithParamInterface<CourseCase>
{
};

TEST_P(AddLineCourse, AcceptsOpenCoursesAndRefusesOthersWithoutWriting)
{
    const auto c = GetParam();
    exec(QStringLiteral("UPDATE TAVOLI SET AVANZSEQ = :A WHERE CODICE = 5"), {{"A", c.avanzseq}});
    if (!c.refusal) {
        const int id = add(10, 1, PrezzoListino, c.seq);
        EXPECT_EQ(value(QStringLiteral("SELECT SEQ FROM MOVTAV WHERE ID = %1").arg(id)).toInt(), c.seq);
        return;
    }
    try {
        add(10, 1, PrezzoListino, c.seq);
        FAIL() << "course " << c.seq << " accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
    }
    EXPECT_EQ(count({}), 0);
}

INSTANTIATE_TEST_SUITE_P(Courses, AddLineCourse,
                         testing::Values(CourseCase{0, 9, nullptr},
                                         CourseCase{0, 10, "Numero di sequenza non valido"},
                                         CourseCase{0, -1, "Numero di sequenza non valido"},
                                         CourseCase{4, 3, "Sequenza già chiusa"}, CourseCase{4, 0, nullptr},
                                         CourseCase{4, 4, nullptr}));

TEST_F(AddLine, RaisesTheTablesHighestCourse)
{
    exec("UPDATE TAVOLI SET PROGRSEQ = 2 WHERE CODICE = 5");
    add(10, 1, PrezzoListino, 5);
    EXPECT_EQ(value(QStringLiteral("SELECT PROGRSEQ FROM TAVOLI WHERE CODICE = 5")).toInt(), 5);
    add(10, 1, PrezzoListino, 3);
    EXPECT_EQ(value(QStringLiteral("SELECT PROGRSEQ FROM TAVOLI WHERE CODICE = 5")).toInt(), 5);
}

TEST_F(AddLine, PercentageVariationCostsItsShareOfTheMainLine)
{
    const int main = add(10, 1);
    const int var = add(20, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(var)).toCurrency(),
              Currency::fromRaw(8000));
    EXPECT_EQ(value(QStringLiteral("SELECT IDMOVCOLLEG FROM MOVTAV WHERE ID = %1").arg(var)).toInt(), main);
    EXPECT_EQ(value(QStringLiteral("SELECT DESTINAZ1 FROM MOVTAV WHERE ID = %1").arg(var)).toInt(), 2)
        << "a variation takes its main line's destinations";

    add(10, 1, Currency());
    const int varOfFree = add(20, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(varOfFree)).toCurrency(),
              Currency());
}

TEST_F(AddLine, NegativeVariationIsFreeUnlessCounted)
{
    add(10, 1);
    const int off = add(30, -1, Currency::fromUnits(3));
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(off)).toCurrency(),
              Currency());

    settings({}, {{"R_ConteggiaVarNeg", "si"}});
    const int on = add(30, -1, Currency::fromUnits(3));
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(on)).toCurrency(),
              Currency::fromUnits(3));
}

TEST_F(AddLine, PriceCheckLogsChangesAndCorrectionsButStoresTheGivenPrice)
{
    settings({}, {{"R_ControlloIntegritaPrezzi", "si"}});
    exec("UPDATE TAVOLI SET LCORRENTE = 2 WHERE CODICE = 5");
    const int changed = add(10, 2, Currency::fromRaw(499900));
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(changed)).toCurrency(),
              Currency::fromRaw(499900));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first,
              QStringLiteral(
                  "Tavolo T5 (aperto alle 12:30:00).  Modificato il prezzo del piatto Bistecca da 5 a 49,99. "
                  "Differenza 89,98 €"));

    // Ten times the list price or more is taken for a typing slip: logged as corrected, the
    // corrected price then equals the list and no change line follows.
    log.clear();
    const int slip = add(10, 1, Currency::fromUnits(50));
    EXPECT_EQ(value(QStringLiteral("SELECT PREZZO FROM MOVTAV WHERE ID = %1").arg(slip)).toCurrency(),
              Currency::fromUnits(50));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].first.endsWith(QStringLiteral("Corretto il prezzo del piatto Bistecca da 50 a 5.")))
        << qPrintable(log[0].first);
}

TEST_F(AddLine, ListPriceOrMenuComponentWritesNoPriceLog)
{
    add(10, 1);
    add(40, 1);
    exec("INSERT INTO POOLMENU (ID, IDPIATTOMENU, RICORRENZE) VALUES (7, 40, 1)");
    rist->aggiungi_movimento(10, {}, 1, 0, Currency::fromUnits(1), 0, QStringLiteral("-1"), 7);
    EXPECT_TRUE(log.empty()) << qPrintable(logTexts().join(u'\n'));
}

TEST_F(AddLine, FreeLineKeepsItsTextAndCourseZeroAndNoCard)
{
    exec("UPDATE TAVOLI SET AVANZSEQ = 5 WHERE CODICE = 5");
    const int id =
        rist->aggiungi_movimento(0, QStringLiteral("Coperto extra"), 1, 7, Currency::fromUnits(2), 0);
    Cursor c(conn(),
             QStringLiteral("SELECT DESCRIZIONE, SEQ, PREZZO, TCODE FROM MOVTAV WHERE ID = %1").arg(id));
    c.open();
    EXPECT_EQ(c.field(0).toString(), QStringLiteral("Coperto extra"));
    EXPECT_EQ(c.field(1).toInt(), 0);
    EXPECT_EQ(c.field(2).toCurrency(), Currency::fromUnits(2));
    EXPECT_TRUE(c.field(3).isNull());
}

TEST_F(AddLine, TemporaryTableWritesTheRiderAsText)
{
    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (-3, 'ASP')");
    apriTavolo(-3, QStringLiteral("mario"));
    const int id = add(10, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT EXTERNALRIDERID FROM MOVTAV WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("0"));
}

TEST_F(AddLine, RefusedOnATableThatIsNotOpenOrAnUnknownDish)
{
    // The check reads the module's row: as another workstation's unlock left it.
    exec("UPDATE TAVOLI SET LOCKEDBY = NULL WHERE CODICE = 5");
    rist->tbTavoli.refresh();
    EXPECT_THROW(add(10, 1), Exception);
    exec("UPDATE TAVOLI SET LOCKEDBY = 'mario' WHERE CODICE = 5");
    rist->tbTavoli.refresh();
    try {
        add(999, 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Piatto non trovato"));
    }
    EXPECT_EQ(count({}), 0);
}

TEST_F(AddLine, StagedVariationLinksToItsMainLinesNewId)
{
    const int mainTmp = rist->aggiungi_movimento(10, {}, 1, 0, PrezzoListino, 0, QStringLiteral("-1"), 0,
                                                 false, {}, {}, 0, nullptr, true, true);
    const int varTmp = rist->aggiungi_movimento(30, {}, 1, 0, PrezzoListino, 0, QStringLiteral("-1"), 0,
                                                false, {}, {}, 0, nullptr, true, true);
    // Lines added in between move the module's links elsewhere.
    add(10, 1);
    const int main = rist->aggiungi_movimentoTavTmpToTav(mainTmp);
    const int var = rist->aggiungi_movimentoTavTmpToTav(varTmp);
    EXPECT_NE(main, mainTmp);
    EXPECT_EQ(value(QStringLiteral("SELECT IDMOVCOLLEG FROM MOVTAV WHERE ID = %1").arg(var)).toInt(), main);
}

TEST_F(AddLine, TrackedDishStockFallsAndSellsOut)
{
    settings({{"R_AbilitaGiacenzaPiatti", "si"}}, {});
    exec("UPDATE PIATTI SET GIACENZASTANDARD = 10, GIACENZAATTUALE = 2 WHERE CODICE = 10");
    add(10, 2);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT GIACENZAATTUALE FROM PIATTI WHERE CODICE = 10")).toDouble(),
                     0.0);
    EXPECT_EQ(value(QStringLiteral("SELECT ESAURITO FROM PIATTI WHERE CODICE = 10")).toString(),
              QStringLiteral("S"));

    // Untracked stock (standard 0) is left alone.
    exec("UPDATE PIATTI SET GIACENZAATTUALE = 2 WHERE CODICE = 50");
    add(50, 1);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT GIACENZAATTUALE FROM PIATTI WHERE CODICE = 50")).toDouble(),
                     2.0);
}

TEST_F(AddLine, KitchenTextUsesTheKitchenNameOrTheWaitersText)
{
    exec("UPDATE PIATTI SET DESCBREVE = 'Bist', DESCRIZIONECOMANDA = 'BISTECCA ALTA', LINGUA2 = 'Steak' "
         "WHERE CODICE = 10");
    EXPECT_EQ(rist->DescrizioneComanda(10, QStringLiteral("Bist")), QStringLiteral("BISTECCA ALTA"));
    EXPECT_EQ(rist->DescrizioneComanda(10, QStringLiteral("ben cotta")), QStringLiteral("ben cotta"));
    EXPECT_EQ(rist->DescrizioneLinguaComanda(10), QString());
    settings({{"R_LinguaAggComande", "2"}}, {});
    EXPECT_EQ(rist->DescrizioneLinguaComanda(10), QStringLiteral(" - Steak"));
}

} // namespace
