// ecr-summary, accounting-export and web-sync from the command line: a definitive summary
// that is stored once, bad usage and refused runs.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class HotelOperationsCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        company = copyOf(DatabaseKind::Azienda);
        open(company)->executeImmediate(QStringLiteral(
            "INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TOTALE, IDSETTORE) VALUES (3, 'S', 3, DATE '2025-03-14', 12.5, 2)"));
    }
    CtlRun run(const QStringList& args) { return ctl(args + QStringList{QStringLiteral("--db"), company}); }

    QString company;
};

TEST_F(HotelOperationsCtl, ADefinitiveSummaryIsStoredOnceAndTheSecondRunSaysSo)
{
    const QStringList args{QStringLiteral("ecr-summary"), QStringLiteral("--definitive"), QStringLiteral("--sector"),
                           QStringLiteral("2"), QStringLiteral("--date"), QStringLiteral("14/03/2025")};
    CtlRun r = run(args);
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("Scontrini (1)"))) << r;
    r = run(args);
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nessun dato per il riepilogo ECR. Stampa definitiva non salvata."))) << r;
    EXPECT_EQ(value(company, QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR WHERE ID_SETTORE = 2")).toInt(), 1);
}

TEST_F(HotelOperationsCtl, BadUsageAndRefusedRunsExitWithTheirCodes)
{
    const struct
    {
        QStringList args;
        int code;
    } casi[] = {
        {{QStringLiteral("ecr-summary"), QStringLiteral("--sector"), QStringLiteral("x")}, 2},
        {{QStringLiteral("ecr-summary"), QStringLiteral("--date"), QStringLiteral("31/02/2025")}, 2},
        {{QStringLiteral("accounting-export")}, 2},
        {{QStringLiteral("accounting-export"), QStringLiteral("anno")}, 2},
        {{QStringLiteral("accounting-export"), QStringLiteral("2025"), QStringLiteral("--folder"), path(QStringLiteral("manca"))}, 1},
        {{QStringLiteral("web-sync"), QStringLiteral("altro")}, 2},
        {{QStringLiteral("web-sync"), QStringLiteral("--config"), copyOf(DatabaseKind::Cfg), QStringLiteral("--service"),
          path(QStringLiteral("manca.fdb"))},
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
