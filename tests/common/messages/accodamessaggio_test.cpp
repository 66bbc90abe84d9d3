// Queueing an internal message: the row the pollers read, stamped by the server's clock, and
// written in the caller's transaction.
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/transaction.h"
#include "common/messages/accodamessaggio.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class AccodaMessaggioTest : public test::CompanyDbFixture
{
protected:
    QStringList row(int id)
    {
        Cursor cur(conn(), QStringLiteral("SELECT TIPOTO, IDTO, TIPOFROM, IDFROM, '[' || FAX || ']', MESSAGGIO, '[' || CRITICO || ']', "
                                          "DATEDIFF(SECOND, ORA, CURRENT_TIMESTAMP) FROM MESSAGGI WHERE ID = :ID"));
        cur.setParam(QStringLiteral("ID"), Variant(id));
        cur.open();
        if (cur.eof())
            return {};
        QStringList out;
        for (int i = 0; i < 7; ++i)
            out << cur.field(i).toString();
        out << (qAbs(cur.field(7).toInt()) <= 5 ? QStringLiteral("now") : cur.field(7).toString());
        return out;
    }
};

TEST_F(AccodaMessaggioTest, TheRowCarriesKindsIdsFlagsAndTheServersTime)
{
    struct Case { int tipoFrom, idFrom, tipoTo, idTo; bool fax, critico; QStringList expected; };
    const Case cases[] = {
        {0, 2, tdmDestinazione, 5, false, true, {"2", "5", "0", "2", "[ ]", "Tavolo 4: è pronto €", "[S]", "now"}},
        {1, 9, tdmPostazione, 3, true, false, {"0", "3", "1", "9", "[S]", "Tavolo 4: è pronto €", "[ ]", "now"}},
    };
    for (const Case& c : cases) {
        Transaction tr(conn());
        tr.start();
        const int id = AccodaMessaggio(conn(), &tr, c.tipoFrom, c.idFrom, c.tipoTo, c.idTo,
                                       QStringLiteral("Tavolo 4: è pronto €"), c.fax, c.critico);
        tr.commit();
        EXPECT_EQ(row(id), c.expected);
    }
}

TEST_F(AccodaMessaggioTest, ARolledBackCallerLeavesNoMessageAndIdsAreNotReused)
{
    Transaction tr(conn());
    tr.start();
    const int first = AccodaMessaggio(conn(), &tr, 0, 1, tdmPalmari, 0, QStringLiteral("a"), false, false);
    tr.rollback();
    EXPECT_TRUE(row(first).isEmpty());

    tr.start();
    const int second = AccodaMessaggio(conn(), &tr, 0, 1, tdmPalmari, 0, QStringLiteral("b"), false, false);
    tr.commit();
    EXPECT_GT(second, first);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM MESSAGGI")).toInt(), 1);
}

} // namespace
