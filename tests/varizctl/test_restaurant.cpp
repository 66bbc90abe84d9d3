// The restaurant commands: the requirement lines of dishes, their usage errors, and the card
// alignment's refusal when the company has no customers' documents folder.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class RestaurantCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        company = copyOf(DatabaseKind::Azienda);
        config = copyOf(DatabaseKind::Cfg);
        for (const char* sql :
             {"INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (1, 1, 'Pane')",
              "INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (2, 1, 'Pizza')",
              "INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, UNMIS, PRACQUISTO) VALUES ('FAR', 'Farina', 'kg', "
              "0.8)",
              "INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, UNMIS, PRACQUISTO) VALUES ('ACQ', 'Acqua', 'l', 0)",
              "INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (1, 'FAR', 0.5, 'N')",
              "INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (2, 'FAR', 0.25, 'N')",
              "INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (2, 'ACQ', 0.1, 'N')",
              "INSERT INTO TESSERE (TCODE, TIPO, CREDITO, RESIDUOCREDITO) VALUES (7, 1, 100, 3)"}) {
            const CtlRun r =
                ctl({QStringLiteral("sql"), QString::fromUtf8(sql), QStringLiteral("--db"), company});
            ASSERT_EQ(r.code, 0) << r;
        }
    }
    QString company, config;
};

TEST_F(RestaurantCtl, IngredientsSumTheArticlesOfEveryDish)
{
    const CtlRun r = ctl({QStringLiteral("ingredients"), QStringLiteral("1:2"), QStringLiteral("2:4"),
                          QStringLiteral("--db"), company});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("ACQ\tAcqua\tl\t0,4\t0\nFAR\tFarina\tkg\t2\t0,8\n"));
}

TEST_F(RestaurantCtl, IngredientsRefuseMalformedDishes)
{
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("1")}, QStringList{QStringLiteral("a:2")},
          QStringList{QStringLiteral("1:-1")}, QStringList{QStringLiteral("1:2:3")}}) {
        const CtlRun r = ctl(QStringList{QStringLiteral("ingredients")} + args +
                             QStringList{QStringLiteral("--db"), company});
        EXPECT_EQ(r.code, 2) << qPrintable(args.join(u' ')) << "\n" << r;
    }
}

TEST_F(RestaurantCtl, CardsAlignIsRefusedWithoutTheCustomersFolderAndChangesNothing)
{
    const CtlRun r = ctl(
        {QStringLiteral("cards-align"), QStringLiteral("--db"), company, QStringLiteral("--config"), config});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("cartella dei documenti clienti"))) << r;
    const CtlRun after = ctl({QStringLiteral("sql"), QStringLiteral("SELECT RESIDUOCREDITO FROM TESSERE"),
                              QStringLiteral("--db"), company});
    EXPECT_TRUE(after.out.contains(u'3')) << after;
    EXPECT_EQ(
        ctl({QStringLiteral("cards-align"), QStringLiteral("extra"), QStringLiteral("--db"), company}).code,
        2);
}

} // namespace
} // namespace variz::test
