#include "hotel/settings/params/secretcodecaesgcm.h"
#include "common/core/errors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <memory>

namespace variz {

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Reads without Qt's buffers so that the only copies of the key are the ones wiped here and
// the one returned (which the caller wipes).
QByteArray readKeyFile(const QString& path)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0)
        throw Exception(QStringLiteral("Impossibile leggere la chiave dell'installazione: %1").arg(path));
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        throw Exception(QStringLiteral("La chiave dell'installazione %1 è leggibile da altri utenti: "
                                       "i permessi devono essere 0600.").arg(path));
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Exception(QStringLiteral("Impossibile leggere la chiave dell'installazione: %1").arg(path));
    // One byte more than a key, to tell a longer file from a key.
    unsigned char buffer[kKeySize + 1];
    qsizetype size = 0;
    bool readError = false;
    while (size < qsizetype(sizeof buffer)) {
        const ssize_t n = ::read(fd, buffer + size, sizeof buffer - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readError = true;
        if (n <= 0)
            break;
        size += n;
    }
    ::close(fd);
    QByteArray key;
    if (!readError && size == kKeySize)
        key = QByteArray(reinterpret_cast<const char*>(buffer), kKeySize);
    OPENSSL_cleanse(buffer, sizeof buffer);
    if (readError)
        throw Exception(QStringLiteral("Impossibile leggere la chiave dell'installazione: %1").arg(path));
    if (key.isEmpty())
        throw Exception(QStringLiteral("La chiave dell'installazione %1 non è valida.").arg(path));
    return key;
}

} // namespace

AesGcmSecretCodec::AesGcmSecretCodec(const QByteArray& key)
{
    if (key.size() != kKeySize)
        throw Exception(QStringLiteral("La chiave dell'installazione non è valida."));
    // A buffer of our own, not shared with the caller's, so that the destructor wipes only
    // our copy.
    m_key = QByteArray(key.constData(), key.size());
}

AesGcmSecretCodec::~AesGcmSecretCodec()
{
    OPENSSL_cleanse(m_key.data(), size_t(m_key.size()));
}

QString AesGcmSecretCodec::DefaultKeyFilePath()
{
    const QByteArray env = qgetenv("VARIZ_INSTALLATION_KEY");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    const QString name = QStringLiteral("/variz/installation.key");
    const QString legacy = QDir::homePath() + QStringLiteral("/.config") + name;
    const QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        return legacy;
    const QString current = QDir::cleanPath(base + name);
    // Keys made before the configuration folder was followed stay where they are: the
    // secrets sealed under them must still open, and a second key must never be made
    // beside them. Anything at the new place, even a broken link, takes precedence.
    struct stat st {};
    if (::lstat(QFile::encodeName(current).constData(), &st) != 0 && QFileInfo::exists(legacy))
        return legacy;
    return current;
}

std::shared_ptr<AesGcmSecretCodec> AesGcmSecretCodec::FromKeyFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        unsigned char key[kKeySize];
        const bool ok = RAND_bytes(key, kKeySize) == 1
                        && ::write(fd, key, kKeySize) == kKeySize && ::fsync(fd) == 0;
        ::close(fd);
        OPENSSL_cleanse(key, sizeof key);
        if (!ok) {
            ::unlink(native.constData());
            throw Exception(QStringLiteral("Impossibile creare la chiave dell'installazione: %1").arg(path));
        }
    } else if (errno != EEXIST) {
        throw Exception(QStringLiteral("Impossibile creare la chiave dell'installazione: %1").arg(path));
    }
    QByteArray key = readKeyFile(path);
    std::shared_ptr<AesGcmSecretCodec> codec;
    try {
        codec = std::make_shared<AesGcmSecretCodec>(key);
    } catch (...) {
        OPENSSL_cleanse(key.data(), size_t(key.size()));
        throw;
    }
    OPENSSL_cleanse(key.data(), size_t(key.size()));
    return codec;
}

QString AesGcmSecretCodec::Seal(const QString& clear, const QString& keyName) const
{
    const QByteArray plain = clear.toUtf8();
    const QByteArray aad = keyName.toUpper().toUtf8();
    QByteArray out(kNonceSize + plain.size() + kTagSize, '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    auto* cipher = nonce + kNonceSize;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || RAND_bytes(nonce, kNonceSize) != 1
        || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr,
                              reinterpret_cast<const unsigned char*>(m_key.constData()), nonce) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                             reinterpret_cast<const unsigned char*>(aad.constData()), int(aad.size())) != 1
        || EVP_EncryptUpdate(ctx.get(), cipher, &len,
                             reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), cipher + len, &len) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plain.size()) != 1)
        throw Exception(QStringLiteral("Cifratura del valore non riuscita."));
    return SealPrefix() + QString::fromLatin1(out.toBase64());
}

std::optional<QString> AesGcmSecretCodec::Open(const QString& sealed, const QString& keyName) const
{
    if (!IsSealed(sealed))
        return std::nullopt;
    const QByteArray data = QByteArray::fromBase64(sealed.mid(SealPrefix().size()).toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors);
    if (data.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(data.constData());
    const auto* cipher = nonce + kNonceSize;
    const int cipherLen = int(data.size()) - kNonceSize - kTagSize;
    QByteArray tag = data.right(kTagSize);
    const QByteArray aad = keyName.toUpper().toUtf8();
    QByteArray plain(cipherLen, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                              reinterpret_cast<const unsigned char*>(m_key.constData()), nonce) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                             reinterpret_cast<const unsigned char*>(aad.constData()), int(aad.size())) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, cipher,
                             cipherLen) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1)
        return std::nullopt;
    int finalLen = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &finalLen) != 1)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace variz
