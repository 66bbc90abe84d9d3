#include "hotel/settings/schema/sqlscript.h"
#include <QStringList>
#include <gtest/gtest.h>

using namespace variz;

namespace {

QStringList texts(const std::vector<SqlScript::Item>& items)
{
    QStringList out;
    for (const auto& it : items)
        out << (it.kind == SqlScript::Item::Commit ? QStringLiteral("<COMMIT>") : it.sql);
    return out;
}

} // namespace

TEST(SqlScript, SplitsStatementsAsTheStepsWriteThem)
{
    struct Case
    {
        const char* name;
        QString script;
        QStringList expected;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);"),
         {QStringLiteral("CREATE TABLE A (X INTEGER)"), QStringLiteral("INSERT INTO A VALUES (1)")}},
        {"last statement without terminator", QStringLiteral("SELECT 1 FROM RDB$DATABASE"),
         {QStringLiteral("SELECT 1 FROM RDB$DATABASE")}},
        {"terminator inside quotes", QStringLiteral("INSERT INTO A VALUES ('a;b'';c');\nINSERT INTO \"T;X\" VALUES (2);"),
         {QStringLiteral("INSERT INTO A VALUES ('a;b'';c')"), QStringLiteral("INSERT INTO \"T;X\" VALUES (2)")}},
        {"comments", QStringLiteral("/* a; b */ CREATE TABLE A (X INTEGER); -- c;d\n/* only a comment */;"),
         {QStringLiteral("CREATE TABLE A (X INTEGER)")}},
        {"commit work", QStringLiteral("CREATE TABLE A (X INTEGER);\nCOMMIT WORK;\ncommit;\nINSERT INTO A VALUES (1);"),
         {QStringLiteral("CREATE TABLE A (X INTEGER)"), QStringLiteral("<COMMIT>"), QStringLiteral("<COMMIT>"),
          QStringLiteral("INSERT INTO A VALUES (1)")}},
        {"set term", QStringLiteral("SET TERM ^ ;\nCREATE TRIGGER T FOR A AS BEGIN X = 1; END^\nSET TERM ; ^\nDROP TABLE B;"),
         {QStringLiteral("CREATE TRIGGER T FOR A AS BEGIN X = 1; END"), QStringLiteral("DROP TABLE B")}},
        {"multi-character terminator", QStringLiteral("SET TERM !! ;\nSELECT 1 FROM X!!\nSET TERM ;!!\nSELECT 2 FROM Y;"),
         {QStringLiteral("SELECT 1 FROM X"), QStringLiteral("SELECT 2 FROM Y")}},
        {"empty", QStringLiteral("  \n ; ;"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(SqlScript::parse(c.script)), c.expected) << c.name;
}

TEST(SqlScript, RemembersWhereEachStatementStarts)
{
    const auto items = SqlScript::parse(QStringLiteral("SELECT 1 FROM A;\n\n/* x\n y */\nSELECT 'p\nq' FROM B;\nSELECT 3 FROM C;"));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].line, 1);
    EXPECT_EQ(items[1].line, 5);
    EXPECT_EQ(items[2].line, 7);
}
