#include "common/text/textsplit.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(SplitQuotedString, PlainSplit)
{
    const struct { QString text; QChar sep; QStringList expected; } cases[] = {
        {u"a;;b"_s, u';', {u"a"_s, QString(), u"b"_s}},
        {QString(), u';', {QString()}},
        {u"a|b|"_s, u'|', {u"a"_s, u"b"_s, QString()}},
        {u";"_s, u';', {QString(), QString()}},
        {u"solo"_s, u',', {u"solo"_s}},
        {u"x\ty"_s, u'\t', {u"x"_s, u"y"_s}},
        {u"a\0;b"_s, u';', {u"a\0"_s, u"b"_s}}, // no escape character
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitQuotedString(c.text, c.sep), c.expected) << c.text.toStdString();
}

TEST(SplitQuotedString, EscapeCharacter)
{
    const struct { QString text; bool onlyBeforeSep; QStringList expected; } cases[] = {
        {u"a\\;b;c"_s, false, {u"a;b"_s, u"c"_s}},
        {u"a\\;b;c"_s, true, {u"a;b"_s, u"c"_s}},
        {u"a\\nb;c"_s, false, {u"anb"_s, u"c"_s}},
        {u"a\\nb;c"_s, true, {u"a\\nb"_s, u"c"_s}},
        {u"a\\\\;b"_s, false, {u"a\\"_s, u"b"_s}},  // an escaped escape character
        {u"a\\"_s, false, {u"a"_s}},
        {u"a\\"_s, true, {u"a\\"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitQuotedString(c.text, u';', u'\\', c.onlyBeforeSep), c.expected)
            << c.text.toStdString() << " " << c.onlyBeforeSep;
}

TEST(WrapLines, BreaksInFrontOfBlanks)
{
    const struct { QString text; int width; QStringList expected; } cases[] = {
        {u"aaa bbb ccc"_s, 7, {u"aaa bbb"_s, u"ccc"_s}},
        {u"abcdefghij"_s, 4, {u"abcd"_s, u"efgh"_s, u"ij"_s}},
        {u"   aaa    bbb"_s, 4, {u"aaa"_s, u"bbb"_s}},
        {u"aaa bbb"_s, 3, {u"aaa"_s, u"bbb"_s}},
        {u"ab cdefgh"_s, 4, {u"ab"_s, u"cdef"_s, u"gh"_s}},
        {u"a b c"_s, 1, {u"a"_s, u"b"_s, u"c"_s}},
        {QString(), 5, {}},
        {u"     "_s, 5, {}},
        {u"Caffè corretto"_s, 20, {u"Caffè corretto"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapLines(c.text, c.width), c.expected) << c.text.toStdString() << " / " << c.width;
}

TEST(WrapLines, WidthBelowOneGivesTheWholeText)
{
    EXPECT_EQ(WrapLines(u"  aaa bbb  "_s, 0), QStringList{u"aaa bbb"_s});
    EXPECT_EQ(WrapLines(u"aaa"_s, -5), QStringList{u"aaa"_s});
    EXPECT_EQ(WrapLines(u"   "_s, 0), QStringList{});
}

TEST(ConcatSep, SeparatorOnlyBetweenTwoTexts)
{
    EXPECT_EQ(ConcatSep(u"a"_s, u"b"_s, u", "_s), u"a, b"_s);
    EXPECT_EQ(ConcatSep(QString(), u"b"_s, u", "_s), u"b"_s);
    EXPECT_EQ(ConcatSep(u"a"_s, QString(), u", "_s), u"a"_s);
    EXPECT_EQ(ConcatSep(QString(), QString(), u", "_s), QString());
}
