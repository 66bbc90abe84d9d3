// The composition of a rate line: each occupant and supplement line carries its amount after
// the percent and then the per-unit discount, and goes with its rate line.
#include "common/db/dbhelpers.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class RateLineDetailTest : public test::CompanyDbFixture
{
};

TEST_F(RateLineDetailTest, LinesCarryTheirAmountAndGoWithTheirRateLine)
{
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT) VALUES (1, 1, '2024-05-01', '2024-05-04', 'MP')"), -1);
    for (const char* table : {"DETTPAXRETTA", "DETTSUPRETTA"}) {
        SCOPED_TRACE(table);
        const QString t = QString::fromLatin1(table);
        const QString id = t == u"DETTPAXRETTA" ? QStringLiteral("IDTIPOPAX") : QStringLiteral("IDSUP");
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO %1 (IDDETTPREN, %2, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC) "
                                           "VALUES (1, 1, 2, 50, 5, 10)").arg(t, id), -1);
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO %1 (IDDETTPREN, %2, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC) "
                                           "VALUES (1, 2, 3, 33.3333, 0, 0)").arg(t, id), -1);
        const auto amount = [&](int line) {
            return SQLValueConn(conn(), QStringLiteral("SELECT IMPORTO FROM %1 WHERE %2 = :L").arg(t, id),
                                SqlParamMap{{QStringLiteral("L"), line}})
                .toDouble();
        };
        EXPECT_DOUBLE_EQ(amount(1), 80.0) << "2 x (50 less 10 %, less 5)";
        EXPECT_NEAR(amount(2), 99.9999, 1e-9);
    }
    ExecSQLConn(conn(), QStringLiteral("DELETE FROM DETTPREN WHERE ID = 1"), -1);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT (SELECT COUNT(*) FROM DETTPAXRETTA) + (SELECT COUNT(*) FROM DETTSUPRETTA) "
                                                  "FROM RDB$DATABASE")).toInt(),
              0);
}

} // namespace
