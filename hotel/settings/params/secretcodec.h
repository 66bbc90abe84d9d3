#pragma once
// SecretCodec: how secret settings (passwords, tokens, keys) are stored. A sealed value is
// "enc1:" followed by the codec's Base64 text; the key name is authenticated with it, so a
// sealed value copied under another key does not open. The legacy stored forms (the keyless
// two-letters-per-byte encoding and own-alphabet Base64 over the scramble) are still read.
#include <QString>
#include <memory>
#include <optional>

namespace variz {

class SecretCodec
{
public:
    virtual ~SecretCodec() = default;
    virtual QString Seal(const QString& clear, const QString& keyName) const = 0;
    // nullopt when the value was sealed under another key or name, or was altered.
    virtual std::optional<QString> Open(const QString& sealed, const QString& keyName) const = 0;

    static bool IsSealed(const QString& stored) { return stored.startsWith(SealPrefix()); }
    static QString SealPrefix() { return QStringLiteral("enc1:"); }
};

// The codec registered at start-up; nullptr before (sealed values then read as empty).
SecretCodec* ProgramSecretCodec();
void SetProgramSecretCodec(std::shared_ptr<SecretCodec> codec);

// The enciphered legacy form: own-alphabet Base64 of the text's Windows-1252 bytes
// scrambled with the settings' key byte in rolling mode. Deciphering a text that is not in
// that form gives an empty text.
QString DecipherLegacySetting(const QString& stored);
QString EncipherLegacySetting(const QString& clear);

} // namespace variz
