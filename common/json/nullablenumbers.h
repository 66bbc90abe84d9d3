#pragma once
// Number holders: 64-bit integers, amounts written as integer counts of a fraction
// (TNullableDecimal2 writes cents), amounts written as rounded fractional numbers, doubles,
// and doubles written as integer counts of a fraction.
#include "common/core/currency.h"
#include "common/json/nullablevalue.h"
#include <cstdint>

namespace variz {

class TNullableInteger : public TNullableValue<int64_t>
{
public:
    using TNullableValue::TNullableValue;
    QString ClassName() const override { return QStringLiteral("TNullableInteger"); }
    Variant GetAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

protected:
    JsonValue ValueAsJSON() const override { return JsonValue::number(m_value); }
    void ReadJSON(const JsonValue& value) override;
};

// An amount written as the integer value x factor, rounded half to even on the exact
// ten-thousandths; read from an integer number only.
class TNullableDecimal : public TNullableValue<Currency>
{
public:
    using TNullableValue::TNullableValue;
    QString ClassName() const override { return QStringLiteral("TNullableDecimal"); }
    virtual int GetScaleFactor() const = 0;
    Variant GetAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

protected:
    JsonValue ValueAsJSON() const override;
    void ReadJSON(const JsonValue& value) override;
};

class TNullableDecimal2 : public TNullableDecimal
{
public:
    using TNullableDecimal::TNullableDecimal;
    QString ClassName() const override { return QStringLiteral("TNullableDecimal2"); }
    int GetScaleFactor() const override { return 100; }
};

class TNullableDecimal3 : public TNullableDecimal
{
public:
    using TNullableDecimal::TNullableDecimal;
    QString ClassName() const override { return QStringLiteral("TNullableDecimal3"); }
    int GetScaleFactor() const override { return 1000; }
};

class TNullableDecimal4 : public TNullableDecimal
{
public:
    using TNullableDecimal::TNullableDecimal;
    QString ClassName() const override { return QStringLiteral("TNullableDecimal4"); }
    int GetScaleFactor() const override { return 10000; }
};

// An amount written as a fractional number rounded half to even to 1/factor (a power of
// ten); any number is read and rounded the same way.
class TNullableFloatDecimal : public TNullableDecimal
{
public:
    using TNullableDecimal::TNullableDecimal;
    QString ClassName() const override { return QStringLiteral("TNullableFloatDecimal"); }

protected:
    JsonValue ValueAsJSON() const override;
    void ReadJSON(const JsonValue& value) override;
};

class TNullableFloatDecimal2 : public TNullableFloatDecimal
{
public:
    using TNullableFloatDecimal::TNullableFloatDecimal;
    QString ClassName() const override { return QStringLiteral("TNullableFloatDecimal2"); }
    int GetScaleFactor() const override { return 100; }
};

class TNullableDouble : public TNullableValue<double>
{
public:
    using TNullableValue::TNullableValue;
    QString ClassName() const override { return QStringLiteral("TNullableDouble"); }
    Variant GetAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

protected:
    JsonValue ValueAsJSON() const override { return JsonValue::number(m_value); }
    void ReadJSON(const JsonValue& value) override;
};

// A double written as the integer round-half-even(value x factor); read from an integer.
class TNullableFPDecimal : public TNullableDouble
{
public:
    using TNullableDouble::TNullableDouble;
    QString ClassName() const override { return QStringLiteral("TNullableFPDecimal"); }
    virtual int GetScaleFactor() const = 0;

protected:
    JsonValue ValueAsJSON() const override;
    void ReadJSON(const JsonValue& value) override;
};

class TNullableDecimal6 : public TNullableFPDecimal
{
public:
    using TNullableFPDecimal::TNullableFPDecimal;
    QString ClassName() const override { return QStringLiteral("TNullableDecimal6"); }
    int GetScaleFactor() const override { return 1000000; }
};

} // namespace variz
