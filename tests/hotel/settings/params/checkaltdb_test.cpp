#include "common/db/connection.h"
#include "hotel/settings/params/checkaltdb.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QElapsedTimer>

using namespace variz;

namespace {

TEST(CheckAltDBTest, UnforcedOnlyTellsWhetherConfigured)
{
    TAltDbContext ctx;
    int attempts = 0;
    ctx.connectAndCheck = [&](Connection&) { ++attempts; return false; };
    EXPECT_FALSE(CheckAltDB(false, ctx));
    EXPECT_FALSE(CheckAltDB(true, ctx));
    ctx.altPath = QStringLiteral("archivio:/dati/alt.fdb");
    EXPECT_TRUE(CheckAltDB(false, ctx));   // even when the server is down
    EXPECT_EQ(attempts, 0);
}

TEST(CheckAltDBTest, ForcedRetriesUntilTheTimeout)
{
    Connection db(QStringLiteral("/nonexistent/alt.fdb"));
    TAltDbContext ctx;
    ctx.altPath = QStringLiteral("localhost");
    ctx.dbAlt = &db;
    int attempts = 0;
    bool updated = false;
    ctx.connectAndCheck = [&](Connection&) { ++attempts; return false; };
    ctx.update = [&](Connection&) { updated = true; return true; };

    EXPECT_FALSE(CheckAltDB(true, ctx));  // default -1: one attempt
    EXPECT_EQ(attempts, 1);

    attempts = 0;
    ctx.altTimeoutSeconds = 1;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(CheckAltDB(true, ctx));
    EXPECT_GE(t.elapsed(), 2000);         // until more than one whole second has passed
    EXPECT_GT(attempts, 1);
    EXPECT_FALSE(updated);

    // The real attempt on a file that is not there fails without raising.
    ctx.connectAndCheck = nullptr;
    ctx.altTimeoutSeconds = -1;
    EXPECT_FALSE(CheckAltDB(true, ctx));
}

class CheckAltDBArchiveTest : public test::ArchiveDbFixture {};

TEST_F(CheckAltDBArchiveTest, ReachableArchiveIsBroughtUpToDate)
{
    conn().disconnect();
    Connection db(dbPath(), TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
    TAltDbContext ctx;
    ctx.altPath = QStringLiteral("localhost");
    ctx.dbAlt = &db;
    EXPECT_TRUE(CheckAltDB(true, ctx));
    EXPECT_TRUE(db.isConnected());
    // Already connected: verified and used as it is.
    EXPECT_TRUE(CheckAltDB(true, ctx));
}

} // namespace
