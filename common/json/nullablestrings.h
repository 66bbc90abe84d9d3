#pragma once
// Text holders: plain text, text carried as Base64 of its UTF-8 bytes, and text carried
// scrambled and Base64-encoded (the form in which peers exchange clerk passwords and card
// descriptions).
#include "common/json/nullablevalue.h"
#include <cstdint>

namespace variz {

class TNullableString : public TNullableValue<QString>
{
public:
    using TNullableValue::TNullableValue;
    QString ClassName() const override { return QStringLiteral("TNullableString"); }
    Variant GetAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

protected:
    JsonValue ValueAsJSON() const override { return JsonValue::string(m_value); }
    void ReadJSON(const JsonValue& value) override;
};

// Value() is the Base64 text itself; UnencodedValue() is the text it carries.
class TNullableBase64String : public TNullableString
{
public:
    using TNullableString::TNullableString;
    QString ClassName() const override { return QStringLiteral("TNullableBase64String"); }

    QString UnencodedValue() const;
    void SetUnencodedValue(const QString& text);
    // The file's bytes read as Windows-1252 text; SaveToFile writes them back the same way.
    void LoadFromFile(const QString& filePath);
    void SaveToFile(const QString& filePath) const;
};

// Value() is Base64 of the scrambled Windows-1252 bytes of UnencryptedValue().
class TNullableEncryptedString : public TNullableString
{
public:
    using TNullableString::TNullableString;
    QString ClassName() const override { return QStringLiteral("TNullableEncryptedString"); }

    QString UnencryptedValue() const;
    void SetUnencryptedValue(const QString& text);

    // The starting key byte of the rolling scramble, the same in every program and peer.
    // It is a setting; the settings load installs the configured value.
    static constexpr uint8_t DefaultKeyByte = 0xA7;
    static uint8_t KeyByte();
    static void SetKeyByte(uint8_t key);
};

} // namespace variz
