#include "common/net/blowfish.h"
#include "common/net/udpcommsexcipher.h"
#include "referencepacket.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct Vector
{
    const char* key;
    const char* plain;
    const char* cipher;
};

// Schneier's published test vectors: fixed 64-bit keys, then the variable-length key set.
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
    {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
    {"F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233", "FEDCBA9876543210", "10851C0E3858DA9F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
};

} // namespace

TEST(Blowfish, PublishedVectors)
{
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.key);
        const QByteArray key = QByteArray::fromHex(v.key);
        const QByteArray plain = QByteArray::fromHex(v.plain);
        const QByteArray expected = QByteArray::fromHex(v.cipher);
        Blowfish bf(key);
        uint8_t out[8], back[8];
        bf.encryptBlock(reinterpret_cast<const uint8_t*>(plain.constData()), out);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out), 8).toHex().toUpper(), QByteArray(v.cipher));
        bf.decryptBlock(out, back);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(back), 8), plain);
        // The reference used by the packet tests must agree with the same vectors.
        EXPECT_EQ(reference::blowfish("BF-ECB", key, {}, plain), expected);
    }
}

TEST(UDPCommsExCipher, MatchesReferenceAndKeepsLength)
{
    QByteArray clear;
    for (int i = 0; i < 70; ++i)
        clear += char(i * 37 + 5);
    for (const QByteArray& id : {QByteArray("0123456789ABCDEF"), QByteArray("X"), QByteArray(25, 'z')}) {
        for (int len : {1, 7, 8, 9, 13, 16, 17, 64, 70}) {
            SCOPED_TRACE(testing::Message() << id.constData() << " / " << len);
            const QByteArray part = clear.left(len);
            const QByteArray enc = TUDPCommsExCipher::Encipher(id, part);
            EXPECT_EQ(enc.size(), len);
            EXPECT_EQ(enc, reference::encipher(id, part));
            EXPECT_NE(enc, part);
            EXPECT_EQ(TUDPCommsExCipher::Decipher(id, enc), part);
        }
    }
    EXPECT_NE(TUDPCommsExCipher::Encipher("A", "same text"), TUDPCommsExCipher::Encipher("B", "same text"));
}
