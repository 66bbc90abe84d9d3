#pragma once
// Date and time holders, each with the text form its services expect: compact
// "yyyymmddhhnnss" and "yyyymmdd" strings, ISO 8601 in UTC, and ISO dates. Values are local
// TDateTime.
#include "common/core/datetime.h"
#include "common/json/nullablevalue.h"

namespace variz {

class TNullableDateTime : public TNullableValue<TDateTime>
{
public:
    using TNullableValue::TNullableValue;
    QString ClassName() const override { return QStringLiteral("TNullableDateTime"); }
    Variant GetAsVariant() const override;
    void SetAsVariant(const Variant& value) override;

protected:
    JsonValue ValueAsJSON() const override;
    void ReadJSON(const JsonValue& value) override;
};

// "yyyymmdd"; reads the date of an 8- or 14-character string.
class TNullableDate : public TNullableDateTime
{
public:
    using TNullableDateTime::TNullableDateTime;
    QString ClassName() const override { return QStringLiteral("TNullableDate"); }

protected:
    JsonValue ValueAsJSON() const override;
    void ReadJSON(const JsonValue& value) override;
};

// "2024-01-31T14:30:05.000Z": written in UTC, read from any ISO 8601 form into local time.
class TNullableISODateTime : public TNullableDateTime
{
public:
    using TNullableDateTime::TNullableDateTime;
    QString ClassName() const override { return QStringLiteral("TNullableISODateTime"); }

protected:
    JsonValue ValueAsJSON() const override;
    void ReadJSON(const JsonValue& value) override;
};

// "2024-01-31"; reads positions 1-4, 6-7 and 9-10 of a string of ten or more characters.
class TNullableISODate : public TNullableDateTime
{
public:
    using TNullableDateTime::TNullableDateTime;
    QString ClassName() const override { return QStringLiteral("TNullableISODate"); }

protected:
    JsonValue ValueAsJSON() const override;
    void ReadJSON(const JsonValue& value) override;
};

// ISO 8601 date and time ("2024-01-31", "2024-01-31T10:00", "...:05.123+01:00",
// "20240131T100005Z"); a text without an offset is UTC. Raises EConvertError.
QDateTime ParseISO8601(const QString& text);

} // namespace variz
