#include "common/core/variant.h"

#include "common/core/errors.h"
#include "common/core/formatsettings.h"

#include <cmath>
#include <limits>

namespace variz {

namespace {

QString typeName(Variant::Type t)
{
    switch (t) {
    case Variant::Type::Unassigned: return QStringLiteral("Empty");
    case Variant::Type::Null: return QStringLiteral("Null");
    case Variant::Type::Bool: return QStringLiteral("Boolean");
    case Variant::Type::Int: return QStringLiteral("Int64");
    case Variant::Type::Double: return QStringLiteral("Double");
    case Variant::Type::Currency: return QStringLiteral("Currency");
    case Variant::Type::Text: return QStringLiteral("String");
    case Variant::Type::Bytes: return QStringLiteral("Bytes");
    case Variant::Type::DateTime: return QStringLiteral("Date");
    }
    return {};
}

[[noreturn]] void cannotConvert(Variant::Type from, const char* to)
{
    throw EConvertError(QStringLiteral("Impossibile convertire il variant di tipo (%1) nel tipo (%2)")
                            .arg(typeName(from), QLatin1String(to)));
}

// The settings used to read numbers written with the dot: no thousands separators.
const TFormatSettings& dotSettings()
{
    static const TFormatSettings fs = [] {
        TFormatSettings s = TFormatSettings::Italian();
        s.DecimalSeparator = u'.';
        s.ThousandSeparator = QChar();
        return s;
    }();
    return fs;
}

bool textToDouble(const QString& text, double& out)
{
    return TryStrToFloat(text, out, dotSettings()) || TryStrToFloat(text, out, TFormatSettings::Italian());
}

bool textToCurrency(const QString& text, Currency& out)
{
    return TryStrToCurr(text, out, dotSettings()) || TryStrToCurr(text, out, TFormatSettings::Italian());
}

// Nearest integer, halves away from zero, or EConvertError when out of range.
int64_t roundToInt64(double v, Variant::Type from)
{
    const double r = std::round(v);
    if (!std::isfinite(r) || r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        cannotConvert(from, "Int64");
    return int64_t(r);
}

// "yyyy-mm-dd[ hh:nn[:ss[.zzz]]]" (or with a "T"), as databases and files write them.
bool isoToDateTime(const QString& text, TDateTime& out)
{
    const QString t = text.trimmed();
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-')
        return false;
    const QDate date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return false;
    out = ToDateTime(date);
    if (t.size() == 10)
        return true;
    if (t[10] != u' ' && t[10] != u'T')
        return false;
    TDateTime time = 0;
    if (!TryStrToTime(t.mid(11), time, dotSettings()))
        return false;
    out = out < 0 ? out - time : out + time;
    return true;
}

} // namespace

Variant Variant::null()
{
    Variant v;
    v.m_value = NullTag{};
    return v;
}

Variant::Variant(bool v) : m_value(v) {}
Variant::Variant(int v) : m_value(int64_t(v)) {}
Variant::Variant(int64_t v) : m_value(v) {}
Variant::Variant(double v) : m_value(v) {}
Variant::Variant(Currency v) : m_value(v) {}
Variant::Variant(const QString& v) : m_value(v) {}
Variant::Variant(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}

Variant Variant::fromBytes(const QByteArray& v)
{
    Variant r;
    r.m_value = BytesValue{v};
    return r;
}

Variant Variant::fromDateTime(TDateTime v)
{
    Variant r;
    r.m_value = DateTimeValue{v};
    return r;
}

Variant::Type Variant::type() const
{
    return static_cast<Type>(m_value.index());
}

bool Variant::toBool() const
{
    switch (type()) {
    case Type::Unassigned: return false;
    case Type::Bool: return std::get<bool>(m_value);
    case Type::Int: return std::get<int64_t>(m_value) != 0;
    case Type::Double: return std::get<double>(m_value) != 0;
    case Type::Currency: return std::get<Currency>(m_value).raw() != 0;
    case Type::DateTime: return std::get<DateTimeValue>(m_value).v != 0;
    case Type::Text: {
        const QString t = std::get<QString>(m_value).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        if (textToDouble(t, d))
            return d != 0;
        break;
    }
    default:
        break;
    }
    cannotConvert(type(), "Boolean");
}

int64_t Variant::toInt64() const
{
    switch (type()) {
    case Type::Unassigned: return 0;
    case Type::Bool: return std::get<bool>(m_value) ? 1 : 0;
    case Type::Int: return std::get<int64_t>(m_value);
    case Type::Double: return roundToInt64(std::get<double>(m_value), type());
    case Type::DateTime: return roundToInt64(std::get<DateTimeValue>(m_value).v, type());
    case Type::Currency: {
        const int64_t raw = std::get<Currency>(m_value).raw();
        int64_t units = raw / Currency::Scale;
        const int64_t rest = raw % Currency::Scale;
        if (rest * 2 >= Currency::Scale)
            ++units;
        else if (rest * 2 <= -Currency::Scale)
            --units;
        return units;
    }
    case Type::Text: {
        const QString& t = std::get<QString>(m_value);
        int64_t n = 0;
        if (TryStrToInt64(t, n))
            return n;
        double d = 0;
        if (textToDouble(t, d))
            return roundToInt64(d, type());
        break;
    }
    default:
        break;
    }
    cannotConvert(type(), "Int64");
}

int Variant::toInt() const
{
    const int64_t v = toInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        cannotConvert(type(), "Integer");
    return int(v);
}

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Unassigned: return 0;
    case Type::Bool: return std::get<bool>(m_value) ? 1 : 0;
    case Type::Int: return double(std::get<int64_t>(m_value));
    case Type::Double: return std::get<double>(m_value);
    case Type::Currency: return std::get<Currency>(m_value).toDouble();
    case Type::DateTime: return std::get<DateTimeValue>(m_value).v;
    case Type::Text: {
        double d = 0;
        if (textToDouble(std::get<QString>(m_value), d))
            return d;
        break;
    }
    default:
        break;
    }
    cannotConvert(type(), "Double");
}

Currency Variant::toCurrency() const
{
    switch (type()) {
    case Type::Unassigned: return Currency();
    case Type::Bool: return Currency::fromUnits(std::get<bool>(m_value) ? 1 : 0);
    case Type::Int: {
        const int64_t n = std::get<int64_t>(m_value);
        if (n > std::numeric_limits<int64_t>::max() / Currency::Scale
            || n < std::numeric_limits<int64_t>::min() / Currency::Scale)
            cannotConvert(type(), "Currency");
        return Currency::fromUnits(n);
    }
    case Type::Double: return Currency::fromDouble(std::get<double>(m_value));
    case Type::DateTime: return Currency::fromDouble(std::get<DateTimeValue>(m_value).v);
    case Type::Currency: return std::get<Currency>(m_value);
    case Type::Text: {
        Currency c;
        if (textToCurrency(std::get<QString>(m_value), c))
            return c;
        break;
    }
    default:
        break;
    }
    cannotConvert(type(), "Currency");
}

QString Variant::toString() const
{
    switch (type()) {
    case Type::Unassigned:
    case Type::Null: return QString();
    case Type::Bool: return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Int: return QString::number(std::get<int64_t>(m_value));
    case Type::Double: return FloatToStr(std::get<double>(m_value), dotSettings());
    case Type::Currency: return std::get<Currency>(m_value).toString(u'.');
    case Type::Text: return std::get<QString>(m_value);
    case Type::Bytes: return QString::fromUtf8(std::get<BytesValue>(m_value).v);
    case Type::DateTime: {
        const TDateTime v = std::get<DateTimeValue>(m_value).v;
        return FormatDateTime(TimeOf(v) == 0 ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                              v, TFormatSettings::Italian());
    }
    }
    return QString();
}

QByteArray Variant::toBytes() const
{
    switch (type()) {
    case Type::Unassigned: return QByteArray();
    case Type::Null: cannotConvert(type(), "Bytes");
    case Type::Bytes: return std::get<BytesValue>(m_value).v;
    default: return toString().toUtf8();
    }
}

TDateTime Variant::toDateTime() const
{
    switch (type()) {
    case Type::Unassigned: return 0;
    case Type::Int: return double(std::get<int64_t>(m_value));
    case Type::Double: return std::get<double>(m_value);
    case Type::Currency: return std::get<Currency>(m_value).toDouble();
    case Type::DateTime: return std::get<DateTimeValue>(m_value).v;
    case Type::Text: {
        const QString& t = std::get<QString>(m_value);
        TDateTime d = 0;
        if (TryStrToDateTime(t, d, TFormatSettings::Italian()) || isoToDateTime(t, d))
            return d;
        break;
    }
    default:
        break;
    }
    cannotConvert(type(), "Date");
}

bool Variant::operator==(const Variant& other) const
{
    return m_value == other.m_value;
}

} // namespace variz
