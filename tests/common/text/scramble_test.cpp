#include "common/text/scramble.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(Scramble, FixedKeyXorsEveryByte)
{
    EXPECT_EQ(ScrambleStr(QByteArray("\x00\x01\xff", 3), 0x5A, false), QByteArray("\x5a\x5b\xa5"));
}

TEST(Scramble, RollingKeyFollowsTheFormula)
{
    // k1 = 1 ^ 2 ^ 1 = 2; k2 = 2 ^ 4 ^ 2 = 4; k3 = 4 ^ 8 ^ 3 = 15.
    EXPECT_EQ(ScrambleStr(QByteArray(3, '\0'), 1, true), QByteArray("\x02\x04\x0f"));
    // The shifted key keeps only its low 8 bits: k1 = 0x80 ^ 0x00 ^ 1 = 0x81.
    EXPECT_EQ(ScrambleStr(QByteArray(1, '\0'), 0x80, true), QByteArray("\x81"));
    const QByteArray same(2, 'Q');
    const QByteArray out = ScrambleStr(same, 0x37, true);
    EXPECT_NE(out[0], out[1]);
}

TEST(Scramble, AppliedTwiceGivesTheInputBack)
{
    const QByteArray input("Password segreta \x80\xe8\x00!", 21);
    for (bool rolling : {false, true}) {
        for (int key : {0, 1, 0x5A, 0xFF}) {
            const QByteArray once = ScrambleStr(input, uint8_t(key), rolling);
            EXPECT_EQ(once.size(), input.size());
            EXPECT_EQ(ScrambleStr(once, uint8_t(key), rolling), input);
            EXPECT_EQ(ScrambleBytes(input, uint8_t(key), rolling), once);
            QByteArray inPlace = input;
            ScrambleBuffer(inPlace.data(), std::size_t(inPlace.size()), uint8_t(key), rolling);
            EXPECT_EQ(inPlace, once);
        }
    }
    EXPECT_EQ(ScrambleStr(QByteArray(), 9, true), QByteArray());
}
