#pragma once
// An encoder of UDP transport packets written from the wire table alone, independent of the
// production classes: zlib's CRC-32 and OpenSSL's Blowfish (legacy provider).
#include <QByteArray>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/sha.h>
#include <stdexcept>
#include <zlib.h>

namespace reference {

inline OSSL_LIB_CTX* legacyContext()
{
    static OSSL_LIB_CTX* ctx = [] {
        OSSL_LIB_CTX* c = OSSL_LIB_CTX_new();
        if (!OSSL_PROVIDER_load(c, "legacy") || !OSSL_PROVIDER_load(c, "default"))
            throw std::runtime_error("OpenSSL legacy provider not available");
        return c;
    }();
    return ctx;
}

// Blowfish in the given OpenSSL mode over whole blocks, no padding.
inline QByteArray blowfish(const char* mode, const QByteArray& key, const QByteArray& iv, const QByteArray& data,
                           bool encrypt = true)
{
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(legacyContext(), mode, nullptr);
    if (!cipher)
        throw std::runtime_error("Blowfish not available");
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex2(ctx, cipher, nullptr, nullptr, encrypt ? 1 : 0, nullptr);
    EVP_CIPHER_CTX_set_key_length(ctx, int(key.size()));
    EVP_CipherInit_ex2(ctx, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                       iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.constData()),
                       encrypt ? 1 : 0, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray out(data.size() + 16, '\0');
    int n = 0, m = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
    out.resize(n + m);
    return out;
}

// Key SHA-1(id); IV = E(0); CBC over whole blocks; tail XOR E(last chaining value).
inline QByteArray encipher(const QByteArray& id, const QByteArray& clear)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(id.constData()), size_t(id.size()), digest);
    const QByteArray key(reinterpret_cast<const char*>(digest), SHA_DIGEST_LENGTH);
    const QByteArray iv = blowfish("BF-ECB", key, {}, QByteArray(8, '\0'));
    const qsizetype whole = clear.size() / 8 * 8;
    const QByteArray body = blowfish("BF-CBC", key, iv, clear.left(whole));
    const QByteArray chain = whole ? body.right(8) : iv;
    const QByteArray pad = blowfish("BF-ECB", key, {}, chain);
    QByteArray tail = clear.mid(whole);
    for (qsizetype i = 0; i < tail.size(); ++i)
        tail[i] = char(tail[i] ^ pad[i]);
    return body + tail;
}

inline QByteArray packet(const QByteArray& id, unsigned count, unsigned number, bool enciphered,
                         const QByteArray& payload)
{
    const char sep = 0x1E;
    QByteArray p;
    p += char(0x01);
    p += '0';
    p += sep;
    p += "00000000";
    p += sep;
    p += id;
    p += sep;
    p += QByteArray::number(count);
    p += sep;
    p += QByteArray::number(number);
    p += sep;
    p += enciphered ? '1' : '0';
    p += sep;
    p += QByteArray::number(payload.size());
    p += char(0x02);
    p += enciphered ? encipher(id, payload) : payload;
    p += char(0x03);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(p.constData()), uInt(p.size()));
    p.replace(3, 8, QByteArray::number(qulonglong(crc), 16).toUpper().rightJustified(8, '0'));
    return p;
}

// Rewrites the CRC of a packet after a deliberate change elsewhere.
inline QByteArray withFreshCrc(QByteArray p)
{
    p.replace(3, 8, "00000000");
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(p.constData()), uInt(p.size()));
    p.replace(3, 8, QByteArray::number(qulonglong(crc), 16).toUpper().rightJustified(8, '0'));
    return p;
}

} // namespace reference
