#include "common/text/byteutils.h"
#include "common/core/errors.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(HexToInt, ReadsHexDigits)
{
    const struct { QString text; int64_t value; } cases[] = {
        {u"ff"_s, 255},
        {u"FF"_s, 255},
        {u""_s, 0},
        {u"0"_s, 0},
        {u"7FFFFFFFFFFFFFFF"_s, INT64_MAX},
        {u"FFFFFFFFFFFFFFFF"_s, -1},
        {u"00000000000000000001"_s, 1}, // leading zeros are not significant
        {u"aBcD"_s, 0xABCD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToInt(c.text), c.value) << c.text.toStdString();
}

TEST(HexToInt, RefusesOtherCharactersAndOverflow)
{
    for (const QString& text : {u"0x1"_s, u"-1"_s, u"1 "_s, u"G"_s, u"10000000000000000"_s}) {
        try {
            HexToInt(text);
            ADD_FAILURE() << text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), u"HexToInt(\""_s + text + u"\"): parametro non valido!"_s);
        }
    }
}

TEST(ByteUtils, TextAndHexForms)
{
    EXPECT_EQ(BU_ByteArrayToHex({10, 255}, u" "_s), u"0A FF "_s);
    EXPECT_EQ(BU_ByteArrayToHex({}, u" "_s), QString());
    EXPECT_EQ(BU_ByteArrayToString({65, 0xE8}), u"Aè"_s);
    EXPECT_EQ(BU_StringToByteArray(u"A€"_s), (TBU_ByteArray{65, 0xAC})); // € is U+20AC
    EXPECT_EQ(BU_ByteToBinStr(0x81), u"10000001"_s);
    EXPECT_TRUE(BU_BitIsSet(0x81, 0));
    EXPECT_TRUE(BU_BitIsSet(0x81, 7));
    EXPECT_FALSE(BU_BitIsSet(0x81, 1));
    EXPECT_FALSE(BU_BitIsSet(0xFF, 8));
}

TEST(ByteUtils, IntegersLeastSignificantFirst)
{
    EXPECT_EQ(BU_IntToByteArray(0x01020304), (TBU_ByteArray{4, 3, 2, 1}));
    EXPECT_EQ(BU_IntToByteArray(-1), (TBU_ByteArray{255, 255, 255, 255}));
    EXPECT_EQ(BU_ShortToByteArray(0x0102), (TBU_ByteArray{2, 1}));
    EXPECT_EQ(BU_ByteArrayToInt({1, 2}), 513);
    EXPECT_EQ(BU_ByteArrayToInt({0xFF}), 255);
    EXPECT_EQ(BU_ByteArrayToInt({0xFF, 0xFF}), 65535);
    EXPECT_EQ(BU_ByteArrayToInt(BU_IntToByteArray(-123456)), -123456);
    for (const TBU_ByteArray& bad : {TBU_ByteArray{}, TBU_ByteArray{1, 2, 3}, TBU_ByteArray(5, 0)}) {
        try {
            BU_ByteArrayToInt(bad);
            ADD_FAILURE() << bad.size();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), u"Error converting ByteArray in Integer. Max 4 Bytes required."_s);
        }
    }
}

TEST(ByteUtils, CopyAndCompare)
{
    const TBU_ByteArray source{1, 2, 3, 4, 5};
    TBU_ByteArray target(4, 0);
    BU_CopyBytes(source, target, 1, 3, 1);
    EXPECT_EQ(target, (TBU_ByteArray{0, 2, 3, 4}));
    BU_CopyBytes(source, target, 0, 0, 0);
    BU_CopyBytes(source, target, 0, -2, 0);
    EXPECT_EQ(target, (TBU_ByteArray{0, 2, 3, 4}));
    EXPECT_THROW(BU_CopyBytes(source, target, 3, 3, 0), Exception); // past the source
    EXPECT_THROW(BU_CopyBytes(source, target, 0, 2, 3), Exception); // past the target
    EXPECT_THROW(BU_CopyBytes(source, target, -1, 1, 0), Exception);
    EXPECT_EQ(target, (TBU_ByteArray{0, 2, 3, 4}));
    EXPECT_TRUE(BU_SameBytes({1, 2}, {1, 2}));
    EXPECT_FALSE(BU_SameBytes({1, 2}, {1, 2, 0}));
    EXPECT_FALSE(BU_SameBytes({1, 2}, {1, 3}));
}

TEST(ByteUtils, AnsiAndBytes)
{
    const QByteArray bytes("abc\0d", 5);
    EXPECT_EQ(AnsiToBytes(bytes), bytes);
    EXPECT_EQ(BytesToAnsi(bytes, -1), bytes);
    EXPECT_EQ(BytesToAnsi(bytes, 2), QByteArray("ab"));
    EXPECT_EQ(BytesToAnsi(bytes, 99), bytes);
    EXPECT_EQ(BytesToAnsi(bytes, 0), QByteArray());
}
