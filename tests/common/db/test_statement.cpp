#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/sqlparams.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "dbfixture.h"

using namespace variz;

TEST(SqlParams, FindsMarkersOutsideQuotesCommentsAndBodies)
{
    struct Case { const char* sql; const char* processed; QStringList markers; };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = ?", "SELECT * FROM T WHERE A = ? AND B = ?", {"A", ""}},
        {"UPDATE T SET X = :x WHERE X = :X OR Y = :Other_1",
         "UPDATE T SET X = ? WHERE X = ? OR Y = ?", {"X", "X", "OTHER_1"}},
        {"SELECT ':A', \"B:C\", q'{:D ?}' FROM T WHERE E = :E",
         "SELECT ':A', \"B:C\", q'{:D ?}' FROM T WHERE E = ?", {"E"}},
        {"SELECT 1 -- :A ?\nFROM T /* :B ? */ WHERE C = :C", "SELECT 1 -- :A ?\nFROM T /* :B ? */ WHERE C = ?", {"C"}},
        {"SELECT 'it''s :X' FROM T WHERE A = :Y", "SELECT 'it''s :X' FROM T WHERE A = ?", {"Y"}},
        {"CREATE PROCEDURE P (A INTEGER) AS DECLARE X INTEGER; BEGIN X = :A; END",
         "CREATE PROCEDURE P (A INTEGER) AS DECLARE X INTEGER; BEGIN X = :A; END", {}},
        {"EXECUTE BLOCK (P INTEGER = :P, Q INTEGER = ?) RETURNS (R INTEGER) AS BEGIN R = :P; SUSPEND; END",
         "EXECUTE BLOCK (P INTEGER = ?, Q INTEGER = ?) RETURNS (R INTEGER) AS BEGIN R = :P; SUSPEND; END", {"P", ""}},
        {"SELECT A[1:2] FROM T", "SELECT A[1:2] FROM T", {}},
    };
    for (const Case& c : cases) {
        const SqlParams p = SqlParams::parse(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.sql, QString::fromUtf8(c.processed)) << c.sql;
        EXPECT_EQ(p.markers, c.markers) << c.sql;
    }
}

class StatementTest : public test::DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        conn().executeImmediate(QStringLiteral(
            "CREATE TABLE V (ID INTEGER NOT NULL PRIMARY KEY, VC VARCHAR(40), CH CHAR(10), "
            "NUM NUMERIC(18,4), NUM2 NUMERIC(15,2), I INTEGER, BI BIGINT, SI SMALLINT, DBL DOUBLE PRECISION, "
            "D DATE, TS TIMESTAMP, TM TIME, B BOOLEAN, TB BLOB SUB_TYPE TEXT, BB BLOB SUB_TYPE BINARY, "
            "OC VARCHAR(10) CHARACTER SET OCTETS)"));
    }

    // Writes value into column of a new row and reads it back.
    Variant roundTrip(const QString& column, const Variant& value)
    {
        const int id = ++m_lastId;
        Statement ins(conn(), QStringLiteral("INSERT INTO V (ID, %1) VALUES (:ID, :VAL)").arg(column));
        ins.setParam(QStringLiteral("ID"), id);
        ins.setParam(QStringLiteral("VAL"), value);
        ins.execute();
        EXPECT_EQ(ins.rowsAffected(), 1);
        return conn().selectValue(QStringLiteral("SELECT %1 FROM V WHERE ID = ?").arg(column), {Variant(id)});
    }

    int m_lastId = 0;
};

TEST_F(StatementTest, ValuesRoundTrip)
{
    const QString accents = QStringLiteral("€ àèìòù");
    struct Case { QString column; Variant in; Variant out; };
    const Case cases[] = {
        {"VC", accents, accents},
        {"CH", accents, accents},                       // CHAR padding trimmed
        {"TB", accents, accents},
        {"VC", QString(), QString()},                   // empty is not null
        {"VC", Variant::null(), Variant::null()},
        {"VC", Variant(), Variant::null()},             // unassigned binds NULL
        {"NUM", Currency::fromRaw(12345), Currency::fromRaw(12345)},
        {"NUM", Currency::fromRaw(-1), Currency::fromRaw(-1)},
        {"NUM", Currency::fromRaw(INT64_MAX), Currency::fromRaw(INT64_MAX)},
        {"NUM", Currency::fromRaw(INT64_MIN + 1), Currency::fromRaw(INT64_MIN + 1)},
        {"NUM", Currency::fromRaw(-98765432101234), Currency::fromRaw(-98765432101234)},
        {"NUM", int64_t(7), Currency::fromUnits(7)},
        {"NUM", QStringLiteral("1.2345"), Currency::fromRaw(12345)},
        {"NUM2", Currency::fromRaw(-12345), Currency::fromRaw(-12300)},   // the engine rounds to 2 places
        {"I", 42, int64_t(42)},
        {"I", QStringLiteral("17"), int64_t(17)},
        {"BI", int64_t(-9000000000000000000), int64_t(-9000000000000000000)},
        {"SI", -5, int64_t(-5)},
        {"DBL", 0.1, 0.1},
        {"D", Variant::fromDateTime(EncodeDate(2024, 2, 29)), Variant::fromDateTime(EncodeDate(2024, 2, 29))},
        {"D", Variant::fromDateTime(EncodeDate(2024, 2, 29) + EncodeTime(13, 0, 0)),
         Variant::fromDateTime(EncodeDate(2024, 2, 29))},
        {"TS", Variant::fromDateTime(EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 58, 250)),
         Variant::fromDateTime(EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 58, 250))},
        {"TS", Variant::fromDateTime(-1.25), Variant::fromDateTime(-1.25)},  // 29/12/1899 06:00
        {"TM", Variant::fromDateTime(EncodeTime(7, 30, 15)), Variant::fromDateTime(EncodeTime(7, 30, 15))},
        {"SI", true, int64_t(1)},                   // flags in integer columns
        {"I", false, int64_t(0)},
        {"B", true, true},
        {"B", false, false},
        {"BB", Variant::fromBytes(QByteArray("\x00\x01\xff", 3)), Variant::fromBytes(QByteArray("\x00\x01\xff", 3))},
        {"OC", Variant::fromBytes(QByteArray("\x00\xfe", 2)), Variant::fromBytes(QByteArray("\x00\xfe", 2))},
    };
    for (const Case& c : cases) {
        const Variant got = roundTrip(c.column, c.in);
        EXPECT_EQ(got, c.out) << c.column.toStdString() << " <- " << c.in.toString().toStdString()
                              << " got " << got.toString().toStdString();
    }
}

TEST_F(StatementTest, Utf8LengthIsCountedInCharacters)
{
    Statement ins(conn(), QStringLiteral("INSERT INTO V (ID, CH) VALUES (1, :V)"));
    ins.setParam(QStringLiteral("V"), QStringLiteral("€€€€€€€€€€")); // ten characters, thirty bytes
    ins.execute();
    ins.setSql(QStringLiteral("INSERT INTO V (ID, CH) VALUES (2, :V)"));
    ins.setParam(QStringLiteral("V"), QStringLiteral("€€€€€€€€€€€"));
    try {
        ins.execute();
        FAIL() << "string overflow not reported";
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(e.gdsCodes().empty());
        EXPECT_NE(e.sqlCode(), 0);
    }
}

TEST_F(StatementTest, OverlongTextIsRefusedNotCut)
{
    Statement s(conn(), QStringLiteral("SELECT CHAR_LENGTH(CAST(:V AS VARCHAR(8191))) FROM RDB$DATABASE"));
    s.setParam(QStringLiteral("V"), QString(40000, u'x'));
    try {
        s.execute();
        FAIL() << "a value longer than a message holds was accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("troppo lungo"))) << e.message().toStdString();
    }
    s.setParam(QStringLiteral("V"), QString(8191, u'x'));
    s.execute();
    EXPECT_EQ(s.field(0).toInt(), 8191);
}

TEST_F(StatementTest, NamedParametersRepeatAndIgnoreCase)
{
    conn().executeImmediate(QStringLiteral("INSERT INTO V (ID, I, BI) VALUES (1, 5, 0)"));
    conn().executeImmediate(QStringLiteral("INSERT INTO V (ID, I, BI) VALUES (2, 0, 5)"));
    conn().executeImmediate(QStringLiteral("INSERT INTO V (ID, I, BI) VALUES (3, 1, 1)"));
    Statement s(conn(), QStringLiteral("SELECT COUNT(*) FROM V WHERE I = :val OR BI = :VAL"));
    EXPECT_EQ(s.paramCount(), 2);
    EXPECT_EQ(s.paramNames(), QStringList{QStringLiteral("VAL")});
    s.setParam(QStringLiteral("Val"), 5);
    s.execute();
    EXPECT_EQ(s.field(0).toInt(), 2);
    EXPECT_THROW(s.setParam(QStringLiteral("NOPE"), 1), EDatabaseError);
    EXPECT_THROW(s.setParam(2, 1), EDatabaseError);
}

TEST_F(StatementTest, RowsAffectedAndSqlLines)
{
    for (int i = 1; i <= 3; ++i)
        conn().executeImmediate(QStringLiteral("INSERT INTO V (ID, I) VALUES (%1, %1)").arg(i));
    Statement s(conn());
    s.setSql(QStringList{QStringLiteral("UPDATE V"), QStringLiteral("SET I = I + 10"), QStringLiteral("WHERE ID >= :FROM_ID")});
    EXPECT_EQ(s.sql(), QStringLiteral("UPDATE V\nSET I = I + 10\nWHERE ID >= :FROM_ID"));
    s.setParam(QStringLiteral("FROM_ID"), 2);
    s.execute();
    EXPECT_EQ(s.rowsAffected(), 2);
    EXPECT_EQ(s.kind(), Statement::Kind::Update);
    EXPECT_EQ(conn().executeImmediate(QStringLiteral("DELETE FROM V")), 3);
}

TEST_F(StatementTest, ProcedureAndReturningRows)
{
    conn().executeImmediate(QStringLiteral(
        "CREATE PROCEDURE TWICE (X INTEGER) RETURNS (Y INTEGER, S VARCHAR(10)) AS "
        "DECLARE T INTEGER; BEGIN T = :X; Y = T * 2; S = 'ok'; END"));
    Statement p(conn(), QStringLiteral("EXECUTE PROCEDURE TWICE :X"));
    p.setParam(QStringLiteral("X"), 21);
    p.execute();
    EXPECT_EQ(p.kind(), Statement::Kind::ExecProcedure);
    EXPECT_EQ(p.field(QStringLiteral("Y")).toInt(), 42);
    EXPECT_EQ(p.field(QStringLiteral("s")).toString(), QStringLiteral("ok"));

    Statement r(conn(), QStringLiteral("INSERT INTO V (ID, VC) VALUES (?, ?) RETURNING ID, VC"));
    r.setParams({7, QStringLiteral("sette")});
    r.execute();
    EXPECT_EQ(r.field(0).toInt(), 7);
    EXPECT_EQ(r.field(1).toString(), QStringLiteral("sette"));
}

TEST_F(StatementTest, SingletonSelectWithoutRow)
{
    Statement s(conn(), QStringLiteral("SELECT VC FROM V WHERE ID = 99"));
    s.execute();
    EXPECT_FALSE(s.hasRow());
    EXPECT_THROW(s.field(0), EDatabaseError);
    EXPECT_THROW(s.field(QStringLiteral("MISSING")), EDatabaseError);
}

TEST_F(StatementTest, ErrorsCarryFirebirdCodes)
{
    try {
        conn().executeImmediate(QStringLiteral("SELEC 1 FROM RDB$DATABASE"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.sqlCode(), -104);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Token unknown"))) << e.message().toStdString();
    }
    Statement bad(conn(), QStringLiteral("INSERT INTO V (ID, I) VALUES (1, :I)"));
    bad.setParam(QStringLiteral("I"), QStringLiteral("not a number"));
    EXPECT_THROW(bad.execute(), EDatabaseError);
    EXPECT_THROW(Statement(conn(), QStringLiteral("  ")).execute(), EDatabaseError);
    // The failed statements left nothing behind in the default transaction.
    EXPECT_FALSE(conn().defaultTransaction().inTransaction());
}

TEST_F(StatementTest, PreparedStatementRunsManyTimesInAnyTransaction)
{
    Statement ins(conn(), QStringLiteral("INSERT INTO V (ID) VALUES (:ID)"));
    ins.prepare();
    Transaction a(conn());
    Transaction b(conn());
    ins.setTransaction(&a);
    ins.setParam(QStringLiteral("ID"), 1);
    ins.execute();
    ins.setTransaction(&b);
    ins.setParam(QStringLiteral("ID"), 2);
    ins.execute();
    a.commit();
    b.rollback();
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT LIST(ID) FROM V")).toString(), QStringLiteral("1"));
}
