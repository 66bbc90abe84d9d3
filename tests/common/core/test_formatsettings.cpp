#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"

#include "support/printers.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace variz;

namespace {

const TFormatSettings& it()
{
    return TFormatSettings::Italian();
}

} // namespace

TEST(FormatSettings, ItalianConventions)
{
    const TFormatSettings& fs = it();
    EXPECT_EQ(fs.DecimalSeparator, u',');
    EXPECT_EQ(fs.ThousandSeparator, u'.');
    EXPECT_EQ(fs.ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(fs.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(fs.CurrencyString, "€");
    EXPECT_EQ(fs.CurrencyFormat, 3);
    EXPECT_EQ(fs.CurrencyDecimals, 2);
    ASSERT_EQ(fs.LongMonthNames.size(), 12);
    ASSERT_EQ(fs.ShortMonthNames.size(), 12);
    ASSERT_EQ(fs.LongDayNames.size(), 7);
    ASSERT_EQ(fs.ShortDayNames.size(), 7);
    EXPECT_EQ(fs.LongMonthNames.first(), "gennaio");
    EXPECT_EQ(fs.LongMonthNames.last(), "dicembre");
    EXPECT_EQ(fs.ShortMonthNames.first(), "gen");
    EXPECT_EQ(fs.ShortMonthNames.last(), "dic");
    EXPECT_EQ(fs.LongDayNames.first(), "domenica");
    EXPECT_EQ(fs.LongDayNames.last(), "sabato");
    EXPECT_EQ(fs.ShortDayNames.first(), "dom");
    EXPECT_EQ(fs.ShortDayNames.last(), "sab");
}

TEST(FormatDateTime, PatternLanguage)
{
    TFormatSettings dots = it();
    dots.DateSeparator = u'.';
    dots.TimeSeparator = u'.';
    // Saturday 7 March 2026, 14:05:09.045
    const TDateTime v = EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9, 45);
    struct Case { const char* pattern; const char* expected; const TFormatSettings* fs; };
    const Case cases[] = {
        {"dd/mm/yyyy", "07/03/2026", &it()},
        {"d/m/yy", "7/3/26", &it()},
        {"ddd d mmm", "sab 7 mar", &it()},
        {"dddd d mmmm yyyy", "sabato 7 marzo 2026", &it()},
        {"ddddd", "07/03/2026", &it()},
        {"dddddd", "sabato 7 marzo 2026", &it()},
        {"hh:nn:ss.zzz", "14:05:09.045", &it()},
        {"h:n:s z", "14:5:9 45", &it()},
        {"hh:mm", "14:05", &it()},            // m after h is minutes
        {"hh:mm dd/mm", "14:05 07/03", &it()}, // but not after a day
        {"t", "14:05", &it()},
        {"tt", "14:05:09", &it()},
        {"c", "07/03/2026 14:05:09", &it()},
        {"h:nn am/pm", "2:05 pm", &it()},
        {"hh AM/PM", "02 PM", &it()},
        {"h a/p", "2 p", &it()},
        {"dd/mm/yyyy hh:nn", "07.03.2026 14.05", &dots},
        {"mm\"/\"dd\"/\"yyyy", "03/07/2026", &dots},
        {"'giorno' d", "giorno 7", &it()},
        {"yyyymmdd", "20260307", &it()},
        {"", "07/03/2026 14:05:09", &it()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), v, *c.fs), QString::fromUtf8(c.expected)) << c.pattern;

    EXPECT_EQ(FormatDateTime("c", EncodeDate(2026, 3, 7), it()), "07/03/2026");
    EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(0, 15, 0), it()), "12:15 am");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", -1.25, it()), "29/12/1899 06:00");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", 0, it()), "30/12/1899");
    // Seconds are never rounded up by dropped milliseconds...
    EXPECT_EQ(FormatDateTime("hh:nn:ss", EncodeTime(10, 0, 59, 999), it()), "10:00:59");
    // ...but a time that rounds to the next millisecond-day is the next day.
    EXPECT_EQ(FormatDateTime("dd/mm hh:nn:ss", EncodeDate(2024, 2, 28) + 86399999.7 / 86400000.0, it()),
              "29/02 00:00:00");
}

TEST(FormatFloat, DelphiPatterns)
{
    struct Case { const char* pattern; double value; const char* expected; };
    const Case cases[] = {
        {"0.00", 1234.5, "1234,50"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0", 999.5, "1.000"},
        {"#,##0.00", 0.005, "0,01"},
        {"#,##0.00", 2.675, "2,68"},
        {"#,##0.00", -2.675, "-2,68"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1,5"},
        {"0.0#", 1, "1,0"},
        {"0.0#", 1.25, "1,25"},
        {"#.##", 0.5, ",5"},
        {"000", 7, "007"},
        {"#", 0, ""},
        {"0", -0.4, "0"},
        {"0.00", -0.001, "0,00"},
        {"#,##0.00;(#,##0.00)", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00);\"zero\"", 0, "zero"},
        {"#,##0.00;;\"zero\"", -0.001, "zero"},
        {"#,##0.00;;\"zero\"", -5, "-5,00"},
        {"0.00 \"€\"", 3.5, "3,50 €"},
        {"\"Tot: \"0", 42, "Tot: 42"},
        {"0-00", 123, "1-23"},
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.00E+00", 0.00012345, "1,23E-04"},
        {"0.0E-0", 12345, "1,2E4"},
        {"00.00E+00", 1234.5, "12,35E+02"},
        {"0.0E+00", 9.99, "1,0E+01"},
        {"0.00E+00", 0, "0,00E+00"},
        {"", 1234.5, "1234,5"},
        {"0", 1e20, "1E20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value, it()), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
}

TEST(FloatToStrF, FormatsAndSettings)
{
    TFormatSettings fs = it();
    struct Case { double value; FloatFormat f; int precision, digits; const char* expected; };
    const Case cases[] = {
        {1234.5, FloatFormat::General, 15, 0, "1234,5"},
        {0.000001, FloatFormat::General, 15, 0, "1E-6"},
        {0.00001, FloatFormat::General, 15, 0, "0,00001"},
        {1.5e20, FloatFormat::General, 15, 0, "1,5E20"},
        {123456789012345.0, FloatFormat::General, 15, 0, "123456789012345"},
        {1234567890123456.0, FloatFormat::General, 15, 0, "1,23456789012346E15"},
        {0.1 + 0.2, FloatFormat::General, 15, 0, "0,3"},
        {1.0 / 3.0, FloatFormat::General, 15, 0, "0,333333333333333"},
        {1234.5, FloatFormat::Exponent, 4, 2, "1,235E+03"},
        {-0.00012, FloatFormat::Exponent, 3, 0, "-1,20E-4"},
        {1234.5, FloatFormat::Fixed, 15, 2, "1234,50"},
        {123.456, FloatFormat::Fixed, 4, 2, "123,50"},
        {-0.004, FloatFormat::Fixed, 15, 2, "0,00"},
        {1234567.125, FloatFormat::Number, 15, 2, "1.234.567,13"},
        {-1234.5, FloatFormat::Number, 15, 0, "-1.235"},
        {1234.5, FloatFormat::Currency, 15, 2, "1.234,50 €"},
        {-1234.5, FloatFormat::Currency, 15, 2, "-1.234,50 €"},
        {std::nan(""), FloatFormat::Fixed, 15, 2, "NAN"},
        {-INFINITY, FloatFormat::General, 15, 2, "-INF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.f, c.precision, c.digits, fs), QString::fromUtf8(c.expected)) << c.value;

    fs.CurrencyFormat = 0;
    fs.NegCurrFormat = 0;
    EXPECT_EQ(FloatToStrF(5, FloatFormat::Currency, 15, 2, fs), "€5,00");
    EXPECT_EQ(FloatToStrF(-5, FloatFormat::Currency, 15, 2, fs), "(€5,00)");
    EXPECT_EQ(FloatToStr(1234.5, it()), "1234,5");
    EXPECT_EQ(CurrToStr(*Currency::parse(u"-1234.5"), it()), "-1234,5");
    EXPECT_EQ(CurrToStrF(*Currency::parse(u"1234567.125"), FloatFormat::Currency, 2, it()), "1.234.567,13 €");
    EXPECT_EQ(CurrToStrF(*Currency::parse(u"922337203685477.5807"), FloatFormat::Fixed, 4, it()),
              "922337203685477,5807");
}

TEST(StrToFloat, ItalianSettingsAcceptThousandsOnlyInWholeGroups)
{
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"1,5", 1.5},
        {"  -1,5  ", -1.5},
        {"1.234,5", 1234.5},
        {"1.234.567,89", 1234567.89},
        {"1.500", 1500},
        {"+12", 12},
        {",5", 0.5},
        {"1,5E3", 1500},
        {"1e-2", 0.01},
        {"1.5", std::nullopt},
        {"1.50", std::nullopt},
        {"12.34,5", std::nullopt},
        {"1234.567", std::nullopt},
        {".123", std::nullopt},
        {"1..234", std::nullopt},
        {"1.234.", std::nullopt},
        {"1,5,5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1,5 €", std::nullopt},
        {"1e", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        double v = -99;
        ASSERT_EQ(TryStrToFloat(QString::fromUtf8(c.text), v, it()), c.value.has_value()) << c.text;
        if (c.value)
            EXPECT_DOUBLE_EQ(v, *c.value) << c.text;
        else
            EXPECT_EQ(v, -99) << c.text;
    }
    EXPECT_THROW(StrToFloat("abc", it()), EConvertError);
    try {
        StrToFloat("1.5", it());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'1.5' non è un valore in virgola mobile valido");
    }
}

TEST(StrToCurr, ParsesExactlyWithTheSettings)
{
    Currency c;
    ASSERT_TRUE(TryStrToCurr("1.234,5678", c, it()));
    EXPECT_EQ(c.raw(), 12345678);
    ASSERT_TRUE(TryStrToCurr("-0,00005", c, it()));
    EXPECT_EQ(c.raw(), -1);
    ASSERT_TRUE(TryStrToCurr("1,5E2", c, it()));
    EXPECT_EQ(c, Currency::fromUnits(150));
    ASSERT_TRUE(TryStrToCurr("123456789012,3456", c, it()));
    EXPECT_EQ(c.raw(), 1234567890123456);
    EXPECT_FALSE(TryStrToCurr("1.5", c, it()));
    EXPECT_FALSE(TryStrToCurr("99999999999999999", c, it()));
    EXPECT_THROW(StrToCurr("x", it()), EConvertError);
}

TEST(StrToInt, DecimalAndHexWithRangeChecks)
{
    int v = 0;
    EXPECT_TRUE(TryStrToInt(" -42 ", v));
    EXPECT_EQ(v, -42);
    EXPECT_TRUE(TryStrToInt("$FF", v));
    EXPECT_EQ(v, 255);
    EXPECT_TRUE(TryStrToInt("0x10", v));
    EXPECT_EQ(v, 16);
    EXPECT_TRUE(TryStrToInt("2147483647", v));
    EXPECT_TRUE(TryStrToInt("-2147483648", v));
    EXPECT_EQ(v, INT_MIN);
    EXPECT_FALSE(TryStrToInt("2147483648", v));
    EXPECT_FALSE(TryStrToInt("1.000", v));
    EXPECT_FALSE(TryStrToInt("12a", v));
    EXPECT_FALSE(TryStrToInt("", v));
    EXPECT_FALSE(TryStrToInt("-", v));
    int64_t big = 0;
    EXPECT_TRUE(TryStrToInt64("-9223372036854775808", big));
    EXPECT_EQ(big, INT64_MIN);
    EXPECT_FALSE(TryStrToInt64("9223372036854775808", big));
    EXPECT_EQ(StrToIntDef("x", 7), 7);
    EXPECT_THROW(StrToInt("x"), EConvertError);
}

class StrToDateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramClock::setMachineClock([] { return QDateTime(QDate(2025, 7, 10), QTime(9, 0)); });
    }
    void TearDown() override { ProgramClock::setMachineClock({}); }
};

TEST_F(StrToDateTest, DatesTimesAndDateTimes)
{
    struct Case { const char* text; std::optional<QDateTime> value; };
    const Case cases[] = {
        {"07/03/2026", QDateTime(QDate(2026, 3, 7), QTime(0, 0))},
        {"7/3/2026", QDateTime(QDate(2026, 3, 7), QTime(0, 0))},
        {"7/3", QDateTime(QDate(2025, 3, 7), QTime(0, 0))},
        {"1/1/74", QDateTime(QDate(2074, 1, 1), QTime(0, 0))}, // within 50 years of 2025
        {"1/1/75", QDateTime(QDate(1975, 1, 1), QTime(0, 0))},
        {"1/1/0075", QDateTime(QDate(75, 1, 1), QTime(0, 0))},
        {"29/02/2024 23:59:58", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))},
        {"29/12/1899 06:00", QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {"14:05", QDateTime(QDate(1899, 12, 30), QTime(14, 5))},
        {"14:05:09,5", QDateTime(QDate(1899, 12, 30), QTime(14, 5, 9, 500))},
        {"2:05 pm", QDateTime(QDate(1899, 12, 30), QTime(14, 5))},
        {"12:00 am", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {"29/02/2023", std::nullopt},
        {"32/01/2024", std::nullopt},
        {"2024-01-01", std::nullopt},
        {"1/2/3/4", std::nullopt},
        {"24:00", std::nullopt},
        {"13:00 pm", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        TDateTime v = 0;
        ASSERT_EQ(TryStrToDateTime(QString::fromUtf8(c.text), v, it()), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_EQ(ToQDateTime(v), *c.value) << c.text;
        }
    }
    TDateTime v = 0;
    EXPECT_FALSE(TryStrToDate("14:05", v, it()));
    EXPECT_FALSE(TryStrToTime("07/03/2026", v, it()));
    TFormatSettings us = it();
    us.ShortDateFormat = "mm/dd/yyyy";
    ASSERT_TRUE(TryStrToDate("03/07/2026", v, us));
    EXPECT_EQ(ToQDate(v), QDate(2026, 3, 7));
}
