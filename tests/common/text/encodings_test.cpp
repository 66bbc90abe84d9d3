#include "common/text/encodings.h"
#include "common/core/errors.h"
#include "support/printers.h"
#include <QBuffer>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <set>

using namespace variz;

TEST(Base2, EncodeAndDecode)
{
    EXPECT_EQ(EncodeBase2(QByteArray("A")), QByteArray("01000001"));
    EXPECT_EQ(EncodeBase2(QByteArray("\x00\xff", 2)), QByteArray("0000000011111111"));
    EXPECT_EQ(DecodeBase2(QByteArray("0100000101000010")), QByteArray("AB"));
    EXPECT_EQ(DecodeBase2(QByteArray("x1xxxxx1")), QByteArray("A")); // anything but 1 is a clear bit
    EXPECT_EQ(DecodeBase2(QByteArray()), QByteArray());
    EXPECT_EQ(EncodeBase2(QByteArray()), QByteArray());
    try {
        DecodeBase2(QByteArray("0100000"));
        ADD_FAILURE() << "7 characters accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), u"DecodeBase2: stringa da decodificare non valida!"_s);
    }
}

TEST(OwnAlphabets, HoldExactlyTheListedCharacters)
{
    const QByteArray a32(Base32Alphabet), a64(Base64Alphabet);
    ASSERT_EQ(a32.size(), 32);
    ASSERT_EQ(a64.size(), 64);
    EXPECT_EQ(std::set<char>(a32.begin(), a32.end()).size(), 32u);
    EXPECT_EQ(std::set<char>(a64.begin(), a64.end()).size(), 64u);
    for (char c : QByteArray("IOQSabc$%"))
        EXPECT_FALSE(a32.contains(c)) << c;
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(a32.contains(c) && a64.contains(c));
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_TRUE(a64.contains(c) && a64.contains(char(c + 32)));
    EXPECT_TRUE(a64.contains('$') && a64.contains('%'));
}

TEST(OwnEncodings, LengthsAndKnownValues)
{
    const struct { int bytes; int len32; int len64; } cases[] = {
        {0, 0, 0}, {1, 2, 2}, {2, 4, 3}, {3, 5, 4}, {4, 7, 6}, {5, 8, 7}, {6, 10, 8},
    };
    for (const auto& c : cases) {
        const QByteArray in(c.bytes, '\xA5');
        EXPECT_EQ(EncodeBase32(in).size(), c.len32) << c.bytes;
        EXPECT_EQ(EncodeBase64(in).size(), c.len64) << c.bytes;
    }
    // 0x41 = 010000 01(0000): values 16 and 16; 0xFF 0xFF 0xFF = four times 63.
    EXPECT_EQ(EncodeBase64(QByteArray("A")), QByteArray("GG"));
    EXPECT_EQ(EncodeBase64(QByteArray("\xff\xff\xff")), QByteArray("%%%%"));
    EXPECT_EQ(EncodeBase64(QByteArray("\x00\x00\x00", 3)), QByteArray("0000"));
    // 0x41 = 01000 001(00): values 8 and 4; five 0xFF bytes = eight times 31.
    EXPECT_EQ(EncodeBase32(QByteArray("A")), QByteArray("84"));
    EXPECT_EQ(EncodeBase32(QByteArray(5, '\xff')), QByteArray("ZZZZZZZZ"));
}

TEST(OwnEncodings, Base64RoundTrip)
{
    auto* rng = QRandomGenerator::global();
    for (int n = 0; n < 40; ++n) {
        QByteArray in(n, Qt::Uninitialized);
        for (auto& b : in)
            b = char(rng->bounded(256));
        EXPECT_EQ(DecodeBase64(EncodeBase64(in)), in) << n;
    }
}

TEST(OwnEncodings, DecodeBase64RefusesForeignCharacters)
{
    for (const QByteArray& text : {QByteArray("GG G"), QByteArray("GG+G"), QByteArray("GG/G"),
                                   QByteArray("GG="), QByteArray("\xe8")}) {
        try {
            DecodeBase64(text);
            ADD_FAILURE() << text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), u"DecodeBase64: stringa da decodificare non valida!"_s);
        }
    }
}

TEST(StandardBase64, Wrappers)
{
    EXPECT_EQ(Base64EncodeStr(u"è"_s), QByteArray("w6g=")); // the two UTF-8 bytes C3 A8
    EXPECT_EQ(Base64EncodeBytes(QByteArray("foobar")), QByteArray("Zm9vYmFy"));
    EXPECT_EQ(Base64DecodeToBytes(QByteArray("Zm9vYg==")), QByteArray("foob"));
    QByteArray data("xxfoo");
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    buffer.seek(2);
    EXPECT_EQ(Base64EncodeStream(buffer), QByteArray("Zm9v"));
    const QByteArray longInput(200, 'x');
    EXPECT_FALSE(Base64EncodeBytes(longInput).contains('\n'));
}
