// The old enciphered form of card numbers: the block cipher against published vectors, the
// chaining without filler, the own alphabet, and the values a stored number must keep.
#include "common/core/errors.h"
#include "hotel/data/blowfish.h"
#include "hotel/data/cardcipher.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct BlowfishVector
{
    const char* key;
    const char* clear;
    const char* cipher;
};

class BlowfishVectors : public testing::TestWithParam<BlowfishVector>
{
};

TBlowfish::Block block(const char* hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    TBlowfish::Block out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = uint8_t(b.at(qsizetype(i)));
    return out;
}

TEST_P(BlowfishVectors, EncryptsAndDecryptsThePublishedBlock)
{
    const BlowfishVector& v = GetParam();
    const TBlowfish bf(QByteArray::fromHex(v.key));
    EXPECT_EQ(bf.encrypt(block(v.clear)), block(v.cipher));
    EXPECT_EQ(bf.decrypt(block(v.cipher)), block(v.clear));
}

// Eric Young's vectors: fixed 8-byte keys, then the variable-length key table (1, 8 and the
// 20 bytes of the card key).
INSTANTIATE_TEST_SUITE_P(Published, BlowfishVectors,
                         testing::Values(BlowfishVector{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
                                         BlowfishVector{"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
                                         BlowfishVector{"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
                                         BlowfishVector{"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
                                         BlowfishVector{"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
                                         BlowfishVector{"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
                                         BlowfishVector{"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
                                         BlowfishVector{"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233", "FEDCBA9876543210",
                                                        "10851C0E3858DA9F"}));

TEST(Blowfish, RefusesAnEmptyOrOverlongKey)
{
    EXPECT_THROW(TBlowfish{QByteArray()}, Exception);
    EXPECT_THROW(TBlowfish{QByteArray(57, 'k')}, Exception);
    EXPECT_NO_THROW(TBlowfish{QByteArray(56, 'k')});
}

TEST(CardCipher, CleanStringKeepsAsciiLettersAndDigitsInUpperCase)
{
    EXPECT_EQ(TCardCipher::cleanString(QStringLiteral("4111-1111 1111-1111")), QStringLiteral("4111111111111111"));
    EXPECT_EQ(TCardCipher::cleanString(QStringLiteral("ab-9\u00e9")), QStringLiteral("AB9"));
    EXPECT_EQ(TCardCipher::cleanString(QStringLiteral(" -./")), QString());
}

struct CardCase
{
    const char* number;
    int storedLength;
    const char* cleaned;
};

class CardCipherLengths : public testing::TestWithParam<CardCase>
{
};

TEST_P(CardCipherLengths, StoredTextHasTheBitsOfTheNumberAndRoundTrips)
{
    const CardCase& c = GetParam();
    const QString stored = TCardCipher::crypt(QStringLiteral("1234"), QString::fromLatin1(c.number));
    EXPECT_EQ(stored.size(), c.storedLength);
    EXPECT_EQ(TCardCipher::decrypt(QStringLiteral("1234"), stored), QString::fromLatin1(c.cleaned));
}

INSTANTIATE_TEST_SUITE_P(Lengths, CardCipherLengths,
                         testing::Values(CardCase{"4111-1111-1111-1111", 22, "4111111111111111"},
                                         CardCase{"378282246310005", 20, "378282246310005"}, // a short last block
                                         CardCase{"1234567", 10, "1234567"},                 // no whole block
                                         CardCase{"12345678", 11, "12345678"},
                                         CardCase{"", 0, ""},
                                         CardCase{"- -", 0, ""}));

TEST(CardCipher, EmptyStoredTextIsAnEmptyNumber)
{
    EXPECT_EQ(TCardCipher::decrypt(QStringLiteral("7"), QString()), QString());
}

// The stored form of the numbers already written: alphabet, scramble byte and chaining must
// never change, or those numbers cannot be read.
TEST(CardCipher, KeepsTheStoredFormOfWrittenNumbers)
{
    EXPECT_EQ(TCardCipher::crypt(QStringLiteral("1"), QStringLiteral("4111111111111111")), QStringLiteral("4bQcecfg9gAQYdiB3iwvxG"));
    EXPECT_EQ(TCardCipher::crypt(QStringLiteral("42"), QStringLiteral("378282246310005")), QStringLiteral("cW41q6R5Woa%SDgTHE3H"));
}

TEST(CardCipher, TheKeyIsTheClientCode)
{
    const QString number = QStringLiteral("5500000000000004");
    const QString a = TCardCipher::crypt(QStringLiteral("10"), number);
    const QString b = TCardCipher::crypt(QStringLiteral("11"), number);
    EXPECT_NE(a, b);
    const QString wrong = TCardCipher::decrypt(QStringLiteral("11"), a);
    EXPECT_NE(wrong, number);
    EXPECT_EQ(wrong.size(), number.size());
    EXPECT_EQ(TCardCipher::crypt(QStringLiteral(" 1-0 "), number), a) << "the key text is cleaned as well";
}

TEST(CardCipher, AForeignCharacterIsRefused)
{
    for (const QString& bad : {QStringLiteral("ABC+DEF"), QStringLiteral("ABC DEF"), QStringLiteral("AB\u00e8")}) {
        try {
            TCardCipher::decrypt(QStringLiteral("10"), bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("DecodeBase64: stringa da decodificare non valida!"));
        }
    }
}

} // namespace
