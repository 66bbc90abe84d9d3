// free-rooms from the command line: the rows per real room type, and bad usage.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class FreeRoomsCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        company = copyOf(DatabaseKind::Azienda);
        auto db = open(company);
        for (const char* sql : {
                 "INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA) VALUES (1, 'Doppia', 'DBL')",
                 "INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (9, 'Virtuale', 'VIR', 'S')",
                 "INSERT INTO CAMERE (NUMERO, TIPO) VALUES (101, 1)",
                 "INSERT INTO CAMERE (NUMERO, TIPO) VALUES (102, 1)",
                 "INSERT INTO CAMERE (NUMERO, TIPO) VALUES (900, 9)",
                 "INSERT INTO PRENOTAZ (CODICE, ARRIVO, PARTENZA, WEBCHECKOUT_PAYMENTAUTHORIZED) "
                 "VALUES (1, '2025-03-10', '2025-03-12', ' ')",
                 "INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM) VALUES (1, 101, '2025-03-11', '2025-03-12', 1)",
                 "INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (1, '2025-03-10', '2025-03-12', 1, 1)",
             })
            db->executeImmediate(QString::fromLatin1(sql));
    }
    CtlRun run(const QStringList& args)
    {
        return ctl(QStringList{QStringLiteral("free-rooms")} + args + QStringList{QStringLiteral("--db"), company});
    }

    QString company;
};

TEST_F(FreeRoomsCtl, PrintsTheFreeRoomsOfEveryRealTypeOverThePeriod)
{
    CtlRun r = run({QStringLiteral("--from"), QStringLiteral("2025-03-10"), QStringLiteral("--to"), QStringLiteral("2025-03-12")});
    ASSERT_EQ(r.code, 0) << r;
    const QStringList righe = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 3) << r;
    EXPECT_EQ(righe[1].simplified(), QStringLiteral("Tutte 2 1 0 1 0"));
    EXPECT_EQ(righe[2].simplified(), QStringLiteral("Doppia DBL 2 1 0 1 0"));
    r = run({QStringLiteral("--from"), QStringLiteral("2025-03-12")});   // one night, after the stay
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("Doppia"))) << r;
    EXPECT_EQ(r.out.split(u'\n', Qt::SkipEmptyParts).last().simplified(), QStringLiteral("Doppia DBL 2 2 0 0 2"));
}

TEST_F(FreeRoomsCtl, BadDatesAreUsageErrors)
{
    for (const QStringList& args : {QStringList{},
                                    QStringList{QStringLiteral("--from"), QStringLiteral("10/03/2025")},
                                    QStringList{QStringLiteral("--from"), QStringLiteral("2025-03-12"), QStringLiteral("--to"),
                                                QStringLiteral("2025-03-12")}}) {
        const CtlRun r = run(args);
        EXPECT_EQ(r.code, 2) << r;
        EXPECT_FALSE(r.err.isEmpty()) << r;
    }
}

} // namespace
} // namespace variz::test
