// The revenue split of a daily rate by the price list's quotas.
#include "hotel/frontoffice/dialogs/scorporolistino.h"
#include "ratefixture.h"

using namespace variz;
using namespace variz::test;

namespace {

class ScorporoListinoTest : public RateFixture
{
protected:
    void SetUp() override
    {
        RateFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO CENTRIRICAVO (ID, CODICE, DESCRIZIONE, VOCEADD, TIPOLOGIA) VALUES (1, 'FB', 'Ristorante', 1, 'FO&BE')");
        exec("INSERT INTO CENTRIRICAVO (ID, CODICE, DESCRIZIONE, VOCEADD, TIPOLOGIA) VALUES (2, 'SPA', 'Centro benessere', 1, 'ALTRO')");
    }
};

TEST_F(ScorporoListinoTest, SplitsByPercentageOrByAmountPerPerson)
{
    struct Case
    {
        const char* nome;
        const char* tiposcorpori;   // DESCLIST.TIPOSCORPORI
        const char* tratt;
        double quotaFB, quotaAltro;
        uDettaglioRettaShared::TListaTipoPax occupanti;
        double rooms, fb, altro;
    } cases[] = {
        {"percentages", "1", "MP", 30, 10, {}, 60, 30, 10},
        {"per person, a child at half", "0", "MP", 20, 0, {{1, 1, {}, {}, {}, {}}, {2, 1, {}, {}, Eur(50), {}}}, 70, 30, 0},
        {"null kind counts per person", "NULL", "MP", 20, 0, {{1, 2, {}, {}, {}, {}}}, 60, 40, 0},
        {"no quota for the treatment", "1", "BB", 30, 10, {}, 100, 0, 0},
        {"empty treatment", "1", " ", 30, 10, {}, 0, 0, 0},
        {"quotas above the rate", "0", "MP", 80, 40, {{1, 1, {}, {}, {}, {}}}, -20, 80, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM SCORPORI");
        exec(QStringLiteral("UPDATE DESCLIST SET TIPOSCORPORI = %1 WHERE CODICE = 5").arg(c.tiposcorpori));
        exec(QStringLiteral("INSERT INTO SCORPORI (CODLIS, IDCENTRORICAVO, QUOTAMP) VALUES (5, 1, %1)").arg(c.quotaFB));
        exec(QStringLiteral("INSERT INTO SCORPORI (CODLIS, IDCENTRORICAVO, QUOTAMP) VALUES (5, 2, %1)").arg(c.quotaAltro));
        const auto r = CalcolaScorporoListino(conn(), nullptr, Eur(100), 5, QString::fromLatin1(c.tratt), c.occupanti);
        EXPECT_EQ(r.Rooms, Eur(c.rooms));
        EXPECT_EQ(r.FoodBeverage, Eur(c.fb));
        EXPECT_EQ(r.Other, Eur(c.altro));
    }
    EXPECT_EQ(CalcolaScorporoListino(conn(), nullptr, Eur(100), -1, "MP", {}).Rooms, Eur(0)) << "no list";
    EXPECT_EQ(CalcolaScorporoListino(conn(), nullptr, Eur(100), 5, "MP'--", {}).Rooms, Eur(100))
        << "an unknown treatment never reaches the SQL text";
}

} // namespace
