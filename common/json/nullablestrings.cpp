#include "common/json/nullablestrings.h"

#include "common/core/codepage.h"
#include "common/json/jsonconvert.h"
#include "common/text/encodings.h"
#include "common/text/scramble.h"

#include <QFile>
#include <QSaveFile>
#include <atomic>

namespace variz {

namespace {
std::atomic<uint8_t> g_keyByte{TNullableEncryptedString::DefaultKeyByte};
}

Variant TNullableString::GetAsVariant() const
{
    return m_isNull ? Variant::null() : Variant(m_value);
}

void TNullableString::SetAsVariant(const Variant& value)
{
    if (value.isNull())
        SetNull();
    else
        SetValue(value.toString());
}

void TNullableString::ReadJSON(const JsonValue& value)
{
    SetValue(JsonToString(value));
}

QString TNullableBase64String::UnencodedValue() const
{
    return QString::fromUtf8(Base64DecodeToBytes(m_value.toLatin1()));
}

void TNullableBase64String::SetUnencodedValue(const QString& text)
{
    SetValue(QString::fromLatin1(Base64EncodeStr(text)));
}

void TNullableBase64String::LoadFromFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Impossibile aprire il file %1: %2").arg(filePath, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Errore di lettura del file %1: %2").arg(filePath, file.errorString()));
    SetUnencodedValue(DecodeCodePage(bytes, CodePage::Windows1252));
}

void TNullableBase64String::SaveToFile(const QString& filePath) const
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Impossibile creare il file %1: %2").arg(filePath, file.errorString()));
    file.write(EncodeCodePage(UnencodedValue(), CodePage::Windows1252));
    if (!file.commit())
        throw Exception(QStringLiteral("Errore di scrittura del file %1: %2").arg(filePath, file.errorString()));
}

QString TNullableEncryptedString::UnencryptedValue() const
{
    const QByteArray scrambled = Base64DecodeToBytes(m_value.toLatin1());
    return DecodeCodePage(ScrambleBytes(scrambled, KeyByte(), true), CodePage::Windows1252);
}

void TNullableEncryptedString::SetUnencryptedValue(const QString& text)
{
    const QByteArray ansi = EncodeCodePage(text, CodePage::Windows1252);
    SetValue(QString::fromLatin1(Base64EncodeBytes(ScrambleStr(ansi, KeyByte(), true))));
}

uint8_t TNullableEncryptedString::KeyByte()
{
    return g_keyByte.load();
}

void TNullableEncryptedString::SetKeyByte(uint8_t key)
{
    g_keyByte.store(key);
}

} // namespace variz
