#pragma once
// AesGcmSecretCodec: seals secrets with AES-256-GCM under the installation key, a file of 32
// random bytes created once (mode 0600) and installed on every workstation with the
// connection settings. Each value gets a fresh 96-bit nonce; the key name is the
// authenticated data.
#include "hotel/settings/params/secretcodec.h"
#include <QByteArray>
#include <QString>

namespace variz {

class AesGcmSecretCodec : public SecretCodec
{
public:
    // 32 bytes, else Exception. The codec keeps a copy of its own and wipes it when destroyed.
    explicit AesGcmSecretCodec(const QByteArray& key);
    ~AesGcmSecretCodec() override;
    AesGcmSecretCodec(const AesGcmSecretCodec&) = delete;
    AesGcmSecretCodec& operator=(const AesGcmSecretCodec&) = delete;

    // Reads the key file, or creates it (exclusively, mode 0600) when it does not exist.
    // Raises Exception when the file has another size or is readable by group or others.
    static std::shared_ptr<AesGcmSecretCodec> FromKeyFile(const QString& path);
    // VARIZ_INSTALLATION_KEY when set, else "installation.key" in the program's folder of the
    // user's configuration ($XDG_CONFIG_HOME/variz, by default ~/.config/variz); while that
    // file is missing, a key left at ~/.config/variz by an earlier version is used.
    static QString DefaultKeyFilePath();

    QString Seal(const QString& clear, const QString& keyName) const override;
    std::optional<QString> Open(const QString& sealed, const QString& keyName) const override;

private:
    QByteArray m_key;
};

} // namespace variz
