#include "common/text/codificatesto.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(CodificaTesto, KnownValues)
{
    const struct { QString plain; QString encoded; } cases[] = {
        {u"abc"_s, u"GGGBCD"_s},
        {QString(), QString()},
        {QString(QChar(0)), u"AA"_s},
        {QString(QChar(0xFF)), u"PP"_s},
        {u"è"_s, u"OI"_s}, // 0xE8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodificaTesto(c.plain), c.encoded);
        EXPECT_EQ(DecodificaTesto(c.encoded), c.plain);
    }
}

TEST(CodificaTesto, RoundTripOfEveryByteValue)
{
    QString all;
    for (int code = 0; code < 256; ++code)
        all += QChar(char16_t(code));
    const QString encoded = CodificaTesto(all);
    EXPECT_EQ(encoded.size(), 512);
    for (QChar c : encoded)
        EXPECT_TRUE(c >= u'A' && c <= u'P');
    EXPECT_EQ(DecodificaTesto(encoded), all);
}

TEST(CodificaTesto, OnlyTheLowByteSurvives)
{
    // € is U+20AC: its low byte 0xAC comes back.
    EXPECT_EQ(CodificaTesto(u"€"_s), u"KM"_s);
    EXPECT_EQ(DecodificaTesto(CodificaTesto(u"€"_s)), QString(QChar(0xAC)));
}

TEST(DecodificaTesto, NeverFails)
{
    EXPECT_EQ(DecodificaTesto(u"GGGBCDX"_s), u"abc"_s); // odd last character ignored
    EXPECT_EQ(DecodificaTesto(u"X"_s), QString());
    // Outside "A"-"P" the formula still applies, modulo 256: ('Z'-65)*16 + ('0'-65) = 383 -> 127.
    EXPECT_EQ(DecodificaTesto(u"Z0"_s), QString(QChar(127)));
    // ('0'-65)*16 + ('0'-65) = -289 -> 223.
    EXPECT_EQ(DecodificaTesto(u"00"_s), QString(QChar(223)));
}
