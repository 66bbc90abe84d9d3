#include "common/core/currency.h"
#include "common/core/errors.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using variz::Currency;

namespace {

Currency C(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

} // namespace

TEST(Currency, ParseIsExactAndRoundsTheFifthDecimalHalfAwayFromZero)
{
    struct Case { const char* text; QChar sep; std::optional<int64_t> raw; };
    const Case cases[] = {
        {"0.1", u'.', 1000},
        {"1234.5678", u'.', 12345678},
        {"-0.0001", u'.', -1},
        {"  +12  ", u'.', 120000},
        {"1,25", u',', 12500},
        {".5", u'.', 5000},
        {"7.", u'.', 70000},
        {"0.00005", u'.', 1},
        {"-0.00005", u'.', -1},
        {"0.000049999", u'.', 0},
        {"2.99995", u'.', 30000},
        {"922337203685477.5807", u'.', INT64_MAX},
        {"922337203685477.5808", u'.', std::nullopt},
        {"-922337203685477.5808", u'.', INT64_MIN},
        {"1.5", u',', std::nullopt},
        {"1.000,5", u',', std::nullopt},
        {"1e3", u'.', std::nullopt},
        {"", u'.', std::nullopt},
        {"-", u'.', std::nullopt},
        {".", u'.', std::nullopt},
        {"12a", u'.', std::nullopt},
    };
    for (const Case& c : cases) {
        const auto v = Currency::parse(QString::fromLatin1(c.text), c.sep);
        ASSERT_EQ(v.has_value(), c.raw.has_value()) << c.text;
        if (v) {
            EXPECT_EQ(v->raw(), *c.raw) << c.text;
        }
    }
}

TEST(Currency, ToStringIsTheShortestFormWithAtMostFourDecimals)
{
    EXPECT_EQ(C("1234.5").toString(), "1234.5");
    EXPECT_EQ(C("1234.5").toString(u','), "1234,5");
    EXPECT_EQ(C("12").toString(), "12");
    EXPECT_EQ(C("-0.0001").toString(), "-0.0001");
    EXPECT_EQ(C("0.05").toString(), "0.05");
    EXPECT_EQ(Currency().toString(), "0");
    EXPECT_EQ(Currency::fromRaw(INT64_MIN).toString(), "-922337203685477.5808");
}

TEST(Currency, AdditionIsExactWhereDoublesDrift)
{
    Currency sum;
    for (int i = 0; i < 10; ++i)
        sum += C("0.1");
    EXPECT_EQ(sum, Currency::fromUnits(1));
    EXPECT_EQ(C("0.1") + C("0.2"), C("0.3"));
}

TEST(Currency, MultiplicationAndDivisionRoundHalvesAwayFromZero)
{
    // 0.0001 * 0.5 is exactly half a unit of the last place.
    EXPECT_EQ((C("0.0001") * C("0.5")).raw(), 1);
    EXPECT_EQ((C("-0.0001") * C("0.5")).raw(), -1);
    EXPECT_EQ((C("0.0001") * C("0.4999")).raw(), 0);
    EXPECT_EQ(C("19.99") * C("3"), C("59.97"));
    EXPECT_EQ(C("1") / 3, C("0.3333"));
    EXPECT_EQ(C("2") / 3, C("0.6667"));
    EXPECT_EQ(C("-2") / 3, C("-0.6667"));
    EXPECT_EQ((C("0.0005") / 10).raw(), 1);   // 0.00005 -> up
    EXPECT_EQ((C("-0.0005") / 10).raw(), -1); // -0.00005 -> away from zero
    EXPECT_EQ((C("0.0005") / -10).raw(), -1);
    EXPECT_EQ(C("10") / C("4"), C("2.5"));
    EXPECT_EQ(C("1") / C("-3"), C("-0.3333"));
    EXPECT_THROW(C("1") / 0, variz::EConvertError);
    EXPECT_THROW(C("1") / Currency(), variz::EConvertError);
    EXPECT_THROW(Currency::fromUnits(900000000000000) * C("100"), variz::EConvertError);
}

TEST(Currency, DoublesAreTakenAtTheirDecimalValue)
{
    // 1.00005 and 2.675 are stored slightly below their decimal value; the written value rounds.
    EXPECT_EQ(Currency::fromDouble(1.00005).raw(), 10001);
    EXPECT_EQ(Currency::fromDouble(-1.00005).raw(), -10001);
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).raw(), 3000);
    EXPECT_EQ(Currency::fromDouble(123456.789), C("123456.789"));
    EXPECT_EQ(Currency::fromDouble(1e-9).raw(), 0);
    EXPECT_THROW(Currency::fromDouble(1e300), variz::EConvertError);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()), variz::EConvertError);

    EXPECT_EQ(C("100").mulDouble(0.22), C("22"));
    EXPECT_EQ(C("10.05").mulDouble(0.5), C("5.025"));
    EXPECT_EQ(C("0.0001").mulDouble(0.5).raw(), 1);
    EXPECT_EQ(C("0.0001").mulDouble(-0.5).raw(), -1);
    EXPECT_EQ(C("3").mulDouble(1.0 / 3.0), C("1"));
    EXPECT_EQ(C("12.5").mulDouble(1e3), C("12500"));
    EXPECT_EQ(C("12.5").mulDouble(1e-30), Currency());
    EXPECT_THROW(C("1000000").mulDouble(1e20), variz::EConvertError);
}
