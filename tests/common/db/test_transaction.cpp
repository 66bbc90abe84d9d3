#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "dbfixture.h"
#include <QElapsedTimer>

using namespace variz;

class TransactionTest : public test::DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        conn().executeImmediate(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A INTEGER)"));
        conn().executeImmediate(QStringLiteral("INSERT INTO T (ID, A) VALUES (1, 10)"));
        other = newConnection();
    }
    void TearDown() override
    {
        other.reset();
        DbFixture::TearDown();
    }
    int count(Connection& c, Transaction* tr = nullptr)
    {
        return c.selectValue(QStringLiteral("SELECT COUNT(*) FROM T"), {}, tr).toInt();
    }
    std::unique_ptr<Connection> other;
};

TEST_F(TransactionTest, SnapshotKeepsItsViewReadCommittedDoesNot)
{
    Transaction snap(*other, Transaction::Isolation::Snapshot);
    Transaction rc(*other, Transaction::Isolation::ReadCommitted);
    snap.start();
    rc.start();
    EXPECT_EQ(count(*other, &snap), 1);
    EXPECT_EQ(count(*other, &rc), 1);
    conn().executeImmediate(QStringLiteral("INSERT INTO T (ID) VALUES (2)")); // autocommitted
    EXPECT_EQ(count(*other, &snap), 1);
    EXPECT_EQ(count(*other, &rc), 2);
    snap.commit();
    snap.start();
    EXPECT_EQ(count(*other, &snap), 2);
}

TEST_F(TransactionTest, NoWaitLockConflictRaisesAtOnce)
{
    Transaction holder(conn());
    Statement upd(conn(), QStringLiteral("UPDATE T SET A = A + 1 WHERE ID = 1"), &holder);
    upd.execute();

    QElapsedTimer timer;
    timer.start();
    try {
        other->executeImmediate(QStringLiteral("UPDATE T SET A = 0 WHERE ID = 1"));
        FAIL() << "no conflict";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        EXPECT_FALSE(e.isUniqueViolation());
    }
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(other->defaultTransaction().inTransaction());

    // Waiting with a timeout gives up after about that time (the engine counts whole
    // seconds, so two seconds wait at least one).
    Transaction waiting(*other, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::Wait);
    waiting.setLockTimeout(2);
    timer.restart();
    Statement upd2(*other, QStringLiteral("UPDATE T SET A = 0 WHERE ID = 1"), &waiting);
    try {
        upd2.execute();
        FAIL() << "no conflict";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_GE(timer.elapsed(), 1000);
    EXPECT_LT(timer.elapsed(), 5000);
    waiting.rollback();

    holder.commit();
    other->executeImmediate(QStringLiteral("UPDATE T SET A = 0 WHERE ID = 1"));
}

TEST_F(TransactionTest, UniqueViolationIsRecognised)
{
    try {
        conn().executeImmediate(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
        EXPECT_FALSE(e.isLockConflict());
        EXPECT_EQ(e.sqlCode(), -803);
    }
}

TEST_F(TransactionTest, DestructionRollsBack)
{
    {
        Transaction tr(conn());
        Statement(conn(), QStringLiteral("INSERT INTO T (ID) VALUES (2)"), &tr).execute();
        EXPECT_TRUE(tr.inTransaction());
        EXPECT_EQ(count(conn(), &tr), 2);
    }
    EXPECT_EQ(count(conn()), 1);
}

TEST_F(TransactionTest, CommitRetainingPublishesAndKeepsCursorsOpen)
{
    Transaction tr(conn());
    Cursor cur(conn(), QStringLiteral("SELECT ID FROM T"), &tr);
    cur.open();
    const int64_t id = tr.transactionId();
    EXPECT_GT(id, 0);
    Statement(conn(), QStringLiteral("INSERT INTO T (ID) VALUES (2)"), &tr).execute();
    tr.commitRetaining();
    EXPECT_EQ(count(*other), 2);
    EXPECT_TRUE(tr.inTransaction());
    EXPECT_TRUE(cur.isOpen());
    EXPECT_EQ(cur.field(0).toInt(), 1);
    Statement(conn(), QStringLiteral("INSERT INTO T (ID) VALUES (3)"), &tr).execute();
    tr.rollbackRetaining();
    EXPECT_EQ(count(conn(), &tr), 2);
    tr.commit();
    EXPECT_FALSE(cur.isOpen()); // the transaction ended under it
}

TEST_F(TransactionTest, DefaultTransactionAutocommitsUnlessStartedExplicitly)
{
    conn().executeImmediate(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    EXPECT_FALSE(conn().defaultTransaction().inTransaction());
    EXPECT_EQ(count(*other), 2);

    conn().defaultTransaction().start();
    EXPECT_FALSE(conn().defaultTransaction().isAutoCommit());
    conn().executeImmediate(QStringLiteral("INSERT INTO T (ID) VALUES (3)"));
    EXPECT_EQ(count(*other), 2);
    conn().defaultTransaction().commit();
    EXPECT_EQ(count(*other), 3);
    EXPECT_TRUE(conn().defaultTransaction().isAutoCommit());

    // With a cursor open in it, the autocommit keeps the transaction (commit retaining).
    Cursor cur(conn(), QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    cur.open();
    conn().executeImmediate(QStringLiteral("INSERT INTO T (ID) VALUES (4)"));
    EXPECT_EQ(count(*other), 4);
    cur.next();
    EXPECT_EQ(cur.field(0).toInt(), 2);
    cur.close();
    EXPECT_FALSE(conn().defaultTransaction().inTransaction());

    // Looking at a statement's columns starts no lasting transaction either.
    Statement look(conn(), QStringLiteral("SELECT ID, A FROM T"));
    EXPECT_EQ(look.fieldCount(), 2);
    EXPECT_FALSE(conn().defaultTransaction().inTransaction());
    // Nor does a value that cannot be bound.
    Statement bad(conn(), QStringLiteral("INSERT INTO T (ID, A) VALUES (9, ?)"));
    bad.setParam(0, Variant::null());
    bad.setParam(0, Variant::fromDateTime(1.0));
    EXPECT_THROW(bad.execute(), EDatabaseError);
    EXPECT_FALSE(conn().defaultTransaction().inTransaction());
}

TEST_F(TransactionTest, ReadOnlyAndSettingsWhileActive)
{
    Transaction ro(conn());
    ro.setReadOnly(true);
    EXPECT_EQ(count(conn(), &ro), 1);
    EXPECT_THROW(ro.setIsolation(Transaction::Isolation::Snapshot), EDatabaseError);
    EXPECT_THROW(ro.start(), EDatabaseError);
    EXPECT_THROW(Statement(conn(), QStringLiteral("DELETE FROM T"), &ro).execute(), EDatabaseError);
    ro.commit();
    ro.commit(); // no-op when ended
    ro.setReadOnly(false);
    Statement(conn(), QStringLiteral("DELETE FROM T"), &ro).execute();
    ro.commit();
    EXPECT_EQ(count(*other), 0);
}
