#include "common/net/udpcommsexcipher.h"
#include "common/net/blowfish.h"
#include <QCryptographicHash>
#include <cstring>

namespace variz {

namespace {

struct Setup
{
    Blowfish cipher;
    uint8_t iv[8];

    explicit Setup(const QByteArray& messageId)
        : cipher(QCryptographicHash::hash(messageId, QCryptographicHash::Sha1))
    {
        std::memset(iv, 0, sizeof iv);
        cipher.encryptBlock(iv, iv);
    }
};

void xorTail(const Blowfish& cipher, const uint8_t chain[8], uint8_t* data, int k)
{
    uint8_t pad[8];
    cipher.encryptBlock(chain, pad);
    for (int i = 0; i < k; ++i)
        data[i] ^= pad[i];
}

} // namespace

QByteArray TUDPCommsExCipher::Encipher(const QByteArray& messageId, const QByteArray& payload)
{
    Setup s(messageId);
    QByteArray out = payload;
    auto* p = reinterpret_cast<uint8_t*>(out.data());
    const int whole = int(out.size()) / 8;
    uint8_t chain[8];
    std::memcpy(chain, s.iv, 8);
    for (int b = 0; b < whole; ++b, p += 8) {
        for (int i = 0; i < 8; ++i)
            p[i] ^= chain[i];
        s.cipher.encryptBlock(p, p);
        std::memcpy(chain, p, 8);
    }
    xorTail(s.cipher, chain, p, int(out.size()) % 8);
    return out;
}

QByteArray TUDPCommsExCipher::Decipher(const QByteArray& messageId, const QByteArray& payload)
{
    Setup s(messageId);
    QByteArray out = payload;
    auto* p = reinterpret_cast<uint8_t*>(out.data());
    const int whole = int(out.size()) / 8;
    uint8_t chain[8], next[8];
    std::memcpy(chain, s.iv, 8);
    for (int b = 0; b < whole; ++b, p += 8) {
        std::memcpy(next, p, 8);
        s.cipher.decryptBlock(p, p);
        for (int i = 0; i < 8; ++i)
            p[i] ^= chain[i];
        std::memcpy(chain, next, 8);
    }
    xorTail(s.cipher, chain, p, int(out.size()) % 8);
    return out;
}

} // namespace variz
