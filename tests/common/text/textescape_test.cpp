#include "common/text/textescape.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(ShowControlChars, ModesReplaceCodesBelow32)
{
    const QString text = u"a\tb\x01"_s;
    const struct { int mode; QString expected; } cases[] = {
        {1, u"a[$09]b[$01]"_s},
        {2, u"a[9]b[1]"_s},
        {3, u"a b "_s},
        {4, u"a<>b<>"_s},
        {0, u"ab"_s},
        {9, u"ab"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowControlChars(text, c.mode, u"<>"_s), c.expected) << c.mode;
    EXPECT_EQ(ShowControlChars(u"è€\x1f"_s, 1), u"è€[$1F]"_s);
}

TEST(ShowControlChars, PairsCountAsOneCharacter)
{
    EXPECT_EQ(ShowControlChars(u"a\r\nb"_s, 3, {}, true), u"a b"_s);
    EXPECT_EQ(ShowControlChars(u"a\n\rb"_s, 3, {}, true), u"a b"_s);
    EXPECT_EQ(ShowControlChars(u"a\r\nb"_s, 3, {}, false), u"a  b"_s);
    EXPECT_EQ(ShowControlChars(u"\r\n\r\n\r"_s, 2, {}, true), u"[13][13][13]"_s);
    EXPECT_EQ(ShowControlChars(u"\n\n"_s, 3, {}, true), u"  "_s);
}

TEST(EscapeChars, ModesReplaceCharactersOfTheSet)
{
    const struct { int mode; QString expected; } cases[] = {
        {1, u"1#$2F2#$3A"_s},
        {2, u"1#472#58"_s},
        {3, u"1 2 "_s},
        {4, u"1_2_"_s},
        {0, u"12"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeChars(u"1/2:"_s, u"/:"_s, c.mode, u"_"_s), c.expected) << c.mode;
}

TEST(EscapeChars, FileNameSet)
{
    EXPECT_EQ(FileNameForbiddenChars().size(), 9);
    EXPECT_EQ(EscapeChars(u"1/2025"_s, FileNameForbiddenChars(), 0), u"12025"_s);
    EXPECT_EQ(EscapeChars(u"a\\b/c:d*e?f\"g<h>i|j"_s, FileNameForbiddenChars(), 0), u"abcdefghij"_s);
}

TEST(TogliAmpersand, RemovesOnlyTheFirst)
{
    EXPECT_EQ(TogliAmpersand(u"&Salva"_s), u"Salva"_s);
    EXPECT_EQ(TogliAmpersand(u"A&&B"_s), u"A&B"_s);
    EXPECT_EQ(TogliAmpersand(u"Nessuno"_s), u"Nessuno"_s);
    EXPECT_EQ(TogliAmpersand(QString()), QString());
}
