#include "common/net/blowfish.h"
#include "common/net/blowfishtables.h"
#include "common/core/errors.h"

namespace variz {

namespace {

uint32_t loadBE(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void storeBE(uint32_t v, uint8_t* p)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

} // namespace

Blowfish::Blowfish(const QByteArray& key)
{
    if (key.isEmpty())
        throw Exception(QStringLiteral("Blowfish: chiave vuota"));
    for (int i = 0; i < 18; ++i)
        m_p[i] = blowfish::kInitP[i];
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 256; ++i)
            m_s[b][i] = blowfish::kInitS[b][i];

    const auto* k = reinterpret_cast<const uint8_t*>(key.constData());
    const int n = int(key.size());
    int j = 0;
    for (int i = 0; i < 18; ++i) {
        uint32_t data = 0;
        for (int x = 0; x < 4; ++x) {
            data = (data << 8) | k[j];
            j = (j + 1) % n;
        }
        m_p[i] ^= data;
    }

    uint32_t l = 0, r = 0;
    for (int i = 0; i < 18; i += 2) {
        encipher(l, r);
        m_p[i] = l;
        m_p[i + 1] = r;
    }
    for (int b = 0; b < 4; ++b) {
        for (int i = 0; i < 256; i += 2) {
            encipher(l, r);
            m_s[b][i] = l;
            m_s[b][i + 1] = r;
        }
    }
}

uint32_t Blowfish::f(uint32_t x) const
{
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
}

void Blowfish::encipher(uint32_t& l, uint32_t& r) const
{
    for (int i = 0; i < 16; i += 2) {
        l ^= m_p[i];
        r ^= f(l);
        r ^= m_p[i + 1];
        l ^= f(r);
    }
    l ^= m_p[16];
    r ^= m_p[17];
    std::swap(l, r);
}

void Blowfish::decipher(uint32_t& l, uint32_t& r) const
{
    for (int i = 17; i > 1; i -= 2) {
        l ^= m_p[i];
        r ^= f(l);
        r ^= m_p[i - 1];
        l ^= f(r);
    }
    l ^= m_p[1];
    r ^= m_p[0];
    std::swap(l, r);
}

void Blowfish::encryptBlock(const uint8_t in[8], uint8_t out[8]) const
{
    uint32_t l = loadBE(in), r = loadBE(in + 4);
    encipher(l, r);
    storeBE(l, out);
    storeBE(r, out + 4);
}

void Blowfish::decryptBlock(const uint8_t in[8], uint8_t out[8]) const
{
    uint32_t l = loadBE(in), r = loadBE(in + 4);
    decipher(l, r);
    storeBE(l, out);
    storeBE(r, out + 4);
}

} // namespace variz
