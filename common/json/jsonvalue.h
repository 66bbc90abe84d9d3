#pragma once
// A JSON value as the web-service models see it: objects keep every pair in document order
// (duplicates included, the first one wins on lookup) and numbers keep the digits they were
// written with, so that amounts are read from their text and never through a double.
#include "common/core/errors.h"
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace variz {

// The JSON text could not be parsed.
class EJSONParseError : public Exception
{
public:
    using Exception::Exception;
};

enum class JsonEscape;

class JsonValue
{
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    JsonValue() = default; // null
    static JsonValue null() { return JsonValue(); }
    static JsonValue boolean(bool value);
    static JsonValue number(int64_t value);
    static JsonValue number(double value); // general form, 15 significant digits
    // Digits that are already a valid JSON number ("12.34", "-1E20"); not checked.
    static JsonValue numberText(const QString& digits);
    static JsonValue string(const QString& value);
    static JsonValue array();
    static JsonValue object();

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isBoolean() const { return m_kind == Kind::Boolean; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isString() const { return m_kind == Kind::String; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }

    bool boolValue() const { return m_bool; }
    // A string's content or a number's digits; empty for the other kinds.
    const QString& text() const { return m_text; }
    // The value's own text: a string's content, a number's digits, true or false, and an
    // empty text for null, arrays and objects.
    QString valueText() const;

    // Elements of an array or pairs of an object.
    int count() const { return int(m_items.size()); }
    const JsonValue& at(int index) const { return m_items.at(size_t(index)); }
    JsonValue& at(int index) { return m_items.at(size_t(index)); }
    void append(JsonValue value);

    const QString& keyAt(int index) const { return m_keys.at(index); }
    // The first pair with exactly this name, or nullptr.
    const JsonValue* find(QStringView key) const;
    void add(const QString& key, JsonValue value);

    // Compact text, plain ASCII: every character outside 32..127 is a \u escape.
    QString toJSON() const;
    QString toJSON(JsonEscape mode) const;

    // The class name the system's messages give for a value of this kind ("TJSONObject").
    QString className() const;

    static JsonValue parse(const QString& text); // raises EJSONParseError
    static std::optional<JsonValue> tryParse(const QString& text, QString* error = nullptr);
    // Reads the first complete value and ignores whatever text follows it.
    static std::optional<JsonValue> tryParseFirst(const QString& text, QString* error = nullptr);

    bool operator==(const JsonValue& other) const;

private:
    static std::optional<JsonValue> parseText(const QString& text, QString* error, bool strict);
    void write(QString& out, JsonEscape mode) const;

    Kind m_kind = Kind::Null;
    bool m_bool = false;
    QString m_text;
    std::vector<JsonValue> m_items;
    QStringList m_keys; // parallel to m_items for objects
};

// A JSON string literal of the text, quotes included. The ASCII forms escape the slash and
// every character outside 32..127 (upper- or lower-case hexadecimal digits); the plain form
// escapes only the quotation mark, the backslash and control characters.
enum class JsonEscape { Ascii, AsciiLowerHex, Plain };
QString JsonQuote(QStringView text, JsonEscape mode);

// A double in the general form of the system's number writer: at most 15 significant
// digits, a point, scientific form ("1E20", "1.5E-7") outside 0.00001 .. 10^15.
QString JsonFloatText(double value);

} // namespace variz
