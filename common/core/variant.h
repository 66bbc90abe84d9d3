#pragma once
// Variant: a value of the system's dynamic type. Unassigned (no value at all, e.g. a query
// with no row) is distinct from Null (a row whose column is null); the helpers need both.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

namespace variz {

struct TFormatSettings;

class Variant
{
public:
    enum class Type { Unassigned, Null, Bool, Int, Double, Currency, Text, Bytes, DateTime };

    Variant() = default; // unassigned
    static Variant null();
    Variant(bool v);
    Variant(int v);
    Variant(int64_t v);
    Variant(double v);
    Variant(Currency v);
    Variant(const QString& v);
    Variant(const char* utf8);
    static Variant fromBytes(const QByteArray& v);
    static Variant fromDateTime(TDateTime v);

    Type type() const;
    bool isUnassigned() const { return type() == Type::Unassigned; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullOrUnassigned() const { return isUnassigned() || isNull(); }

    // Conversions follow the system's variant rules: unassigned gives 0 / "" / false;
    // null raises EConvertError except in toString (""); text is parsed with the dot or,
    // failing that, with the Italian comma; anything unconvertible raises EConvertError.
    bool toBool() const;
    int toInt() const;
    int64_t toInt64() const;
    double toDouble() const;
    Currency toCurrency() const;
    QString toString() const; // numbers with the dot, dates as dd/mm/yyyy [hh:nn:ss]
    QByteArray toBytes() const;
    TDateTime toDateTime() const;

    bool operator==(const Variant& other) const; // same type and value
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    struct NullTag
    {
        bool operator==(const NullTag&) const = default;
    };
    struct DateTimeValue
    {
        TDateTime v;
        bool operator==(const DateTimeValue&) const = default;
    };
    struct BytesValue
    {
        QByteArray v;
        bool operator==(const BytesValue&) const = default;
    };
    std::variant<std::monostate, NullTag, bool, int64_t, double, Currency, QString, BytesValue, DateTimeValue>
        m_value;
};

} // namespace variz
