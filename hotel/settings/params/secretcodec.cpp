#include "hotel/settings/params/secretcodec.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/text/encodings.h"
#include "common/text/scramble.h"
#include <mutex>

namespace variz {

namespace {

// The starting key byte of the enciphered settings; stored values depend on it.
constexpr uint8_t kSettingsScrambleKey = 0xA7;

std::mutex& codecMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<SecretCodec>& codecSlot()
{
    static std::shared_ptr<SecretCodec> codec;
    return codec;
}

} // namespace

SecretCodec* ProgramSecretCodec()
{
    std::lock_guard lock(codecMutex());
    return codecSlot().get();
}

void SetProgramSecretCodec(std::shared_ptr<SecretCodec> codec)
{
    std::lock_guard lock(codecMutex());
    codecSlot() = std::move(codec);
}

QString DecipherLegacySetting(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    try {
        const QByteArray bytes = DecodeBase64(stored.toLatin1());
        return DecodeCodePage(ScrambleStr(bytes, kSettingsScrambleKey, true), CodePage::Windows1252);
    } catch (const Exception&) {
        return {};
    }
}

QString EncipherLegacySetting(const QString& clear)
{
    const QByteArray bytes = EncodeCodePage(clear, CodePage::Windows1252);
    return QString::fromLatin1(EncodeBase64(ScrambleStr(bytes, kSettingsScrambleKey, true)));
}

} // namespace variz
