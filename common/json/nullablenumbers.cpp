#include "common/json/nullablenumbers.h"

#include "common/json/jsonconvert.h"

#include <charconv>
#include <cmath>

namespace variz {

namespace {

int decimalsOf(int factor)
{
    int decimals = 0;
    for (int f = factor; f > 1; f /= 10) {
        if (f % 10 != 0)
            throw Exception(QStringLiteral("Fattore di scala non decimale: %1").arg(factor));
        ++decimals;
    }
    return decimals;
}

// The exact decimal text of units / 10^decimals, without trailing zeros.
QString decimalText(int64_t units, int decimals)
{
    const bool negative = units < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units)
                                                  : static_cast<unsigned long long>(units);
    QString digits = QString::number(magnitude);
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, u'0'));
        QString intPart = digits.left(digits.size() - decimals);
        QString frac = digits.mid(digits.size() - decimals);
        while (!frac.isEmpty() && frac.endsWith(u'0'))
            frac.chop(1);
        digits = frac.isEmpty() ? intPart : intPart + u'.' + frac;
    }
    if (negative && magnitude != 0)
        digits.prepend(u'-');
    return digits;
}

[[noreturn]] void invalid(const char* what, const JsonValue& value)
{
    throw EConvertError(QStringLiteral("Valore %1 non valido (%2)!").arg(QLatin1String(what), value.toJSON()));
}

} // namespace

Variant TNullableInteger::GetAsVariant() const
{
    return m_isNull ? Variant::null() : Variant(m_value);
}

void TNullableInteger::SetAsVariant(const Variant& value)
{
    if (value.isNull())
        SetNull();
    else
        SetValue(value.toInt64());
}

void TNullableInteger::ReadJSON(const JsonValue& value)
{
    SetValue(JsonToInt64(value));
}

Variant TNullableDecimal::GetAsVariant() const
{
    return m_isNull ? Variant::null() : Variant(m_value);
}

void TNullableDecimal::SetAsVariant(const Variant& value)
{
    if (value.isNull())
        SetNull();
    else
        SetValue(value.toCurrency());
}

JsonValue TNullableDecimal::ValueAsJSON() const
{
    return JsonValue::number(DivRoundHalfEven(__int128(m_value.raw()) * GetScaleFactor(), Currency::Scale));
}

void TNullableDecimal::ReadJSON(const JsonValue& value)
{
    if (!value.isNumber())
        invalid("Decimal", value);
    const int64_t scaled = JsonStrToInt64(value.text());
    SetValue(Currency::fromRaw(DivRoundHalfEven(__int128(scaled) * Currency::Scale, GetScaleFactor())));
}

JsonValue TNullableFloatDecimal::ValueAsJSON() const
{
    const int factor = GetScaleFactor();
    const int64_t units = DivRoundHalfEven(__int128(m_value.raw()) * factor, Currency::Scale);
    return JsonValue::numberText(decimalText(units, decimalsOf(factor)));
}

void TNullableFloatDecimal::ReadJSON(const JsonValue& value)
{
    if (!value.isNumber())
        invalid("FloatDecimal", value);
    const int factor = GetScaleFactor();
    const int64_t units = ScaleNumberTextHalfEven(value.text(), decimalsOf(factor));
    SetValue(Currency::fromRaw(DivRoundHalfEven(__int128(units) * Currency::Scale, factor)));
}

Variant TNullableDouble::GetAsVariant() const
{
    return m_isNull ? Variant::null() : Variant(m_value);
}

void TNullableDouble::SetAsVariant(const Variant& value)
{
    if (value.isNull())
        SetNull();
    else
        SetValue(value.toDouble());
}

void TNullableDouble::ReadJSON(const JsonValue& value)
{
    if (!value.isNumber())
        invalid("Double", value);
    const std::string text = value.text().toStdString();
    double d = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), d);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(value.text()));
    SetValue(d);
}

JsonValue TNullableFPDecimal::ValueAsJSON() const
{
    const double scaled = std::nearbyint(m_value * GetScaleFactor()); // ties to even
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        throw EConvertError(QStringLiteral("Valore Decimal non valido (%1)!").arg(JsonFloatText(m_value)));
    return JsonValue::number(int64_t(scaled));
}

void TNullableFPDecimal::ReadJSON(const JsonValue& value)
{
    if (!value.isNumber())
        invalid("Decimal", value);
    SetValue(double(JsonStrToInt64(value.text())) / GetScaleFactor());
}

} // namespace variz
