#include "common/services/descrivimodifichecampi.h"

#include "common/db/dbfixture.h"
#include "common/db/query.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace variz;

namespace {

// A scratch table of the column kinds a record shows, to describe an edited row.
class DescriviQueryTest : public variz::test::DbFixture
{
protected:
    QString templateName() const override { return QStringLiteral("descrivimodifiche"); }
    void initTemplate(Connection& c) override
    {
        c.executeImmediate(QStringLiteral("CREATE TABLE SETTORI (ID INTEGER NOT NULL PRIMARY KEY, DESCR VARCHAR(30),"
                                          " PREZZO NUMERIC(18,4), APERTURA TIME, DAL DATE, NOTE VARCHAR(20))"));
        c.executeImmediate(QStringLiteral("INSERT INTO SETTORI VALUES (1, 'Sala', 1.5, '08:00:00', '2026-03-03', NULL)"));
    }
};

} // namespace

TEST_F(DescriviQueryTest, DescribesTheEditedRowAgainstTheRowAsRead)
{
    Query q(conn(), QStringLiteral("SELECT ID, DESCR, PREZZO, APERTURA, DAL, NOTE FROM SETTORI"));
    q.setLive(true);
    q.open();
    q.edit();
    EXPECT_EQ(DescriviModificheCampi(q), "");

    q.setValue("DESCR", QStringLiteral("Sala grande"));
    q.setValue("PREZZO", Currency::fromRaw(22500));
    q.setValue("APERTURA", Variant::fromDateTime(EncodeTime(9, 15, 0)));
    q.setValue("NOTE", QStringLiteral("X"));
    q.setValue("DAL", Variant::fromDateTime(EncodeDate(2026, 3, 3))); // set to what it was
    EXPECT_EQ(DescriviModificheCampi(q),
              "DESCR da Sala a Sala grande; PREZZO da 1,5 a 2,25; APERTURA da 08:00:00 a 09:15:00; NOTE da  a X; ");
    q.cancel();
}
