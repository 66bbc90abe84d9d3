#include "common/text/sqlliterals.h"
#include "common/core/errors.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(QuoteWithChar, DoublesTheQuoteCharacterOnly)
{
    const struct { QString text; QChar quote; QString expected; } cases[] = {
        {u"O'Hara"_s, u'\'', u"'O''Hara'"_s},
        {u"L'Aquila"_s, u'\'', u"'L''Aquila'"_s},
        {QString(), u'\'', u"''"_s},
        {u"'"_s, u'\'', u"''''"_s},
        {u"a\"b'c"_s, u'"', u"\"a\"\"b'c\""_s},
        {u"back\\slash"_s, u'\'', u"'back\\slash'"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteWithChar(c.text, c.quote), c.expected) << c.text.toStdString();
}

TEST(SqlDateLiterals, MonthFirstWithLiteralSeparators)
{
    EXPECT_EQ(SQLDate(EncodeDate(2026, 3, 7)), u"'03/07/2026'"_s);
    EXPECT_EQ(SQLDate(EncodeDate(2025, 12, 1)), u"'12/01/2025'"_s);
    EXPECT_EQ(SQLTime(EncodeTime(14, 5, 9)), u"'14:05:09'"_s);
    EXPECT_EQ(SQLDateTime(EncodeDate(2026, 3, 7) + EncodeTime(14, 5, 9)), u"'03/07/2026 14:05:09'"_s);
    EXPECT_EQ(SQLDateTime(EncodeDate(2026, 3, 7)), u"'03/07/2026 00:00:00'"_s);
    EXPECT_EQ(SQLDate(0), u"'12/30/1899'"_s);
    EXPECT_EQ(SQLDate(EncodeDate(987, 1, 2)), u"'01/02/0987'"_s);
}

TEST(SqlDateLiterals, MillisecondsAreDroppedNotRoundedUp)
{
    EXPECT_EQ(SQLTime(EncodeTime(14, 5, 9, 999)), u"'14:05:09'"_s);
    EXPECT_EQ(SQLDateTime(EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59, 999)),
              u"'12/31/2026 23:59:59'"_s);
    // A time built by division carries binary error below the millisecond: still 14:05:09.
    EXPECT_EQ(SQLTime((14 * 3600 + 5 * 60 + 9) / 86400.0), u"'14:05:09'"_s);
}

TEST(SqlDateLiterals, QuotedWithPatternFollowSettings)
{
    TFormatSettings fs = TFormatSettings::Italian();
    fs.DateSeparator = u'.';
    const TDateTime d = EncodeDate(2025, 12, 1);
    EXPECT_EQ(DateToQuotedStr(d, u"dd/mm/yyyy"_s, u'\'', fs), u"'01.12.2025'"_s);
    EXPECT_EQ(DateToQuotedStr(d, u"dd\"/\"mm\"/\"yyyy"_s, u'\'', fs), u"'01/12/2025'"_s);
    EXPECT_EQ(TimeToQuotedStr(EncodeTime(8, 3, 0), u"hh:nn"_s, u'"', fs), u"\"08:03\""_s);
    EXPECT_EQ(SQLDate(d), u"'12/01/2025'"_s); // never the settings' separator
}

TEST(CurrToStrSep, ShortestFormWithGivenSeparator)
{
    const struct { int64_t raw; QChar sep; QString expected; } cases[] = {
        {12345000, u'.', u"1234.5"_s},
        {12345000, u',', u"1234,5"_s},
        {120000, u'.', u"12"_s},
        {1, u'.', u"0.0001"_s},
        {-1, u'.', u"-0.0001"_s},
        {0, u'.', u"0"_s},
        {-12345678, u'.', u"-1234.5678"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrToStrSep(Currency::fromRaw(c.raw), c.sep), c.expected) << c.raw;
}

TEST(FloatToStrSep, GeneralFormAndExponentThresholds)
{
    const struct { double value; QString expected; } cases[] = {
        {0.22, u"0.22"_s},
        {0.000001, u"1E-6"_s},
        {0.00001, u"0.00001"_s},
        {1.5e20, u"1.5E20"_s},
        {123456789012345.0, u"123456789012345"_s},
        {-2.5, u"-2.5"_s},
        {0, u"0"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrSep(c.value, u'.'), c.expected) << c.value;
    EXPECT_EQ(FloatToStrSep(1234.5, u','), u"1234,5"_s);
}

TEST(StrToCurrSep, ParsesExactly)
{
    const struct { QString text; QChar sep; int64_t raw; } cases[] = {
        {u"1234.5"_s, u'.', 12345000},
        {u"1234,5"_s, u',', 12345000},
        {u"-0.0001"_s, u'.', -1},
        {u"+7"_s, u'.', 70000},
        {u" 12.34 "_s, u'.', 123400},
        {u".5"_s, u'.', 5000},
        {u"5."_s, u'.', 50000},
        {u"0.00005"_s, u'.', 1},      // fifth decimal 5: half away from zero
        {u"-0.00005"_s, u'.', -1},
        {u"0.00004999"_s, u'.', 0},
        {u"1.5E2"_s, u'.', 1500000},
        {u"15e-1"_s, u'.', 15000},
        {u"922337203685477.5807"_s, u'.', INT64_MAX},
        {u"-922337203685477.5808"_s, u'.', INT64_MIN},
        {u"0.1"_s, u'.', 1000},        // no binary error: exactly a tenth
        {u"000123.4500"_s, u'.', 1234500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToCurrSep(c.text, c.sep).raw(), c.raw) << c.text.toStdString();
}

TEST(StrToCurrSep, RejectsMalformedTextNamingIt)
{
    const QString bad[] = {u""_s, u"abc"_s, u"1.2.3"_s, u"1,5"_s, u"1 000"_s, u"-"_s, u"."_s,
                           u"1E"_s, u"12a"_s, u"922337203685477.5808"_s, u"1E20"_s};
    for (const auto& text : bad) {
        try {
            StrToCurrSep(text, u'.');
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.message().contains(u'\'' + text + u'\'')) << e.message().toStdString();
        }
    }
}

TEST(AddWhere, BuildsClauses)
{
    QString andClause, orClause;
    for (const QString& c : {u"A"_s, u"B"_s, u"C"_s}) {
        AddWhereAnd(andClause, c);
        AddWhereOr(orClause, c);
    }
    EXPECT_EQ(andClause, u"WHERE (A) AND (B) AND (C)"_s);
    EXPECT_EQ(orClause, u"WHERE (A) OR (B) OR (C)"_s);
}
