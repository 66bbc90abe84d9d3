#include "hotel/data/blowfish.h"
#include "common/core/errors.h"
// The low-level Blowfish calls are marked deprecated in OpenSSL 3 (in favour of the legacy
// provider through EVP); they remain the plain block cipher this class needs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>
#include <openssl/crypto.h>

namespace variz {

struct TBlowfish::Schedule
{
    BF_KEY key;
};

TBlowfish::TBlowfish(const QByteArray& key)
    : m_schedule(std::make_unique<Schedule>())
{
    if (key.isEmpty() || key.size() > 56)
        throw Exception(QStringLiteral("Chiave Blowfish di lunghezza non valida: %1 byte").arg(key.size()));
    BF_set_key(&m_schedule->key, int(key.size()), reinterpret_cast<const unsigned char*>(key.constData()));
}

TBlowfish::~TBlowfish()
{
    OPENSSL_cleanse(&m_schedule->key, sizeof m_schedule->key);
}

TBlowfish::Block TBlowfish::encrypt(const Block& in) const
{
    Block out;
    BF_ecb_encrypt(in.data(), out.data(), &m_schedule->key, BF_ENCRYPT);
    return out;
}

TBlowfish::Block TBlowfish::decrypt(const Block& in) const
{
    Block out;
    BF_ecb_encrypt(in.data(), out.data(), &m_schedule->key, BF_DECRYPT);
    return out;
}

} // namespace variz
