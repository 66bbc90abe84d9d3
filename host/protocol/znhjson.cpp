#include "host/protocol/znhjson.h"

#include <cmath>

namespace znh {

JsonValue ReadJsonText(const QString& text)
{
    std::optional<JsonValue> value = JsonValue::tryParseFirst(text);
    if (!value)
        throw EParserException(QStringLiteral("Invalid content [") + text + QStringLiteral("]"));
    return std::move(*value);
}

QString WriteJsonText(const JsonValue& value)
{
    return value.toJSON(variz::JsonEscape::AsciiLowerHex);
}

const JsonValue* Member(const JsonValue* object, QStringView name)
{
    if (!object || !object->isObject())
        return nullptr;
    return object->find(name);
}

namespace {

// The whole text as a decimal integer, or 0.
int64_t TextToInt(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

int64_t JsonToInt(const JsonValue* value)
{
    if (!value)
        return 0;
    switch (value->kind()) {
    case JsonValue::Kind::Boolean:
        return value->boolValue() ? 1 : 0;
    case JsonValue::Kind::Number: {
        bool ok = false;
        const qlonglong v = value->text().toLongLong(&ok);
        if (ok)
            return v;
        const double d = value->text().toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::fabs(d) > 9.2e18)
            return 0;
        return int64_t(std::nearbyint(d)); // half to the even neighbour
    }
    case JsonValue::Kind::String:
        return TextToInt(value->text());
    default:
        return 0;
    }
}

bool JsonToBool(const JsonValue* value)
{
    if (!value)
        return false;
    switch (value->kind()) {
    case JsonValue::Kind::Null:
        return false;
    case JsonValue::Kind::Boolean:
        return value->boolValue();
    case JsonValue::Kind::Number:
        return value->text().toDouble() != 0;
    case JsonValue::Kind::String:
        return !value->text().isEmpty();
    default:
        return true;
    }
}

QString JsonToText(const JsonValue* value)
{
    if (!value || value->isNull())
        return QString();
    if (value->isArray() || value->isObject())
        return WriteJsonText(*value);
    return value->valueText();
}

Currency JsonToMoney(const JsonValue* value)
{
    // Amounts are added to and subtracted from one another (a close against the lines a device
    // read, totals): a bound far below what 64 bits hold keeps every such sum exact.
    const int64_t thousandths = JsonToInt(value);
    if (thousandths > MaxMoneyThousandths || thousandths < -MaxMoneyThousandths)
        return Currency();
    return Currency::fromRaw(thousandths * 10);
}

int64_t MoneyToThousandths(Currency value)
{
    return value.raw() / 10; // C++ division cuts toward zero
}

JsonValue MoneyToJson(Currency value)
{
    return JsonValue::number(MoneyToThousandths(value));
}

JsonValue IntAsText(int64_t value)
{
    return JsonValue::string(QString::number(qint64(value)));
}

bool IsValidJSonArray(const JsonValue* value)
{
    return value && value->isArray();
}

} // namespace znh
