#include "common/services/servicejson.h"

#include "common/core/errors.h"

namespace variz {

JsonValue TServiceJson::ParseObject(const QString& text)
{
    std::optional<JsonValue> value = JsonValue::tryParse(text);
    if (!value || !value->isObject())
        throw Exception(QStringLiteral("JSONObject not assigned"));
    return std::move(*value);
}

QString TServiceJson::Text(const JsonValue& object, QStringView key, const QString& def)
{
    const JsonValue* v = object.find(key);
    if (!v || v->isNull() || v->isArray() || v->isObject())
        return def;
    return v->valueText();
}

int TServiceJson::Int(const JsonValue& object, QStringView key, int def)
{
    const JsonValue* v = object.find(key);
    if (!v || !(v->isNumber() || v->isString()))
        return def;
    bool ok = false;
    const int n = v->text().trimmed().toInt(&ok);
    return ok ? n : def;
}

} // namespace variz
