#include "common/text/encodings.h"
#include "common/core/errors.h"
#include <array>

namespace variz {

namespace {

QByteArray encodeGroups(const QByteArray& bytes, int groupBits, const char* alphabet)
{
    QByteArray out;
    out.reserve((bytes.size() * 8 + groupBits - 1) / groupBits);
    uint32_t acc = 0;
    int bits = 0;
    for (char b : bytes) {
        acc = (acc << 8) | uint8_t(b);
        bits += 8;
        while (bits >= groupBits) {
            bits -= groupBits;
            out += alphabet[(acc >> bits) & ((1u << groupBits) - 1)];
        }
        acc &= (1u << bits) - 1;
    }
    if (bits > 0)
        out += alphabet[(acc << (groupBits - bits)) & ((1u << groupBits) - 1)];
    return out;
}

} // namespace

QByteArray EncodeBase2(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 8);
    for (char b : bytes)
        for (int bit = 7; bit >= 0; --bit)
            out += (uint8_t(b) >> bit) & 1 ? '1' : '0';
    return out;
}

QByteArray DecodeBase2(const QByteArray& bits)
{
    if (bits.size() % 8 != 0)
        throw Exception(QStringLiteral("DecodeBase2: stringa da decodificare non valida!"));
    QByteArray out;
    out.reserve(bits.size() / 8);
    for (qsizetype i = 0; i < bits.size(); i += 8) {
        uint8_t b = 0;
        for (int k = 0; k < 8; ++k)
            b = uint8_t((b << 1) | (bits[i + k] == '1' ? 1 : 0));
        out += char(b);
    }
    return out;
}

QByteArray EncodeBase32(const QByteArray& bytes)
{
    return encodeGroups(bytes, 5, Base32Alphabet);
}

QByteArray EncodeBase64(const QByteArray& bytes)
{
    return encodeGroups(bytes, 6, Base64Alphabet);
}

QByteArray DecodeBase64(const QByteArray& text)
{
    static const auto table = [] {
        std::array<int8_t, 256> t{};
        t.fill(-1);
        for (int v = 0; v < 64; ++v)
            t[uint8_t(Base64Alphabet[v])] = int8_t(v);
        return t;
    }();
    QByteArray out;
    out.reserve(text.size() * 6 / 8);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        const int v = table[uint8_t(c)];
        if (v < 0)
            throw Exception(QStringLiteral("DecodeBase64: stringa da decodificare non valida!"));
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xFF);
            acc &= (1u << bits) - 1;
        }
    }
    return out;
}

QByteArray Base64EncodeStr(const QString& text)
{
    return text.toUtf8().toBase64();
}

QByteArray Base64EncodeStream(QIODevice& stream)
{
    return stream.readAll().toBase64();
}

QByteArray Base64EncodeBytes(const QByteArray& bytes)
{
    return bytes.toBase64();
}

QByteArray Base64DecodeToBytes(const QByteArray& text)
{
    return QByteArray::fromBase64(text);
}

} // namespace variz
