// stock-produce: the production of a negative finished product from the command line, and a
// second run that finds nothing.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class StockCtl : public CtlFixture
{
};

TEST_F(StockCtl, ProducesTheNegativeProductsOnceAndRefusesABadDate)
{
    const QString company = copyOf(DatabaseKind::Azienda);
    for (const char* sql :
         {"INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, PRACQUISTO) VALUES ('P', 'Prodotto', 0)",
          "INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, PRACQUISTO) VALUES ('A', 'Componente', 2)",
          "INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (10, 'P', 1, 'S')",
          "INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (10, 'A', 0.5, ' ')",
          "INSERT INTO PROGRMAG (IDMAGAZZINO, IDARTICOLO, ESISTINIZ, TOTCARICHI, TOTSCARICHI) VALUES (1, 'P', 0, 0, 3)"}) {
        const CtlRun r = ctl({QStringLiteral("sql"), QString::fromUtf8(sql), QStringLiteral("--db"), company});
        ASSERT_EQ(r.code, 0) << r;
    }
    const CtlRun bad = ctl({QStringLiteral("stock-produce"), QStringLiteral("--date"), QStringLiteral("31-12"),
                            QStringLiteral("--db"), company});
    EXPECT_EQ(bad.code, 2) << bad;

    const QStringList args{QStringLiteral("stock-produce"), QStringLiteral("--date"), QStringLiteral("2026-12-18"),
                           QStringLiteral("--db"), company};
    const CtlRun first = ctl(args);
    ASSERT_EQ(first.code, 0) << first;
    EXPECT_EQ(first.out, QStringLiteral("Generata la produzione delle esistenze negative di 1 articoli.\n"));
    const CtlRun second = ctl(args);
    ASSERT_EQ(second.code, 0) << second;
    EXPECT_EQ(second.out, QStringLiteral("Non è stato trovato alcun articolo producibile con esistenza negativa.\n"));
    const CtlRun rows = ctl({QStringLiteral("sql"), QStringLiteral("SELECT COUNT(*) FROM MOVMAG WHERE TIPO = 4"),
                             QStringLiteral("--db"), company});
    EXPECT_TRUE(rows.out.contains(u'2')) << rows;
}

} // namespace
} // namespace variz::test
