#include "common/json/jsonconvert.h"

#include <limits>
#include <string>

namespace variz {

namespace {

[[noreturn]] void invalidInteger(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

[[noreturn]] void unsupported(const JsonValue& value, const char* target)
{
    throw EConvertError(QStringLiteral("Conversion from %1 to %2 is not supported")
                            .arg(value.className(), QLatin1String(target)));
}

[[noreturn]] void numberOutOfRange(const QString& text)
{
    throw EConvertError(QStringLiteral("Valore fuori dall'intervallo consentito (%1)").arg(text));
}

constexpr __int128 kInt64Max = std::numeric_limits<int64_t>::max();

} // namespace

int64_t JsonStrToInt64(const QString& text)
{
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i >= text.size())
        invalidInteger(text);
    __int128 acc = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            invalidInteger(text);
        acc = acc * 10 + (c - u'0');
        if (acc > kInt64Max + 1)
            invalidInteger(text);
    }
    if (negative)
        acc = -acc;
    if (acc > kInt64Max)
        invalidInteger(text);
    return int64_t(acc);
}

int JsonStrToInt(const QString& text)
{
    const int64_t v = JsonStrToInt64(text);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        invalidInteger(text);
    return int(v);
}

QString JsonToString(const JsonValue& value)
{
    if (value.isArray() || value.isObject())
        unsupported(value, "string");
    return value.valueText();
}

int64_t JsonToInt64(const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Boolean:
        return value.boolValue() ? 1 : 0;
    case JsonValue::Kind::Number:
    case JsonValue::Kind::String:
        return JsonStrToInt64(value.text());
    case JsonValue::Kind::Null:
        return 0;
    default:
        unsupported(value, "Int64");
    }
}

bool TryJsonStrToBool(const QString& text, bool& out)
{
    if (text.compare(u"true", Qt::CaseInsensitive) == 0) {
        out = true;
        return true;
    }
    if (text.compare(u"false", Qt::CaseInsensitive) == 0) {
        out = false;
        return true;
    }
    bool ok = false;
    const double d = text.toDouble(&ok); // C locale: point only
    if (ok)
        out = d != 0;
    return ok;
}

bool JsonToBoolean(const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Boolean:
        return value.boolValue();
    case JsonValue::Kind::Number:
    case JsonValue::Kind::String: {
        bool out = false;
        if (!TryJsonStrToBool(value.text(), out))
            throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(value.text()));
        return out;
    }
    case JsonValue::Kind::Null:
        return false;
    default:
        unsupported(value, "Boolean");
    }
}

int64_t DivRoundHalfEven(__int128 numerator, int64_t denominator)
{
    __int128 q = numerator / denominator;
    __int128 r = numerator % denominator;
    if (r < 0)
        r = -r;
    const __int128 twice = r * 2;
    if (twice > denominator || (twice == denominator && (q % 2) != 0))
        q += numerator < 0 ? -1 : 1;
    if (q > kInt64Max || q < -kInt64Max - 1)
        throw EConvertError(QStringLiteral("Valore fuori dall'intervallo consentito"));
    return int64_t(q);
}

int64_t ScaleNumberTextHalfEven(const QString& numberText, int decimals)
{
    const std::string s = numberText.toStdString();
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    std::string digits;
    int fractionLength = 0;
    bool seenPoint = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else if (s[i] >= '0' && s[i] <= '9') {
            digits += s[i];
            if (seenPoint)
                ++fractionLength;
        } else {
            invalidInteger(numberText);
        }
    }
    if (digits.empty())
        invalidInteger(numberText);
    long exponent = 0;
    if (i < s.size()) {
        const std::string e = s.substr(i + 1);
        if (e.empty())
            invalidInteger(numberText);
        if (e.size() > 6) {
            if (e[0] == '-')
                return 0; // far below the smallest unit
            numberOutOfRange(numberText);
        }
        size_t used = 0;
        exponent = std::stol(e, &used);
        if (used != e.size())
            invalidInteger(numberText);
    }
    // value = digits * 10^shift
    long shift = exponent - fractionLength + decimals;
    const size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return 0;
    digits.erase(0, firstNonZero);

    __int128 acc = 0;
    if (shift >= 0) {
        if (long(digits.size()) + shift > 19)
            numberOutOfRange(numberText);
        for (char c : digits)
            acc = acc * 10 + (c - '0');
        for (long k = 0; k < shift; ++k)
            acc *= 10;
        if (acc > kInt64Max)
            numberOutOfRange(numberText);
        return negative ? -int64_t(acc) : int64_t(acc);
    }
    const long drop = -shift;
    std::string kept, dropped;
    if (drop >= long(digits.size())) {
        dropped = std::string(size_t(drop) - digits.size(), '0') + digits;
    } else {
        kept = digits.substr(0, digits.size() - size_t(drop));
        dropped = digits.substr(digits.size() - size_t(drop));
    }
    if (kept.size() > 19)
        numberOutOfRange(numberText);
    for (char c : kept)
        acc = acc * 10 + (c - '0');
    // compare the dropped part with one half
    int cmp;
    if (dropped[0] > '5')
        cmp = 1;
    else if (dropped[0] < '5')
        cmp = -1;
    else
        cmp = dropped.find_first_not_of('0', 1) == std::string::npos ? 0 : 1;
    if (cmp > 0 || (cmp == 0 && acc % 2 != 0))
        acc += 1;
    if (acc > kInt64Max)
        numberOutOfRange(numberText);
    return negative ? -int64_t(acc) : int64_t(acc);
}

} // namespace variz
