#include "common/json/nullablebooleans.h"

#include "common/json/jsonconvert.h"

namespace variz {

Variant TNullableBoolean::GetAsVariant() const
{
    return m_isNull ? Variant::null() : Variant(m_value);
}

void TNullableBoolean::SetAsVariant(const Variant& value)
{
    if (value.isNull())
        SetNull();
    else
        SetValue(value.toBool());
}

void TNullableBoolean::ReadJSON(const JsonValue& value)
{
    SetValue(JsonToBoolean(value));
}

Variant TNullableIntBoolean::GetAsVariant() const
{
    return m_isNull ? Variant::null() : Variant(m_value);
}

void TNullableIntBoolean::SetAsVariant(const Variant& value)
{
    if (value.isNull())
        SetNull();
    else
        SetValue(value.toBool());
}

void TNullableIntBoolean::ReadJSON(const JsonValue& value)
{
    if (!value.isNumber())
        throw EConvertError(QStringLiteral("Valore IntBoolean non valido (%1)!").arg(value.toJSON()));
    SetValue(JsonStrToInt(value.text()) != 0);
}

} // namespace variz
