#pragma once
// Boolean holders: written as JSON true/false, or as the numbers 1/0 for services that
// carry flags as integers.
#include "common/json/nullablevalue.h"

namespace variz {

class TNullableBoolean : public TNullableValue<bool>
{
public:
    using TNullableValue::TNullableValue;
    QString ClassName() const override { return QStringLiteral("TNullableBoolean"); }
    Variant GetAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

protected:
    JsonValue ValueAsJSON() const override { return JsonValue::boolean(m_value); }
    void ReadJSON(const JsonValue& value) override;
};

// Written 1 or 0; read from a 32-bit integer number, non-zero meaning true.
class TNullableIntBoolean : public TNullableValue<bool>
{
public:
    using TNullableValue::TNullableValue;
    QString ClassName() const override { return QStringLiteral("TNullableIntBoolean"); }
    Variant GetAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

protected:
    JsonValue ValueAsJSON() const override { return JsonValue::number(int64_t(m_value ? 1 : 0)); }
    void ReadJSON(const JsonValue& value) override;
};

} // namespace variz
