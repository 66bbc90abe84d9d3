#include "hotel/data/cardcipher.h"
#include "common/text/encodings.h"
#include "common/text/scramble.h"
#include "hotel/data/blowfish.h"
#include <QCryptographicHash>
#include <openssl/crypto.h>

namespace variz {

namespace {

// The scramble byte of the key schedule. Stored numbers are readable only with this value:
// never change it.
constexpr uint8_t kScrambleKey = 0x5A;

// The cipher keyed from the key text and the initial chaining value, E(0).
struct KeyedChain
{
    explicit KeyedChain(const QString& keyText)
        : cipher(keyBytes(keyText))
        , chain(cipher.encrypt(TBlowfish::Block{}))
    {
    }
    ~KeyedChain() { OPENSSL_cleanse(chain.data(), chain.size()); }

    static QByteArray keyBytes(const QString& keyText)
    {
        QByteArray scrambled = ScrambleStr(TCardCipher::cleanString(keyText).toLatin1(), kScrambleKey, true);
        QByteArray digest = QCryptographicHash::hash(scrambled, QCryptographicHash::Sha1);
        OPENSSL_cleanse(scrambled.data(), size_t(scrambled.size()));
        return digest;
    }

    // The last bytes short of a block: XORed with the encryption of the chaining value, the
    // same in both directions.
    void tail(char* bytes, qsizetype n) const
    {
        const TBlowfish::Block pad = cipher.encrypt(chain);
        for (qsizetype i = 0; i < n; ++i)
            bytes[i] = char(uint8_t(bytes[i]) ^ pad[size_t(i)]);
    }

    TBlowfish cipher;
    TBlowfish::Block chain;
};

TBlowfish::Block load(const char* p)
{
    TBlowfish::Block b;
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t(p[i]);
    return b;
}

void store(const TBlowfish::Block& b, char* p)
{
    for (size_t i = 0; i < b.size(); ++i)
        p[i] = char(b[i]);
}

} // namespace

QString TCardCipher::cleanString(const QString& str)
{
    QString out;
    out.reserve(str.size());
    for (const QChar c : str) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))
            out += c;
        else if (u >= u'a' && u <= u'z')
            out += QChar(char16_t(u - u'a' + u'A'));
    }
    return out;
}

QString TCardCipher::crypt(const QString& key, const QString& value)
{
    QByteArray data = cleanString(value).toLatin1();
    KeyedChain k(key);
    const qsizetype whole = data.size() / 8 * 8;
    for (qsizetype i = 0; i < whole; i += 8) {
        TBlowfish::Block b = load(data.constData() + i);
        for (size_t j = 0; j < b.size(); ++j)
            b[j] ^= k.chain[j];
        k.chain = k.cipher.encrypt(b);
        store(k.chain, data.data() + i);
    }
    k.tail(data.data() + whole, data.size() - whole);
    return QString::fromLatin1(EncodeBase64(data));
}

QString TCardCipher::decrypt(const QString& key, const QString& value)
{
    QByteArray data = DecodeBase64(value.toLatin1());
    KeyedChain k(key);
    const qsizetype whole = data.size() / 8 * 8;
    for (qsizetype i = 0; i < whole; i += 8) {
        const TBlowfish::Block c = load(data.constData() + i);
        TBlowfish::Block p = k.cipher.decrypt(c);
        for (size_t j = 0; j < p.size(); ++j)
            p[j] ^= k.chain[j];
        store(p, data.data() + i);
        k.chain = c;
    }
    k.tail(data.data() + whole, data.size() - whole);
    const QString number = QString::fromLatin1(data);
    OPENSSL_cleanse(data.data(), size_t(data.size()));
    return number;
}

} // namespace variz
