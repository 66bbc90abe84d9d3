// quote from the command line: the totals per list and product of a stay, and bad usage.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class QuoteCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        company = copyOf(DatabaseKind::Azienda);
        auto c = open(company);
        for (const char* sql :
             {"INSERT INTO DESCLIST (CODICE, DESCRIZIONE, PREVENTIVO, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, "
              "DIFFERENZAPERCENTUALE) VALUES (1, 'Standard', 'S', 0, 1, 0, 0)",
              "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) VALUES (1, 'Adulto', 'A', 'S')",
              "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) VALUES (2, 'Bambino', 'B', 'S')",
              "INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (100, 'Mezza "
              "pensione', 0, 'MP')",
              "INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, "
              "FLAG_LUN, FLAG_MAR, "
              "FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM) VALUES (1, 1, 100, '2024-01-01', "
              "'2024-12-31', 50, "
              "'S', 'S', 'S', 'S', 'S', 'S', 'S')",
              "INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, "
              "SCONTOPERCENTUALE) "
              "VALUES (1, 1, 2, 0, 50)"})
            c->executeImmediate(QString::fromUtf8(sql));
    }
    CtlRun run(const QStringList& args)
    {
        return ctl(QStringList{QStringLiteral("quote")} + args +
                   QStringList{QStringLiteral("--db"), company});
    }

    QString company;
};

TEST_F(QuoteCtl, PrintsTheTotalOfEachListAndProduct)
{
    const CtlRun r = run({QStringLiteral("--from"), QStringLiteral("2024-03-04"), QStringLiteral("--to"),
                          QStringLiteral("2024-03-06"), QStringLiteral("--pax"), QStringLiteral("1=2"),
                          QStringLiteral("Bambino=1"), QStringLiteral("--discount"), QStringLiteral("10")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("1\tStandard\t100\tMezza pensione\t225,00\t112,50\n"))) << r;
}

TEST_F(QuoteCtl, RefusesBadInputWithItsCode)
{
    const struct
    {
        QStringList args;
        int code;
        const char* err;
    } casi[] = {
        {{QStringLiteral("--from"), QStringLiteral("2024-03-04")}, 2, "uso:"},
        {{QStringLiteral("--from"), QStringLiteral("2024-03-04"), QStringLiteral("--to"),
          QStringLiteral("2024-03-05"), QStringLiteral("--pax"), QStringLiteral("9=1")},
         2,
         "Tipo occupante non valido: 9=1"},
        {{QStringLiteral("--from"), QStringLiteral("2024-03-04"), QStringLiteral("--to"),
          QStringLiteral("2024-03-04"), QStringLiteral("--pax"), QStringLiteral("1=1")},
         1,
         "Date di partenza e arrivo non impostate correttamente"},
        {{QStringLiteral("--from"), QStringLiteral("2024-03-04"), QStringLiteral("--to"),
          QStringLiteral("2024-03-05")},
         1,
         "Numero pax non impostati"},
    };
    for (const auto& c : casi) {
        const CtlRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString() << "\n" << r;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r;
    }
}

} // namespace
} // namespace variz::test
