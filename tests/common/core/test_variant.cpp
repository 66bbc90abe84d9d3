#include "common/core/errors.h"
#include "common/core/variant.h"

#include "support/printers.h"

#include <gtest/gtest.h>
#include <functional>

using namespace variz;

namespace {

Currency C(const char16_t* text)
{
    return *Currency::parse(QStringView(text));
}

} // namespace

TEST(Variant, UnassignedAndNullAreDistinct)
{
    const Variant unassigned;
    const Variant null = Variant::null();
    EXPECT_EQ(unassigned.type(), Variant::Type::Unassigned);
    EXPECT_EQ(null.type(), Variant::Type::Null);
    EXPECT_TRUE(unassigned.isNullOrUnassigned());
    EXPECT_TRUE(null.isNullOrUnassigned());
    EXPECT_NE(unassigned, null);
    EXPECT_EQ(null, Variant::null());

    // Unassigned reads as zero, empty and false; null refuses everything but text.
    using Conv = std::function<void(const Variant&)>;
    struct Row { const char* name; Conv conv; };
    const Row rows[] = {
        {"toBool", [](const Variant& v) { EXPECT_FALSE(v.toBool()); }},
        {"toInt", [](const Variant& v) { EXPECT_EQ(v.toInt(), 0); }},
        {"toInt64", [](const Variant& v) { EXPECT_EQ(v.toInt64(), 0); }},
        {"toDouble", [](const Variant& v) { EXPECT_EQ(v.toDouble(), 0); }},
        {"toCurrency", [](const Variant& v) { EXPECT_EQ(v.toCurrency(), Currency()); }},
        {"toBytes", [](const Variant& v) { EXPECT_TRUE(v.toBytes().isEmpty()); }},
        {"toDateTime", [](const Variant& v) { EXPECT_EQ(v.toDateTime(), 0); }},
    };
    for (const Row& r : rows) {
        EXPECT_NO_THROW(r.conv(unassigned)) << r.name;
        EXPECT_THROW(r.conv(null), EConvertError) << r.name;
    }
    EXPECT_EQ(unassigned.toString(), "");
    EXPECT_EQ(null.toString(), "");
}

TEST(Variant, ConversionTable)
{
    struct Row
    {
        Variant v;
        Variant::Type type;
        const char* text;
        std::optional<int64_t> i;
        std::optional<double> d;
    };
    const Row rows[] = {
        {true, Variant::Type::Bool, "True", 1, 1.0},
        {false, Variant::Type::Bool, "False", 0, 0.0},
        {42, Variant::Type::Int, "42", 42, 42.0},
        {int64_t(1) << 40, Variant::Type::Int, "1099511627776", int64_t(1) << 40, 1099511627776.0},
        {2.5, Variant::Type::Double, "2.5", 3, 2.5},
        {-2.5, Variant::Type::Double, "-2.5", -3, -2.5},
        {0.1 + 0.2, Variant::Type::Double, "0.3", 0, 0.30000000000000004},
        {1e300, Variant::Type::Double, "1E300", std::nullopt, 1e300},
        {C(u"-12.345"), Variant::Type::Currency, "-12.345", -12, -12.345},
        {C(u"2.5"), Variant::Type::Currency, "2.5", 3, 2.5},
        {"12", Variant::Type::Text, "12", 12, 12.0},
        {"1.5", Variant::Type::Text, "1.5", 2, 1.5},
        {"1,5", Variant::Type::Text, "1,5", 2, 1.5},
        {"1.234,5", Variant::Type::Text, "1.234,5", 1235, 1234.5},
        {"abc", Variant::Type::Text, "abc", std::nullopt, std::nullopt},
        {"", Variant::Type::Text, "", std::nullopt, std::nullopt},
        {Variant::fromDateTime(EncodeDate(2026, 3, 7)), Variant::Type::DateTime, "07/03/2026", 46088, 46088.0},
        {Variant::fromDateTime(EncodeDate(2026, 3, 7) + 0.75), Variant::Type::DateTime, "07/03/2026 18:00:00",
         46089, 46088.75},
        {Variant::fromBytes("xy"), Variant::Type::Bytes, "xy", std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(r.v.type(), r.type);
        EXPECT_EQ(r.v.toString(), QString::fromUtf8(r.text));
        if (r.i)
            EXPECT_EQ(r.v.toInt64(), *r.i);
        else
            EXPECT_THROW(r.v.toInt64(), EConvertError);
        if (r.d)
            EXPECT_DOUBLE_EQ(r.v.toDouble(), *r.d);
        else
            EXPECT_THROW(r.v.toDouble(), EConvertError);
    }
}

TEST(Variant, CurrencyDateAndBoolConversions)
{
    EXPECT_EQ(Variant("1.234,5678").toCurrency().raw(), 12345678);
    EXPECT_EQ(Variant("0.00005").toCurrency().raw(), 1);
    EXPECT_EQ(Variant(0.1).toCurrency(), C(u"0.1"));
    EXPECT_EQ(Variant(7).toCurrency(), C(u"7"));
    EXPECT_THROW(Variant(int64_t(1) << 62).toCurrency(), EConvertError);
    EXPECT_THROW(Variant("x").toCurrency(), EConvertError);
    EXPECT_THROW(Variant(int64_t(1) << 40).toInt(), EConvertError);

    EXPECT_EQ(ToQDateTime(Variant("07/03/2026 14:05").toDateTime()), QDateTime(QDate(2026, 3, 7), QTime(14, 5)));
    EXPECT_EQ(ToQDateTime(Variant("2026-03-07T14:05:09").toDateTime()), QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)));
    EXPECT_THROW(Variant("31/02/2026").toDateTime(), EConvertError);
    EXPECT_THROW(Variant(true).toDateTime(), EConvertError);

    EXPECT_TRUE(Variant("TRUE").toBool());
    EXPECT_FALSE(Variant("false").toBool());
    EXPECT_TRUE(Variant("2").toBool());
    EXPECT_THROW(Variant("forse").toBool(), EConvertError);
    EXPECT_EQ(Variant("è").toBytes(), QByteArray("\xC3\xA8"));
}

TEST(Variant, EqualityNeedsTheSameTypeAndValue)
{
    EXPECT_EQ(Variant(1), Variant(int64_t(1)));
    EXPECT_NE(Variant(1), Variant(1.0));
    EXPECT_NE(Variant(1), Variant(true));
    EXPECT_NE(Variant("1"), Variant(1));
    EXPECT_EQ(Variant("a"), Variant(QStringLiteral("a")));
    EXPECT_NE(Variant::fromDateTime(1.0), Variant(1.0));
    EXPECT_EQ(Variant::fromBytes("a"), Variant::fromBytes("a"));
}
