#include "common/text/rounding.h"
#include "common/core/errors.h"
#include "support/printers.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace variz;

namespace {

Currency cur(double units)
{
    return Currency::fromRaw(std::llround(units * 10000));
}

} // namespace

TEST(RoundValue, TableOfCases)
{
    const struct { double value; int decimals; int mode; double expected; } cases[] = {
        {2.345, 2, 0, 2.35},
        {-2.345, 2, 0, -2.35},
        {2.345, 2, 1, 2.34},
        {-2.345, 2, 1, -2.34},
        {2.341, 2, 2, 2.35},
        {-2.341, 2, 2, -2.35},
        {1.2349999, 2, 0, 1.24},   // pre-rounded to 1.23500 first
        {1.2349999, 2, 1, 1.23},
        {1.24, 2, 1, 1.24},
        {1.24, 2, 2, 1.24},
        {1.24, 2, 0, 1.24},
        {2.344, 2, 0, 2.34},
        {2.3449999, 2, 0, 2.35},   // 2.34500 after the pre-rounding
        {2.3400001, 2, 2, 2.34},   // the excess vanishes in the pre-rounding
        {2.34001, 2, 2, 2.35},
        {2.5, 0, 0, 3},
        {-2.5, 0, 0, -3},
        {2.5, 0, 1, 2},
        {2.1, 0, 2, 3},
        {2.1, 0, 7, 3},            // a mode above 2 acts as 2
        {0.0001, 2, 2, 0.01},
        {0, 2, 2, 0},
        {1.005, 2, 0, 1.01},       // the binary 1.00499999... is pre-rounded to 1.00500
        {1234567.125, 2, 0, 1234567.13},
        {155, -1, 0, 160},
        {154.9, -1, 1, 150},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundValue(c.value, c.decimals, c.mode), c.expected)
            << c.value << " d=" << c.decimals << " mode=" << c.mode;
}

TEST(RoundCurrency, TableOfCases)
{
    const struct { double value; int mode; double expected; } cases[] = {
        {10.005, 0, 10.01},
        {10.005, 1, 10.00},
        {10.005, 2, 10.01},
        {10.0049, 0, 10.00},
        {10.0001, 2, 10.01},
        {10.0001, 1, 10.00},
        {-10.005, 0, -10.01},
        {-10.005, 1, -10.00},
        {-10.0001, 2, -10.01},
        {10.01, 2, 10.01},
        {0, 2, 0},
        {0.005, 0, 0.01},
        {-0.0049, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundCurrency(cur(c.value), c.mode), cur(c.expected)) << c.value << " mode " << c.mode;
}

TEST(RoundCurrency, DecimalsComeFromTheSettings)
{
    TFormatSettings fs = TFormatSettings::Italian();
    fs.CurrencyDecimals = 0;
    EXPECT_EQ(RoundCurrency(cur(10.5), 0, fs), cur(11));
    EXPECT_EQ(RoundCurrency(cur(10.4), 2, fs), cur(11));
    fs.CurrencyDecimals = 3;
    EXPECT_EQ(RoundCurrency(cur(10.0005), 0, fs), cur(10.001));
    EXPECT_EQ(RoundCurrencyTo(cur(1234.5678), 4, 2), cur(1234.5678));
    EXPECT_EQ(RoundCurrencyTo(cur(1234.5678), 1, 1), cur(1234.5));
    EXPECT_EQ(RoundCurrencyTo(cur(1250), -2, 0), cur(1300));
    EXPECT_EQ(RoundCurrencyTo(cur(-1250), -2, 0), cur(-1300));
    EXPECT_THROW(RoundCurrencyTo(cur(1), -11, 0), EConvertError);
    // Pre-rounding to three decimals for 0 decimals: 1.0004 is 1.000, so "up" leaves 1.
    EXPECT_EQ(RoundCurrencyTo(cur(1.0004), 0, 2), cur(1));
    EXPECT_EQ(RoundCurrencyTo(cur(1.0005), 0, 2), cur(1)); // tie to even: 1.000
    EXPECT_EQ(RoundCurrencyTo(cur(1.0015), 0, 2), cur(2)); // tie to even: 1.002
}

TEST(RoundCurrency, ExtremesStayExactOrRaise)
{
    EXPECT_EQ(RoundCurrency(Currency::fromRaw(INT64_MAX), 1), Currency::fromRaw(9223372036854775800));
    EXPECT_THROW(RoundCurrency(Currency::fromRaw(INT64_MAX), 2), EConvertError);
    EXPECT_EQ(RoundCurrency(Currency::fromRaw(INT64_MIN), 1), Currency::fromRaw(INT64_MIN + 8));
}

// The exact computation on the ten-thousandths must give what RoundValue gives on the
// amount's double form, for every mode and for the decimals that amounts use.
TEST(RoundCurrency, AgreesWithRoundValue)
{
    QRandomGenerator rng(2345);
    for (int n = 0; n < 200000; ++n) {
        const int64_t raw = n < 100000 ? n - 50000 : int64_t(rng.bounded(2000000000)) - 1000000000;
        const Currency c = Currency::fromRaw(raw);
        for (int decimals : {1, 2, 3}) {
            for (int mode : {0, 1, 2}) {
                const double viaDouble = RoundValue(c.toDouble(), decimals, mode);
                ASSERT_EQ(RoundCurrencyTo(c, decimals, mode), Currency::fromDouble(viaDouble))
                    << raw << " d=" << decimals << " mode=" << mode;
            }
        }
    }
}

TEST(RoundDecimals, TableOfCases)
{
    const struct { double value; int power; double expected; } cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {2.4, 0, 2},
        {-2.4, 0, -2},
        {1.005, -2, 1.00},   // binary 1.005 lies just below: no decimal pre-rounding here
        {1.015, -2, 1.01},
        {1.2345, -3, 1.235},
        {1250, 2, 1300},
        {-1250, 2, -1300},
        {1249, 2, 1200},
        {0, -2, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundDecimals(c.value, c.power), c.expected) << c.value << " p=" << c.power;
}

TEST(RoundPrice, TableOfCases)
{
    const struct { double price; int rule; double expected; } cases[] = {
        {1.23, 1, 1.25}, {1.23, 2, 1.20}, {1.25, 1, 1.25}, {1.25, 2, 1.25}, {1.26, 1, 1.30},
        {1.27, 2, 1.25}, {1.96, 1, 2.00}, {1.96, 3, 2.00}, {1.91, 3, 2.00}, {1.90, 3, 1.90},
        {1.10, 1, 1.10}, {1.10, 3, 1.10}, {1.23, 3, 1.30}, {1.29, 4, 1.20}, {1.96, 4, 1.90},
        {1.20, 5, 1.50}, {1.50, 5, 1.50}, {1.51, 5, 2.00}, {1.01, 5, 1.50},
        {1.49, 6, 1.00}, {1.50, 6, 1.50}, {1.99, 6, 1.50}, {1.01, 6, 1.00},
        {1.01, 7, 2.00}, {1.99, 8, 1.00}, {1.99, 0, 1.99}, {1.99, 9, 1.99}, {1.99, -1, 1.99},
        {1.2301, 1, 1.25}, {1.2501, 2, 1.25}, {1.2549, 1, 1.30},
        // Negative prices are rounded on their magnitude: "per eccesso" moves away from zero.
        {-1.23, 1, -1.25}, {-1.23, 2, -1.20}, {-1.96, 3, -2.00}, {-1.01, 7, -2.00},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundPrice(cur(c.price), c.rule), cur(c.expected)) << c.price << " rule " << c.rule;
}

TEST(RoundPrice, WholePricesAreNeverChanged)
{
    for (int rule = -1; rule <= 9; ++rule) {
        EXPECT_EQ(RoundPrice(cur(3), rule), cur(3)) << rule;
        EXPECT_EQ(RoundPrice(cur(0), rule), cur(0)) << rule;
        EXPECT_EQ(RoundPrice(cur(-3), rule), cur(-3)) << rule;
    }
}

TEST(Lire, ConversionAtTheFixedRate)
{
    const struct { double in; double out; bool toEuro; } cases[] = {
        {1936.27, 1.00, true},
        {100000, 51.65, true},
        {1000, 0.52, true},
        {-100000, -51.65, true},
        {0, 0, true},
        {1.00, 1936, false},
        {51.65, 100008, false},
        {0.01, 19, false},
        {-1.00, -1936, false},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.toEuro ? LireToEuro(c.in) : EuroToLire(c.in), c.out) << c.in;
}
