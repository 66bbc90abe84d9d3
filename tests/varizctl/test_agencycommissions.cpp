// agency-commissions: the commissions summary of an agency on stdout and as a PDF, and its
// refusals.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class AgencyCommissionsCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        company = copyOf(DatabaseKind::Azienda);
        auto c = open(company);
        c->executeImmediate(QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, PROVVIGIONE, PRIVACY, SPLITPAYMENT, "
                                           "OBSOLETO) VALUES (5, 'Viaggi Srl', 10, ' ', ' ', ' ')"));
        c->executeImmediate(QStringLiteral(
            "INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TIPOCLI, CODCLI, TOTALE, IMPO1, IVA1, SOSPESO) "
            "VALUES (1, 'F', 7, DATE '2026-03-05', 'A', 5, 122, 100, 22, 0)"));
        c->executeImmediate(QStringLiteral(
            "INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TIPOCLI, CODCLI, TOTALE, IMPO1, IVA1, SOSPESO) "
            "VALUES (2, 'R', 8, DATE '2026-03-06', 'A', 5, 50, 41, 9, 50)"));
    }
    CtlRun run(const QStringList& args) { return ctl(args + QStringList{QStringLiteral("--db"), company}); }

    QString company;
};

TEST_F(AgencyCommissionsCtl, PrintsTheDocumentsAndTheTotalsAndWritesThePdf)
{
    const QString pdf = path(QStringLiteral("provvigioni.pdf"));
    const CtlRun r = run({QStringLiteral("agency-commissions"), QStringLiteral("5"), QStringLiteral("--from"),
                          QStringLiteral("2026-03-01"), QStringLiteral("--to"), QStringLiteral("2026-03-31"),
                          QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Riepilogo provvigioni di Viaggi Srl\n"))) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("\t122,00 €\t100,00 €\t22,00 €\t0,00 €\t12,20 €\t109,80 €\t10,00 €\t90,00 €")))
        << r;
    EXPECT_FALSE(r.out.contains(QStringLiteral("50,00 €"))) << r;   // the pending receipt
    EXPECT_TRUE(r.out.contains(QStringLiteral("1 pagine scritte in"))) << r;
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(AgencyCommissionsCtl, BadUsageAndUnknownAgency)
{
    const struct
    {
        QStringList args;
        int code;
    } casi[] = {
        {{QStringLiteral("agency-commissions"), QStringLiteral("5")}, 2},
        {{QStringLiteral("agency-commissions"), QStringLiteral("x"), QStringLiteral("--from"), QStringLiteral("2026-03-01"),
          QStringLiteral("--to"), QStringLiteral("2026-03-31")},
         2},
        {{QStringLiteral("agency-commissions"), QStringLiteral("9"), QStringLiteral("--from"), QStringLiteral("2026-03-01"),
          QStringLiteral("--to"), QStringLiteral("2026-03-31")},
         1},
    };
    for (const auto& c : casi) {
        const CtlRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString() << "\n" << r;
        EXPECT_FALSE(r.err.isEmpty()) << r;
    }
}

} // namespace
} // namespace variz::test
