#include "common/json/jsonvalue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <string>

namespace variz {

namespace {

// Builds our tree from the parser's events; numbers keep the text the parser read.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json>
{
public:
    bool null() override { return put(JsonValue()); }
    bool boolean(bool val) override { return put(JsonValue::boolean(val)); }
    bool number_integer(number_integer_t val) override
    {
        return put(JsonValue::numberText(QString::number(qint64(val))));
    }
    bool number_unsigned(number_unsigned_t val) override
    {
        return put(JsonValue::numberText(QString::number(quint64(val))));
    }
    bool number_float(number_float_t, const string_t& s) override
    {
        return put(JsonValue::numberText(QString::fromStdString(s)));
    }
    bool string(string_t& val) override { return put(JsonValue::string(QString::fromStdString(val))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(JsonValue::object()); }
    bool key(string_t& val) override
    {
        m_stack.back().key = QString::fromStdString(val);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override
    {
        m_error = QString::fromUtf8(ex.what());
        return false;
    }

    static constexpr size_t MaxDepth = 512;
    JsonValue result;
    QString m_error;

private:
    struct Frame
    {
        JsonValue value;
        QString key;
    };

    bool put(JsonValue value)
    {
        if (m_stack.empty())
            result = std::move(value);
        else if (m_stack.back().value.isObject())
            m_stack.back().value.add(m_stack.back().key, std::move(value));
        else
            m_stack.back().value.append(std::move(value));
        return true;
    }
    // Writing and freeing a value recurse through its levels; text from outside must not be
    // able to exhaust the stack.
    bool open(JsonValue container)
    {
        if (m_stack.size() >= MaxDepth) {
            m_error = QStringLiteral("JSON annidato oltre %1 livelli").arg(MaxDepth);
            return false;
        }
        m_stack.push_back(Frame{std::move(container), {}});
        return true;
    }
    bool close()
    {
        JsonValue done = std::move(m_stack.back().value);
        m_stack.pop_back();
        return put(std::move(done));
    }

    std::vector<Frame> m_stack;
};

const char upperHexDigits[] = "0123456789ABCDEF";
const char lowerHexDigits[] = "0123456789abcdef";

void appendUnicodeEscape(QString& out, char16_t c, const char* hexDigits)
{
    out += u"\\u";
    out += QLatin1Char(hexDigits[(c >> 12) & 15]);
    out += QLatin1Char(hexDigits[(c >> 8) & 15]);
    out += QLatin1Char(hexDigits[(c >> 4) & 15]);
    out += QLatin1Char(hexDigits[c & 15]);
}

} // namespace

JsonValue JsonValue::boolean(bool value)
{
    JsonValue v;
    v.m_kind = Kind::Boolean;
    v.m_bool = value;
    return v;
}

JsonValue JsonValue::number(int64_t value)
{
    return numberText(QString::number(qint64(value)));
}

JsonValue JsonValue::number(double value)
{
    return numberText(JsonFloatText(value));
}

JsonValue JsonValue::numberText(const QString& digits)
{
    JsonValue v;
    v.m_kind = Kind::Number;
    v.m_text = digits;
    return v;
}

JsonValue JsonValue::string(const QString& value)
{
    JsonValue v;
    v.m_kind = Kind::String;
    v.m_text = value;
    return v;
}

JsonValue JsonValue::array()
{
    JsonValue v;
    v.m_kind = Kind::Array;
    return v;
}

JsonValue JsonValue::object()
{
    JsonValue v;
    v.m_kind = Kind::Object;
    return v;
}

QString JsonValue::valueText() const
{
    switch (m_kind) {
    case Kind::Boolean:
        return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Number:
    case Kind::String:
        return m_text;
    default:
        return QString();
    }
}

void JsonValue::append(JsonValue value)
{
    m_items.push_back(std::move(value));
}

const JsonValue* JsonValue::find(QStringView key) const
{
    if (m_kind != Kind::Object)
        return nullptr;
    for (int i = 0; i < m_keys.size(); ++i)
        if (m_keys.at(i) == key)
            return &m_items[size_t(i)];
    return nullptr;
}

void JsonValue::add(const QString& key, JsonValue value)
{
    m_keys.append(key);
    m_items.push_back(std::move(value));
}

QString JsonValue::toJSON() const
{
    return toJSON(JsonEscape::Ascii);
}

QString JsonValue::toJSON(JsonEscape mode) const
{
    QString out;
    write(out, mode);
    return out;
}

void JsonValue::write(QString& out, JsonEscape mode) const
{
    switch (m_kind) {
    case Kind::Null:
        out += u"null";
        break;
    case Kind::Boolean:
        out += m_bool ? u"true" : u"false";
        break;
    case Kind::Number:
        out += m_text;
        break;
    case Kind::String:
        out += JsonQuote(m_text, mode);
        break;
    case Kind::Array:
        out += u'[';
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (i)
                out += u',';
            m_items[i].write(out, mode);
        }
        out += u']';
        break;
    case Kind::Object:
        out += u'{';
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (i)
                out += u',';
            out += JsonQuote(m_keys.at(int(i)), mode);
            out += u':';
            m_items[i].write(out, mode);
        }
        out += u'}';
        break;
    }
}

QString JsonValue::className() const
{
    switch (m_kind) {
    case Kind::Null:
        return QStringLiteral("TJSONNull");
    case Kind::Boolean:
        return m_bool ? QStringLiteral("TJSONTrue") : QStringLiteral("TJSONFalse");
    case Kind::Number:
        return QStringLiteral("TJSONNumber");
    case Kind::String:
        return QStringLiteral("TJSONString");
    case Kind::Array:
        return QStringLiteral("TJSONArray");
    case Kind::Object:
        return QStringLiteral("TJSONObject");
    }
    return QString();
}

JsonValue JsonValue::parse(const QString& text)
{
    QString error;
    std::optional<JsonValue> value = tryParse(text, &error);
    if (!value)
        throw EJSONParseError(error);
    return std::move(*value);
}

std::optional<JsonValue> JsonValue::tryParse(const QString& text, QString* error)
{
    return parseText(text, error, true);
}

std::optional<JsonValue> JsonValue::tryParseFirst(const QString& text, QString* error)
{
    return parseText(text, error, false);
}

std::optional<JsonValue> JsonValue::parseText(const QString& text, QString* error, bool strict)
{
    const QByteArray utf8 = text.toUtf8();
    TreeBuilder builder;
    const bool ok = nlohmann::json::sax_parse(utf8.constBegin(), utf8.constEnd(), &builder,
                                              nlohmann::json::input_format_t::json, strict);
    if (!ok) {
        if (error)
            *error = builder.m_error;
        return std::nullopt;
    }
    return std::move(builder.result);
}

bool JsonValue::operator==(const JsonValue& other) const
{
    return m_kind == other.m_kind && m_bool == other.m_bool && m_text == other.m_text
           && m_keys == other.m_keys && m_items == other.m_items;
}

QString JsonQuote(QStringView text, JsonEscape mode)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'"':
            out += u"\\\"";
            continue;
        case u'\\':
            out += u"\\\\";
            continue;
        case u'\b':
            out += u"\\b";
            continue;
        case u'\t':
            out += u"\\t";
            continue;
        case u'\n':
            out += u"\\n";
            continue;
        case u'\f':
            out += u"\\f";
            continue;
        case u'\r':
            out += u"\\r";
            continue;
        case u'/':
            out += mode != JsonEscape::Plain ? u"\\/" : u"/";
            continue;
        default:
            break;
        }
        const bool ascii = mode != JsonEscape::Plain;
        if (c < 32 || (ascii && c > 127))
            appendUnicodeEscape(out, c, mode == JsonEscape::AsciiLowerHex ? lowerHexDigits : upperHexDigits);
        else
            out += qc;
    }
    out += u'"';
    return out;
}

QString JsonFloatText(double value)
{
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("Valore numerico non valido per JSON"));
    if (value == 0)
        return QStringLiteral("0");
    // d.dddddddddddddde[+-]xx, correctly rounded to 15 significant digits.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const size_t ePos = sci.find('e');
    std::string mantissa = sci.substr(0, ePos);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const bool negative = mantissa.front() == '-';
    std::string digits;
    for (char ch : mantissa)
        if (ch >= '0' && ch <= '9')
            digits += ch;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0.";
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t intLen = size_t(exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen);
            out += '.';
            out += digits.substr(intLen);
        }
    }
    return QString::fromLatin1(out);
}

} // namespace variz
