#include "common/json/jsonvalue.h"

#include "support/printers.h"
#include "testhelpers.h"

#include <gtest/gtest.h>

using namespace variz;

TEST(JsonValue, NumbersKeepTheDigitsTheyWereWrittenWith)
{
    const JsonValue v = JsonValue::parse(QStringLiteral(R"([12.50, 1e2, -0.000, 123456789012345678901234, 7])"));
    ASSERT_EQ(v.count(), 5);
    EXPECT_EQ(v.at(0).text(), QStringLiteral("12.50"));
    EXPECT_EQ(v.at(1).text(), QStringLiteral("1e2"));
    EXPECT_EQ(v.at(2).text(), QStringLiteral("-0.000"));
    EXPECT_EQ(v.at(3).text(), QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(v.at(4).text(), QStringLiteral("7"));
    EXPECT_EQ(v.toJSON(), QStringLiteral("[12.50,1e2,-0.000,123456789012345678901234,7]"));
}

TEST(JsonValue, ObjectsKeepOrderAndTheFirstOfTwoEqualKeysWins)
{
    const JsonValue v = JsonValue::parse(QStringLiteral(R"({"b":1,"a":2,"b":3})"));
    ASSERT_EQ(v.count(), 3);
    EXPECT_EQ(v.keyAt(0), QStringLiteral("b"));
    EXPECT_EQ(v.find(u"b")->text(), QStringLiteral("1"));
    EXPECT_EQ(v.find(u"B"), nullptr);
    EXPECT_EQ(v.toJSON(), QStringLiteral(R"({"b":1,"a":2,"b":3})"));
}

TEST(JsonValue, WriterEscapesToPlainAscii)
{
    JsonValue o = JsonValue::object();
    o.add(QStringLiteral("t"), JsonValue::string(QString::fromUtf16(u"\"\\/\b\t\n\f\r\x01\x7F\u00E8\u20AC\U0001F600")));
    EXPECT_EQ(o.toJSON(), QStringLiteral(R"({"t":"\"\\\/\b\t\n\f\r\u0001)") + QChar(0x7F)
                              + QStringLiteral(R"(\u00E8\u20AC\uD83D\uDE00"})"));
    // and the parser reads the escapes back
    EXPECT_EQ(JsonValue::parse(o.toJSON()), o);
}

TEST(JsonValue, PlainQuotingLeavesSlashAndLettersAlone)
{
    EXPECT_EQ(JsonQuote(u"a/b \u00E8\"\n", JsonEscape::Plain), QString::fromUtf16(u"\"a/b \u00E8\\\"\\n\""));
}

TEST(JsonValue, ParseErrorsRaise)
{
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "1 2", "{'a':1}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(JsonValue::parse(QString::fromLatin1(bad)), EJSONParseError);
        EXPECT_FALSE(JsonValue::tryParse(QString::fromLatin1(bad)).has_value());
    }
}

TEST(JsonValue, ValueTextOfEachKind)
{
    const JsonValue v = JsonValue::parse(QStringLiteral(R"([true,false,null,"x",3.5,[],{}])"));
    const QStringList expected{"true", "false", "", "x", "3.5", "", ""};
    for (int i = 0; i < v.count(); ++i)
        EXPECT_EQ(v.at(i).valueText(), expected[i]) << i;
}

TEST(JsonFloatText, GeneralFormWithFifteenDigits)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12.34, "12.34"},
        {-7, "-7"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-2.5e-7, "-2.5E-7"},
        {2.675, "2.675"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonFloatText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(JsonValue, NestingDepthIsLimited)
{
    const QString deep = QString(512, u'[') + QString(512, u']');
    EXPECT_EQ(JsonValue::parse(deep).toJSON(), deep);
    const QString tooDeep = QString(100000, u'[') + QString(100000, u']');
    EXPECT_EQ(MessageOf([&] { JsonValue::parse(tooDeep); }), QStringLiteral("JSON annidato oltre 512 livelli"));
}
