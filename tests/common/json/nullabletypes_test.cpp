#include "common/json/nullabletypes.h"

#include "common/core/codepage.h"
#include "common/text/encodings.h"
#include "common/text/scramble.h"
#include "support/printers.h"
#include "testhelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

using namespace variz;

namespace {

std::vector<std::unique_ptr<TNullableBase>> everyHolder()
{
    std::vector<std::unique_ptr<TNullableBase>> all;
    all.push_back(std::make_unique<TNullableString>());
    all.push_back(std::make_unique<TNullableBase64String>());
    all.push_back(std::make_unique<TNullableEncryptedString>());
    all.push_back(std::make_unique<TNullableInteger>());
    all.push_back(std::make_unique<TNullableDecimal2>());
    all.push_back(std::make_unique<TNullableDecimal3>());
    all.push_back(std::make_unique<TNullableDecimal4>());
    all.push_back(std::make_unique<TNullableFloatDecimal2>());
    all.push_back(std::make_unique<TNullableDouble>());
    all.push_back(std::make_unique<TNullableDecimal6>());
    all.push_back(std::make_unique<TNullableBoolean>());
    all.push_back(std::make_unique<TNullableIntBoolean>());
    all.push_back(std::make_unique<TNullableDateTime>());
    all.push_back(std::make_unique<TNullableDate>());
    all.push_back(std::make_unique<TNullableISODateTime>());
    all.push_back(std::make_unique<TNullableISODate>());
    return all;
}

QString write(const TNullableBase& h)
{
    return h.ToJSON();
}

template <typename H>
H read(const char* json)
{
    H h;
    h.SetAsJSONValue(Json(json));
    return h;
}

} // namespace

TEST(NullableHolders, NewHolderIsNullAndWritesNull)
{
    for (const auto& h : everyHolder()) {
        SCOPED_TRACE(h->ClassName().toStdString());
        EXPECT_TRUE(h->IsNull());
        EXPECT_EQ(write(*h), QStringLiteral("null"));
        EXPECT_TRUE(h->GetAsVariant().isNull());
    }
    EXPECT_EQ(TNullableString().Value(), QString());
    EXPECT_EQ(TNullableInteger().Value(), 0);
    EXPECT_EQ(TNullableDecimal2().Value(), Currency());
    EXPECT_EQ(TNullableDouble().Value(), 0.0);
    EXPECT_FALSE(TNullableBoolean().Value());
    EXPECT_EQ(TNullableDateTime().Value(), 0.0);
}

TEST(NullableHolders, JsonNullMakesEveryHolderNull)
{
    for (const auto& h : everyHolder()) {
        SCOPED_TRACE(h->ClassName().toStdString());
        h->SetAsJSONValue(Json("null"));
        EXPECT_TRUE(h->IsNull());
    }
    TNullableInteger i(5);
    i.SetAsJSONValue(Json("null"));
    EXPECT_TRUE(i.IsNull());
    EXPECT_EQ(i.Value(), 0);
}

TEST(NullableHolders, NoJsonValueAtAllNamesTheClass)
{
    EXPECT_EQ(MessageOf([] { TNullableDecimal2().SetAsJSONValue(nullptr); }),
              QStringLiteral("TNullableDecimal2.SetAsJSONValue(nil)"));
}

TEST(NullableHolders, FilteredValueTreatsTheNullValueAsNoValue)
{
    TNullableInteger i;
    i.SetFilteredValue(0);
    EXPECT_TRUE(i.IsNull());
    i.SetFilteredValue(1);
    EXPECT_FALSE(i.IsNull());
    EXPECT_EQ(i.Value(), 1);

    TNullableString s;
    s.SetFilteredValue(QString());
    EXPECT_TRUE(s.IsNull());
    s.SetFilteredValue(QStringLiteral("a"));
    EXPECT_EQ(s.ToJSON(), QStringLiteral("\"a\""));

    TNullableBoolean b;
    b.SetFilteredValue(false);
    EXPECT_TRUE(b.IsNull());
    b.SetFilteredValue(true);
    EXPECT_EQ(b.ToJSON(), QStringLiteral("true"));

    // SetValue keeps even the null value as a value
    TNullableString empty;
    empty.SetValue(QString());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(empty.ToJSON(), QStringLiteral("\"\""));
}

TEST(NullableHolders, GenericReads)
{
    EXPECT_EQ(read<TNullableString>("12.50").Value(), QStringLiteral("12.50"));
    EXPECT_EQ(read<TNullableString>("true").Value(), QStringLiteral("true"));
    EXPECT_EQ(read<TNullableString>("\"x\"").Value(), QStringLiteral("x"));
    EXPECT_EQ(read<TNullableInteger>("\"42\"").Value(), 42);
    EXPECT_EQ(read<TNullableInteger>("-9223372036854775808").Value(), INT64_MIN);
    EXPECT_EQ(read<TNullableBoolean>("1").Value(), true);
    EXPECT_EQ(read<TNullableBoolean>("\"False\"").Value(), false);

    EXPECT_EQ(MessageOf([] { read<TNullableString>("{}"); }),
              QStringLiteral("Conversion from TJSONObject to string is not supported"));
    EXPECT_EQ(MessageOf([] { read<TNullableInteger>("[1]"); }),
              QStringLiteral("Conversion from TJSONArray to Int64 is not supported"));
    EXPECT_EQ(MessageOf([] { read<TNullableInteger>("4.5"); }), QStringLiteral("'4.5' is not a valid integer value"));
    EXPECT_EQ(MessageOf([] { read<TNullableInteger>("9223372036854775808"); }),
              QStringLiteral("'9223372036854775808' is not a valid integer value"));
}

TEST(NullableHolders, FailedReadKeepsThePreviousState)
{
    TNullableDecimal2 d(Currency::fromRaw(123400));
    EXPECT_THROW(d.SetAsJSONValue(Json("\"1\"")), EConvertError);
    EXPECT_EQ(d.Value(), Currency::fromRaw(123400));
    TNullableDateTime t;
    EXPECT_THROW(t.SetAsJSONValue(Json("\"2024133\"")), EConvertError);
    EXPECT_TRUE(t.IsNull());
}

TEST(NullableDecimal, WritesIntegerCountsRoundedHalfToEven)
{
    struct Case
    {
        int64_t raw;
        int factor;
        const char* json;
    } cases[] = {
        {123400, 100, "1234"},  {10050, 100, "100"},  {10150, 100, "102"},  {-10150, 100, "-102"},
        {-10050, 100, "-100"},  {12345, 1000, "1234"}, {12355, 1000, "1236"}, {12345, 10000, "12345"},
        {0, 100, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::unique_ptr<TNullableDecimal> d;
        if (c.factor == 100)
            d = std::make_unique<TNullableDecimal2>(Currency::fromRaw(c.raw));
        else if (c.factor == 1000)
            d = std::make_unique<TNullableDecimal3>(Currency::fromRaw(c.raw));
        else
            d = std::make_unique<TNullableDecimal4>(Currency::fromRaw(c.raw));
        EXPECT_EQ(d->ToJSON(), QString::fromLatin1(c.json));
    }
}

TEST(NullableDecimal, ReadsIntegerNumbersOnly)
{
    EXPECT_EQ(read<TNullableDecimal2>("1234").Value(), Currency::fromRaw(123400));
    EXPECT_EQ(read<TNullableDecimal3>("-1").Value(), Currency::fromRaw(-10));
    EXPECT_EQ(MessageOf([] { read<TNullableDecimal2>("12.5"); }), QStringLiteral("'12.5' is not a valid integer value"));
    EXPECT_EQ(MessageOf([] { read<TNullableDecimal2>("\"12\""); }), QStringLiteral("Valore Decimal non valido (\"12\")!"));
    EXPECT_EQ(MessageOf([] { read<TNullableDecimal2>("true"); }), QStringLiteral("Valore Decimal non valido (true)!"));
    // a count that no amount can hold is refused, not wrapped around
    EXPECT_THROW(read<TNullableDecimal2>("9223372036854775807"), EConvertError);
}

TEST(NullableFloatDecimal, RoundsToTheFactorOnTheNumbersDigits)
{
    EXPECT_EQ(TNullableFloatDecimal2(Currency::fromRaw(123450)).ToJSON(), QStringLiteral("12.34"));
    EXPECT_EQ(TNullableFloatDecimal2(Currency::fromRaw(123550)).ToJSON(), QStringLiteral("12.36"));
    EXPECT_EQ(TNullableFloatDecimal2(Currency::fromRaw(70000)).ToJSON(), QStringLiteral("7"));
    EXPECT_EQ(TNullableFloatDecimal2(Currency::fromRaw(-5)).ToJSON(), QStringLiteral("0"));
    EXPECT_EQ(TNullableFloatDecimal2(Currency::fromRaw(-15000)).ToJSON(), QStringLiteral("-1.5"));

    struct Case
    {
        const char* json;
        int64_t raw;
    } cases[] = {{"12.345", 123400}, {"12.355", 123600}, {"7", 70000},     {"1.005", 10000},
                 {"1e1", 100000},    {"-0.125", -1200},  {"1.0051", 10100}, {"125E-3", 1200}};
    for (const Case& c : cases)
        EXPECT_EQ(read<TNullableFloatDecimal2>(c.json).Value(), Currency::fromRaw(c.raw)) << c.json;
    EXPECT_EQ(MessageOf([] { read<TNullableFloatDecimal2>("\"7\""); }),
              QStringLiteral("Valore FloatDecimal non valido (\"7\")!"));
}

TEST(NullableDouble, WritesGeneralFormAndReadsAnyNumber)
{
    EXPECT_EQ(TNullableDouble(12.5).ToJSON(), QStringLiteral("12.5"));
    EXPECT_EQ(TNullableDouble(1.0 / 3).ToJSON(), QStringLiteral("0.333333333333333"));
    EXPECT_DOUBLE_EQ(read<TNullableDouble>("1.5e3").Value(), 1500);
    EXPECT_EQ(MessageOf([] { read<TNullableDouble>("\"1\""); }), QStringLiteral("Valore Double non valido (\"1\")!"));
}

TEST(NullableDecimal6, IntegerMillionthsRoundedHalfToEven)
{
    EXPECT_EQ(TNullableDecimal6(0.0000025).ToJSON(), QStringLiteral("2"));
    EXPECT_EQ(TNullableDecimal6(0.0000035).ToJSON(), QStringLiteral("4"));
    EXPECT_EQ(TNullableDecimal6(12.5).ToJSON(), QStringLiteral("12500000"));
    EXPECT_DOUBLE_EQ(read<TNullableDecimal6>("2500000").Value(), 2.5);
    EXPECT_EQ(MessageOf([] { read<TNullableDecimal6>("2.5"); }), QStringLiteral("'2.5' is not a valid integer value"));
    EXPECT_EQ(MessageOf([] { read<TNullableDecimal6>("\"2\""); }), QStringLiteral("Valore Decimal non valido (\"2\")!"));
}

TEST(NullableBooleans, BooleanAndIntegerForms)
{
    EXPECT_EQ(TNullableBoolean(true).ToJSON(), QStringLiteral("true"));
    EXPECT_EQ(TNullableIntBoolean(true).ToJSON(), QStringLiteral("1"));
    EXPECT_EQ(TNullableIntBoolean(false).ToJSON(), QStringLiteral("0"));
    EXPECT_TRUE(read<TNullableIntBoolean>("2").Value());
    EXPECT_FALSE(read<TNullableIntBoolean>("0").Value());
    EXPECT_EQ(MessageOf([] { read<TNullableIntBoolean>("true"); }), QStringLiteral("Valore IntBoolean non valido (true)!"));
    EXPECT_EQ(MessageOf([] { read<TNullableIntBoolean>("4294967296"); }),
              QStringLiteral("'4294967296' is not a valid integer value"));
}

TEST(NullableDateTime, CompactForms)
{
    const TDateTime moment = EncodeDate(2024, 1, 31) + EncodeTime(14, 30, 5);
    EXPECT_EQ(TNullableDateTime(moment).ToJSON(), QStringLiteral("\"20240131143005\""));
    EXPECT_EQ(TNullableDate(moment).ToJSON(), QStringLiteral("\"20240131\""));
    EXPECT_EQ(TNullableISODate(moment).ToJSON(), QStringLiteral("\"2024-01-31\""));

    EXPECT_DOUBLE_EQ(read<TNullableDateTime>("\"20240131143005\"").Value(), moment);
    EXPECT_DOUBLE_EQ(read<TNullableDateTime>("\"20240131\"").Value(), EncodeDate(2024, 1, 31));
    EXPECT_TRUE(read<TNullableDateTime>("\"\"").IsNull());
    EXPECT_DOUBLE_EQ(read<TNullableDate>("\"20240131235959\"").Value(), EncodeDate(2024, 1, 31));
    EXPECT_TRUE(read<TNullableDate>("\"\"").IsNull());
    EXPECT_DOUBLE_EQ(read<TNullableISODate>("\"2024-01-31T10:00:00Z\"").Value(), EncodeDate(2024, 1, 31));
    EXPECT_DOUBLE_EQ(read<TNullableISODate>("\"2024/01/31\"").Value(), EncodeDate(2024, 1, 31));
    EXPECT_TRUE(read<TNullableISODate>("\"\"").IsNull());
}

// Before 30/12/1899 the day counts down and the time fraction still counts away from zero.
TEST(NullableDateTime, TimesBeforeTheEpochReadAndWriteBack)
{
    EXPECT_DOUBLE_EQ(read<TNullableDateTime>("\"18991229060000\"").Value(), -1.25);
    for (const char* text : {"\"18991229060000\"", "\"18990101120000\"", "\"00240131143005\"",
                             "\"00010101000001\"", "\"18991230180000\""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(read<TNullableDateTime>(text).ToJSON(), QString::fromLatin1(text));
    }
}

TEST(NullableDateTime, RefusedTexts)
{
    struct Case
    {
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {[] { read<TNullableDateTime>("\"2024013\""); }, "Valore data/ora non valido (2024013)!"},
        {[] { read<TNullableDateTime>("\"20241301\""); }, "Valore data/ora non valido (20241301)!"},
        {[] { read<TNullableDateTime>("\"20240131250000\""); }, "Valore data/ora non valido (20240131250000)!"},
        {[] { read<TNullableDateTime>("\"2024ab01\""); }, "'ab' is not a valid integer value"},
        {[] { read<TNullableDateTime>("20240131"); }, "Valore data/ora non valido (20240131)!"},
        {[] { read<TNullableDate>("\"202401311\""); }, "Valore data non valido (202401311)!"},
        {[] { read<TNullableDate>("\"20240230\""); }, "Valore data non valido (20240230)!"},
        {[] { read<TNullableDate>("1"); }, "Valore data non valido (1)!"},
        {[] { read<TNullableISODate>("\"2024-1-31\""); }, "Valore data non valido (2024-1-31)!"},
        {[] { read<TNullableISODate>("\"2024-02-30\""); }, "Valore data non valido (2024-02-30)!"},
        {[] { read<TNullableISODate>("{}"); }, "Valore data non valido ({})!"},
        {[] { read<TNullableISODateTime>("\"\""); }, "Invalid date string: "},
        {[] { read<TNullableISODateTime>("\"2024-01-31T25:00:00Z\""); }, "Invalid date string: 2024-01-31T25:00:00Z"},
        {[] { read<TNullableISODateTime>("false"); }, "Valore data non valido (false)!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageOf(c.read), QString::fromLatin1(c.message));
}

class NullableISODateTime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        m_oldTz = old ? QByteArray(old) : QByteArray();
        m_hadTz = old != nullptr;
        setenv("TZ", "Europe/Rome", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_oldTz.constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_oldTz;
    bool m_hadTz = false;
};

TEST_F(NullableISODateTime, WritesUtcWithMillisecondsAndZ)
{
    EXPECT_EQ(TNullableISODateTime(EncodeDate(2024, 1, 31) + EncodeTime(15, 30, 5)).ToJSON(),
              QStringLiteral("\"2024-01-31T14:30:05.000Z\""));
    EXPECT_EQ(TNullableISODateTime(EncodeDate(2024, 7, 1) + EncodeTime(0, 15, 0, 250)).ToJSON(),
              QStringLiteral("\"2024-06-30T22:15:00.250Z\""));
}

TEST_F(NullableISODateTime, ReadsIntoLocalTime)
{
    const TDateTime expected = EncodeDate(2024, 1, 31) + EncodeTime(15, 30, 5, 123);
    for (const char* text : {"\"2024-01-31T14:30:05.123Z\"", "\"2024-01-31T15:30:05.123+01:00\"",
                             "\"2024-01-31T09:30:05.123-0500\"", "\"2024-01-31T14:30:05.123\""}) {
        SCOPED_TRACE(text);
        EXPECT_NEAR(read<TNullableISODateTime>(text).Value(), expected, 1e-9);
    }
    EXPECT_DOUBLE_EQ(read<TNullableISODateTime>("\"2024-07-01\"").Value(), EncodeDate(2024, 7, 1) + EncodeTime(2, 0, 0));
}

TEST(NullableBase64String, CarriesUtf8TextAsBase64)
{
    TNullableBase64String s;
    s.SetUnencodedValue(QString());
    EXPECT_FALSE(s.IsNull());
    EXPECT_EQ(s.ToJSON(), QStringLiteral("\"\""));
    s.SetUnencodedValue(QString::fromUtf16(u"caff\u00E8"));
    EXPECT_EQ(s.Value(), QStringLiteral("Y2FmZsOo"));
    EXPECT_EQ(s.UnencodedValue(), QString::fromUtf16(u"caff\u00E8"));
}

TEST(NullableBase64String, AnsiFileSurvivesLoadAndSave)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.txt"), out = dir.filePath("out.txt");
    const QByteArray bytes("riga 1\r\nperch\xE9 \x80 10\r\n");
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    TNullableBase64String s;
    s.LoadFromFile(in);
    EXPECT_EQ(s.UnencodedValue(), QString::fromUtf16(u"riga 1\r\nperch\u00E9 \u20AC 10\r\n"));
    EXPECT_EQ(s.Value(), QString::fromLatin1(Base64EncodeStr(s.UnencodedValue())));
    s.SaveToFile(out);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    EXPECT_THROW(s.LoadFromFile(dir.filePath("missing.txt")), Exception);
}

TEST(NullableEncryptedString, ScrambledThenBase64)
{
    const QString clear = QString::fromUtf16(u"Password \u20AC1");
    TNullableEncryptedString s;
    s.SetUnencryptedValue(clear);
    const QByteArray ansi = EncodeCodePage(clear, CodePage::Windows1252);
    EXPECT_EQ(s.Value(),
              QString::fromLatin1(Base64EncodeBytes(ScrambleStr(ansi, TNullableEncryptedString::KeyByte(), true))));
    EXPECT_NE(s.Value(), QString::fromLatin1(Base64EncodeBytes(ansi)));
    EXPECT_EQ(s.UnencryptedValue(), clear);
    EXPECT_EQ(s.ToJSON(), u'"' + s.Value() + u'"');

    TNullableEncryptedString fromPeer;
    fromPeer.SetAsJSONValue(JsonValue::string(s.Value()));
    EXPECT_EQ(fromPeer.UnencryptedValue(), clear);
}

TEST(NullableHolders, Variants)
{
    TNullableDecimal2 d;
    d.SetAsVariant(Variant(Currency::fromRaw(12345)));
    EXPECT_EQ(d.GetAsVariant(), Variant(Currency::fromRaw(12345)));
    d.SetAsVariant(Variant::null());
    EXPECT_TRUE(d.IsNull());

    TNullableDateTime t;
    t.SetAsVariant(Variant(45322.5));
    EXPECT_EQ(t.GetAsVariant(), Variant::fromDateTime(45322.5));

    TNullableInteger i;
    i.SetAsVariant(Variant(QStringLiteral("17")));
    EXPECT_EQ(i.Value(), 17);
    EXPECT_THROW(i.SetAsVariant(Variant(QStringLiteral("x"))), EConvertError);
    EXPECT_EQ(i.Value(), 17);
}

TEST(NullableFloatDecimal, NumbersBeyondAnyAmountAreRefused)
{
    EXPECT_EQ(MessageOf([] { read<TNullableFloatDecimal2>("1e300"); }),
              QStringLiteral("Valore fuori dall'intervallo consentito (1e300)"));
    EXPECT_EQ(read<TNullableFloatDecimal2>("1e-300").Value(), Currency());
    EXPECT_EQ(read<TNullableFloatDecimal2>("1e-9999999").Value(), Currency());
}
