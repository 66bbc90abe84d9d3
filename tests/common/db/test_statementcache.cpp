// The prepared statements a connection keeps for re-use: one prepare for SQL run many times,
// one handle per live statement, and nothing kept across a disconnect, a schema change or a
// failed prepare.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/statementcache.h"
#include "common/db/transaction.h"
#include "dbfixture.h"

namespace variz::test {
namespace {

class StatementCacheTest : public DbFixture
{
protected:
    QString templateName() const override { return QStringLiteral("statementcache"); }

    void initTemplate(Connection& c) override
    {
        c.executeImmediate(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A VARCHAR(20))"));
        for (int id = 1; id <= 3; ++id)
            c.executeImmediate(QStringLiteral("INSERT INTO T (ID, A) VALUES (%1, 'r%1')").arg(id));
    }

    StatementCache& cache() { return conn().statementCache(); }
    int64_t prepares() { return cache().prepares(); }

    int count(Transaction* tr = nullptr)
    {
        Statement s(conn(), QStringLiteral("SELECT COUNT(*) FROM T"), tr);
        s.execute();
        return s.field(0).toInt();
    }
};

TEST_F(StatementCacheTest, SqlRunManyTimesIsPreparedOnceWhateverTheTransaction)
{
    const int64_t before = prepares();
    for (int id = 10; id < 40; ++id) {
        Statement ins(conn(), QStringLiteral("INSERT INTO T (ID, A) VALUES (:ID, :A)"));
        ins.setParam(QStringLiteral("ID"), id);
        ins.setParam(QStringLiteral("A"), QStringLiteral("n%1").arg(id));
        ins.execute();
        EXPECT_EQ(ins.rowsAffected(), 1);
    }
    EXPECT_EQ(prepares() - before, 1);

    // The same handle runs in whichever transaction the statement names, and sees its work.
    EXPECT_EQ(count(), 33);
    const int64_t counted = prepares();
    Transaction tr(conn());
    tr.start();
    ExecSQLTrans(conn(), QStringLiteral("DELETE FROM T WHERE ID >= 10"), &tr, 0);
    EXPECT_EQ(count(&tr), 3);
    EXPECT_EQ(count(), 33) << "the default transaction does not see the uncommitted delete";
    tr.rollback();
    EXPECT_EQ(count(), 33);
    EXPECT_EQ(prepares() - counted, 1) << "only the DELETE was new";

    // The database helpers go through the same cache.
    const int64_t helpers = prepares();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT A FROM T WHERE ID = :ID"),
                               {{QStringLiteral("ID"), Variant(2)}}),
                  Variant(QStringLiteral("r2")));
        EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("T"), QStringLiteral("ID < 3")), 2);
    }
    EXPECT_EQ(prepares() - helpers, 2);
}

TEST_F(StatementCacheTest, LiveStatementsOfTheSameSqlEachHoldAHandle)
{
    const QString sql = QStringLiteral("SELECT ID, A FROM T WHERE ID >= :ID ORDER BY ID");
    {
        Cursor outer(conn(), sql);
        outer.setParam(QStringLiteral("ID"), 1);
        QStringList seen;
        for (outer.open(); !outer.eof(); outer.next()) {
            // Same SQL while the outer cursor is open on its handle: a singleton select and a
            // second cursor.
            Statement inner(conn(), sql);
            inner.setParam(QStringLiteral("ID"), outer.field(0).toInt() + 1);
            inner.execute();
            EXPECT_NE(inner.handle(), outer.handle());
            seen << outer.field(QStringLiteral("A")).toString() + QStringLiteral(">")
                        + (inner.hasRow() ? inner.field(QStringLiteral("A")).toString() : QStringLiteral("-"));
            Cursor nested(conn(), sql);
            nested.setParam(QStringLiteral("ID"), outer.field(0).toInt());
            int rows = 0;
            for (nested.open(); !nested.eof(); nested.next())
                ++rows;
            EXPECT_EQ(rows, 4 - outer.field(0).toInt());
        }
        EXPECT_EQ(seen, QStringList({"r1>r2", "r2>r3", "r3>-"}));
    }

    // Given back, the three handles are taken again instead of new prepares.
    const int64_t before = prepares();
    Statement a(conn(), sql);
    Statement b(conn(), sql);
    Statement c(conn(), sql);
    a.prepare();
    b.prepare();
    c.prepare();
    EXPECT_EQ(prepares() - before, 0);
    EXPECT_NE(a.handle(), b.handle());
    EXPECT_NE(b.handle(), c.handle());
}

TEST_F(StatementCacheTest, DisconnectDropsTheKeptHandles)
{
    EXPECT_EQ(count(), 3);
    Statement live(conn(), QStringLiteral("SELECT A FROM T WHERE ID = 1"));
    live.execute();
    EXPECT_GT(cache().idleCount(), 0);

    conn().disconnect();
    EXPECT_EQ(cache().idleCount(), 0);
    EXPECT_FALSE(live.isPrepared());
    conn().connect();

    const int64_t before = prepares();
    EXPECT_EQ(count(), 3);
    live.execute();
    EXPECT_EQ(live.field(0), Variant(QStringLiteral("r1")));
    EXPECT_EQ(prepares() - before, 2) << "both prepared again on the new attachment";
}

TEST_F(StatementCacheTest, DdlLeavesNoStaleStatement)
{
    const QString star = QStringLiteral("SELECT * FROM T WHERE ID = 1");
    auto columns = [&] {
        Statement s(conn(), star);
        s.execute();
        return s.fieldCount();
    };
    EXPECT_EQ(columns(), 2);

    // In the default transaction (committed at once) ...
    conn().executeImmediate(QStringLiteral("ALTER TABLE T ADD B INTEGER"));
    EXPECT_EQ(columns(), 3);

    // ... in a transaction of its own, with a statement prepared before the change and given
    // back after it ...
    {
        Statement held(conn(), star);
        held.execute();
        Transaction tr(conn());
        tr.start();
        conn().executeImmediate(QStringLiteral("ALTER TABLE T ADD C INTEGER"), &tr);
        tr.commit();
    }
    EXPECT_EQ(columns(), 4);

    // ... and a kept statement on a table does not stop its drop.
    conn().executeImmediate(QStringLiteral("CREATE TABLE U (X INTEGER)"));
    conn().executeImmediate(QStringLiteral("INSERT INTO U (X) VALUES (1)"));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT X FROM U")).toInt(), 1);
    EXPECT_NO_THROW(conn().executeImmediate(QStringLiteral("DROP TABLE U")));
    EXPECT_THROW(SQLValueConn(conn(), QStringLiteral("SELECT X FROM U")), EDatabaseError);
}

TEST_F(StatementCacheTest, AFailedPrepareIsNotKept)
{
    const int idle = cache().idleCount();
    Statement s(conn(), QStringLiteral("SELECT X FROM LATER"));
    EXPECT_THROW(s.execute(), EDatabaseError);
    EXPECT_FALSE(s.isPrepared());
    EXPECT_EQ(cache().idleCount(), idle);
    // Made by another attachment, so that nothing on this one clears the cache.
    auto other = newConnection();
    other->executeImmediate(QStringLiteral("CREATE TABLE LATER (X INTEGER)"));
    other->executeImmediate(QStringLiteral("INSERT INTO LATER (X) VALUES (7)"));
    s.execute();
    EXPECT_EQ(s.field(0).toInt(), 7);

}

TEST_F(StatementCacheTest, TheLeastRecentlyUsedGoFirst)
{
    cache().setCapacity(3);
    auto run = [&](int id) {
        Statement s(conn(), QStringLiteral("SELECT A FROM T WHERE ID = %1").arg(id));
        s.execute();
    };
    for (int id = 1; id <= 5; ++id)
        run(id);
    EXPECT_EQ(cache().idleCount(), 3);
    int64_t before = prepares();
    run(5);
    run(3);
    EXPECT_EQ(prepares() - before, 0) << "still kept";
    run(1);
    EXPECT_EQ(prepares() - before, 1) << "the first went out";

    cache().setCapacity(0);
    EXPECT_EQ(cache().idleCount(), 0);
    before = prepares();
    run(3);
    run(3);
    EXPECT_EQ(prepares() - before, 2) << "capacity 0 keeps nothing";
}

} // namespace
} // namespace variz::test
