#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "dbfixture.h"

using namespace variz;

class CursorTest : public test::DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        conn().executeImmediate(QStringLiteral(
            "CREATE TABLE C (K1 INTEGER NOT NULL, K2 CHAR(3) NOT NULL, NAME VARCHAR(30), AMOUNT NUMERIC(18,4), "
            "PRIMARY KEY (K1, K2))"));
        conn().executeImmediate(QStringLiteral("CREATE TABLE NOKEY (A INTEGER)"));
        for (int i = 1; i <= 3; ++i)
            conn().executeImmediate(
                QStringLiteral("INSERT INTO C VALUES (%1, 'k', 'row %1', %1.5)").arg(i));
    }
};

TEST_F(CursorTest, WalksRowsForward)
{
    Cursor c(conn(), QStringLiteral("SELECT K1, K2, NAME AS \"Label\", AMOUNT FROM C WHERE K1 >= :FROM_K ORDER BY K1"));
    c.setParam(QStringLiteral("FROM_K"), 2);
    c.open();
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.fieldCount(), 4);
    EXPECT_EQ(c.fieldName(2), QStringLiteral("Label"));
    EXPECT_EQ(c.fieldIndex(QStringLiteral("label")), 2);
    EXPECT_EQ(c.field(QStringLiteral("k2")).toString(), QStringLiteral("k"));
    EXPECT_EQ(c.field(3), Variant(Currency::fromRaw(25000)));
    EXPECT_EQ(c.rowNumber(), 1);
    c.next();
    EXPECT_EQ(c.field(0).toInt(), 3);
    c.next();
    EXPECT_TRUE(c.eof());
    EXPECT_THROW(c.field(0), EDatabaseError);
    c.next(); // stays at the end
    EXPECT_TRUE(c.eof());
    c.first();
    EXPECT_EQ(c.field(0).toInt(), 2);
    c.close();
    EXPECT_FALSE(c.isOpen());
}

TEST_F(CursorTest, OpenWithoutFetchAndEmptyResult)
{
    Cursor c(conn(), QStringLiteral("SELECT K1 FROM C ORDER BY K1"));
    c.setFetchFirst(false);
    c.open();
    EXPECT_FALSE(c.eof());
    EXPECT_FALSE(c.hasRow());
    c.next();
    EXPECT_EQ(c.field(0).toInt(), 1);

    Cursor empty(conn(), QStringLiteral("SELECT K1 FROM C WHERE K1 < 0"));
    empty.open();
    EXPECT_TRUE(empty.eof());

    Cursor notQuery(conn(), QStringLiteral("DELETE FROM C"));
    EXPECT_THROW(notQuery.open(), EDatabaseError);
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM C")).toInt(), 3);
}

TEST_F(CursorTest, LiveCursorEditsAndDeletesByPrimaryKey)
{
    Cursor c(conn(), QStringLiteral("SELECT K1, K2, NAME, AMOUNT FROM C ORDER BY K1"));
    c.setLive(true);
    c.open();
    EXPECT_EQ(c.tableName(), QStringLiteral("C"));
    EXPECT_EQ(c.keyFields(), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
    c.setField(QStringLiteral("NAME"), QStringLiteral("città €"));
    c.setField(QStringLiteral("AMOUNT"), Currency::fromRaw(-7));
    EXPECT_TRUE(c.isModified());
    EXPECT_EQ(c.currentValue(2), Variant(QStringLiteral("città €")));
    EXPECT_EQ(c.field(2), Variant(QStringLiteral("row 1")));
    c.post();
    EXPECT_FALSE(c.isModified());
    EXPECT_EQ(c.field(2), Variant(QStringLiteral("città €")));
    c.next();
    c.setField(QStringLiteral("NAME"), QStringLiteral("dropped"));
    c.cancel();
    c.deleteRow();
    EXPECT_EQ(c.field(0).toInt(), 3);
    // Someone else deletes the current row: the edit reports it instead of doing nothing.
    auto other = newConnection();
    other->executeImmediate(QStringLiteral("DELETE FROM C WHERE K1 = 3"));
    c.setField(QStringLiteral("NAME"), QStringLiteral("lost"));
    EXPECT_THROW(c.post(), EDatabaseError);
    c.close();

    Cursor check(conn(), QStringLiteral("SELECT K1, NAME, AMOUNT FROM C ORDER BY K1"));
    check.open();
    EXPECT_EQ(check.field(1).toString(), QStringLiteral("città €"));
    EXPECT_EQ(check.field(2), Variant(Currency::fromRaw(-7)));
    check.next();
    EXPECT_TRUE(check.eof());
}

TEST_F(CursorTest, LiveEditInOwnTransactionRollsBack)
{
    {
        Transaction tr(conn());
        Cursor c(conn(), QStringLiteral("SELECT K1, K2, NAME FROM C WHERE K1 = 1"), &tr);
        c.setLive(true);
        c.open();
        c.setField(2, QStringLiteral("changed"));
        c.post();
        EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT NAME FROM C WHERE K1 = 1"), {}, &tr).toString(),
                  QStringLiteral("changed"));
    }
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT NAME FROM C WHERE K1 = 1")).toString(),
              QStringLiteral("row 1"));
}

TEST_F(CursorTest, LiveCursorRefusesWhatItCannotAddress)
{
    const char* refused[] = {
        "SELECT K1, NAME FROM C",                          // key column K2 missing
        "SELECT K1, K2, UPPER(NAME) FROM C",                // expression
        "SELECT C.K1, C.K2, N.A FROM C JOIN NOKEY N ON N.A = C.K1", // two tables
        "SELECT A FROM NOKEY",                              // no primary key
    };
    for (const char* sql : refused) {
        Cursor c(conn(), QString::fromUtf8(sql));
        c.setLive(true);
        EXPECT_THROW(c.open(), EDatabaseError) << sql;
    }
    Cursor ro(conn(), QStringLiteral("SELECT K1, K2, NAME FROM C"));
    ro.open();
    EXPECT_THROW(ro.setField(2, QStringLiteral("x")), EDatabaseError);
}
