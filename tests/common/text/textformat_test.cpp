#include "common/text/textformat.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(Padding, PadLeftAndPadRight)
{
    EXPECT_EQ(PadLeft(u"12345"_s, 3, u'0', true), u"345"_s);
    EXPECT_EQ(PadLeft(u"12345"_s, 3, u'0', false), u"12345"_s);
    EXPECT_EQ(PadLeft(u"42"_s, 5, u'0'), u"00042"_s);
    EXPECT_EQ(PadLeft(u"abc"_s, 3, u'0', true), u"abc"_s);
    EXPECT_EQ(PadLeft(u"abc"_s, -1, u'0', true), QString());
    EXPECT_EQ(PadRight(u"ABCDE"_s, 3, u' ', true), u"ABC"_s);
    EXPECT_EQ(PadRight(u"ABCDE"_s, 3, u' ', false), u"ABCDE"_s);
    EXPECT_EQ(PadRight(u"AB"_s, 4, u'*'), u"AB**"_s);
}

TEST(Padding, FixedWidthIsAlwaysExactlyWide)
{
    const struct { QString text; int width; bool left; QChar fill; QString expected; } cases[] = {
        {QString(), 4, true, u'0', u"0000"_s},
        {u"7"_s, 3, true, u'0', u"007"_s},
        {u"ab"_s, 4, false, u' ', u"ab  "_s},
        {u"abcdef"_s, 4, true, u'0', u"abcd"_s},
        {u"abcdef"_s, 4, false, u' ', u"abcd"_s},
        {u"abc"_s, 0, true, u' ', QString()},
        {u"abc"_s, -3, false, u' ', QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedWidth(c.text, c.width, c.left, c.fill), c.expected);
}

TEST(Padding, TruncateStrNeverExceedsLength)
{
    const struct { QString text; int length; bool ellipsis; QString expected; } cases[] = {
        {u"0123456789"_s, 8, true, u"01234..."_s},
        {u"0123456789"_s, 8, false, u"01234567"_s},
        {u"0123456789"_s, 10, true, u"0123456789"_s},
        {u"0123456789"_s, 3, true, u"..."_s},
        {u"0123456789"_s, 2, true, u"01"_s},   // no room for the dots
        {u"0123456789"_s, 0, true, QString()},
        {u"abc"_s, -1, false, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TruncateStr(c.text, c.length, c.ellipsis), c.expected) << c.length;
        EXPECT_LE(TruncateStr(c.text, c.length, c.ellipsis).size(), qMax(c.length, 0));
    }
}

TEST(FormatNumber, RightAlignedWithCurrencyDecimals)
{
    const TFormatSettings& it = TFormatSettings::Italian();
    EXPECT_EQ(FormatNumber(12.5, 8, false, false, it), u"   12,50"_s);
    EXPECT_EQ(FormatNumber(12.5, 8, true, false, it), u"   12,50"_s); // currency alone: no effect
    // width 8 + 7/3 = 10, with thousands separators.
    EXPECT_EQ(FormatNumber(1234567.5, 8, false, true, it), u"1.234.567,50"_s);
    EXPECT_EQ(FormatNumber(1234.5, 8, false, true, it), u"  1.234,50"_s);
    // + "€" + the blank of currency format 3: width 12.
    EXPECT_EQ(FormatNumber(1234.5, 8, true, true, it), u"  1.234,50 €"_s);
    EXPECT_EQ(FormatNumber(123456.789, 3, false, false, it), u"123456,79"_s); // never cut
    TFormatSettings zero = it;
    zero.CurrencyDecimals = 0;
    EXPECT_EQ(FormatNumber(12.5, 4, false, false, zero), u"  13"_s);
}

TEST(IsWholeAmount, JudgedOnTheAmountRoundedToCents)
{
    const struct { int64_t raw; bool whole; } cases[] = {
        {120000, true}, {0, true}, {120100, false}, {129950, true}, {129949, false},
        {-120000, true}, {-129950, true}, {-129949, false}, {INT64_MIN, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWholeAmount(Currency::fromRaw(c.raw)), c.whole) << c.raw;
}

TEST(FormatOre, HoursAndMinutesWithTheSign)
{
    const auto hm = [](int h, int m, int s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; };
    const struct { double value; bool showZero; QString expected; } cases[] = {
        {0, false, QString()},
        {0, true, u" 0.00"_s},
        {hm(7, 5), false, u" 7.05"_s},
        {hm(123, 30), false, u"123.30"_s},
        {hm(10, 0), false, u"10.00"_s},
        {hm(99, 59), false, u"99.59"_s},
        {hm(7, 59, 59), false, u" 7.59"_s},  // the seconds never turn into an hour
        {1.0, false, u"24.00"_s},
        {hm(0, 0, 30), false, u" 0.00"_s},
        {-hm(7, 5), false, u"-7.05"_s},
        {-hm(0, 30), false, u"-0.30"_s},
        {-hm(12, 0), false, u"-12.00"_s},
        {-hm(123, 30), false, u"-123.30"_s},
        {-hm(7, 59, 59), false, u"-7.59"_s},
        {-1.0, false, u"-24.00"_s},
        {-hm(0, 0, 30), false, u" 0.00"_s},   // under a minute: no sign on a zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatOre(c.value, c.showZero), c.expected) << c.value;
}
