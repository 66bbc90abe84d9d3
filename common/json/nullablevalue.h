#pragma once
// The nullable value holders of the web-service models: a value with a null flag beside it
// and one fixed JSON form per class. TNullableBase is what the model objects and arrays see
// of any holder; TNullableValue<T> keeps the value.
#include "common/core/variant.h"
#include "common/json/jsonvalue.h"
#include <QString>

namespace variz {

class TNullableBase
{
public:
    virtual ~TNullableBase() = default;

    virtual QString ClassName() const = 0;
    bool IsNull() const { return m_isNull; }
    virtual void SetNull() = 0;

    // JSON null when null, else the class's own form.
    JsonValue GetAsJSONValue() const { return m_isNull ? JsonValue() : ValueAsJSON(); }
    // No value raises "<class>.SetAsJSONValue(nil)"; JSON null makes the holder null; any other
    // value is read by the class's rule, leaving the holder unchanged when it is refused.
    void SetAsJSONValue(const JsonValue* value);
    void SetAsJSONValue(const JsonValue& value) { SetAsJSONValue(&value); }
    QString ToJSON() const { return GetAsJSONValue().toJSON(); }

    virtual Variant GetAsVariant() const = 0;
    // Variant null makes the holder null; the variant's conversion errors pass through.
    virtual void SetAsVariant(const Variant& value) = 0;

protected:
    TNullableBase() = default;
    TNullableBase(const TNullableBase&) = default;
    TNullableBase& operator=(const TNullableBase&) = default;

    virtual JsonValue ValueAsJSON() const = 0;
    virtual void ReadJSON(const JsonValue& value) = 0; // never JSON null

    bool m_isNull = true;
};

template <typename T>
class TNullableValue : public TNullableBase
{
public:
    using ValueType = T;

    TNullableValue() = default;
    explicit TNullableValue(const T& value) { SetValue(value); }

    // The null value of the class while the holder is null.
    const T& Value() const { return m_value; }
    void SetValue(const T& value)
    {
        m_value = value;
        m_isNull = false;
    }
    void SetNull() override
    {
        m_value = GetNullValue();
        m_isNull = true;
    }
    // The null value of the class counts as no value.
    void SetFilteredValue(const T& value)
    {
        if (IsNullValue(value))
            SetNull();
        else
            SetValue(value);
    }

    virtual T GetNullValue() const { return T(); }
    virtual bool IsNullValue(const T& value) const { return value == GetNullValue(); }

protected:
    T m_value{};
};

} // namespace variz
