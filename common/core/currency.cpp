#include "common/core/currency.h"

#include "common/core/decimalnumber.h"
#include "common/core/errors.h"
#include "common/core/poweroften.h"

#include <cmath>
#include <limits>

namespace variz {

namespace {

using i128 = __int128;

[[noreturn]] void overflow()
{
    throw EConvertError(QStringLiteral("Valore monetario fuori dall'intervallo consentito"));
}

[[noreturn]] void divisionByZero()
{
    throw EConvertError(QStringLiteral("Divisione per zero"));
}

Currency checked(i128 raw)
{
    if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min())
        overflow();
    return Currency::fromRaw(int64_t(raw));
}

// a / b rounded to the nearest integer, halves away from zero.
i128 divRound(i128 a, i128 b)
{
    i128 q = a / b;
    i128 r = a % b;
    if (r < 0)
        r = -r;
    const i128 absB = b < 0 ? -b : b;
    if (2 * r >= absB)
        q += ((a < 0) != (b < 0)) ? -1 : 1;
    return q;
}

// raw * mantissa * 10^shift, rounded; mantissa below 10^18.
Currency scaleDecimal(int64_t raw, int64_t mantissa, int shift)
{
    i128 product = i128(raw) * mantissa;
    if (product == 0)
        return Currency();
    if (shift >= 0) {
        if (shift > 38)
            overflow();
        const i128 limit = i128(std::numeric_limits<int64_t>::max()) + 1;
        for (int i = 0; i < shift; ++i) {
            product *= 10;
            if (product > limit || product < -limit)
                overflow();
        }
        return checked(product);
    }
    if (-shift > 38)
        return Currency();
    return checked(divRound(product, PowerOfTen<i128>(-shift)));
}

} // namespace

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("Valore non valido per un importo"));
    DecimalNumber d = DecimalNumber::fromDouble(value);
    d.roundToDecimals(4);
    if (d.isZero())
        return Currency();
    if (d.exponent + 4 > 19)
        overflow();
    i128 raw = 0;
    for (int i = 0; i < d.exponent + 4; ++i)
        raw = raw * 10 + (i < int(d.digits.size()) ? d.digits[size_t(i)] - '0' : 0);
    return checked(d.negative ? -raw : raw);
}

std::optional<Currency> Currency::parse(QStringView text, QChar decimalSeparator)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    i128 value = 0;
    int digitCount = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > i128(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        ++digitCount;
    }
    value *= Scale;
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        int decimals = 0;
        bool roundUp = false;
        for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
            const int digit = text[i].unicode() - '0';
            if (decimals < 4)
                value += digit * PowerOfTen<i128>(3 - decimals);
            else if (decimals == 4)
                roundUp = digit >= 5;
            ++decimals;
            ++digitCount;
        }
        if (roundUp)
            ++value;
    }
    if (i != text.size() || digitCount == 0)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int64_t>::max() || value < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return fromRaw(int64_t(value));
}

QString Currency::toString(QChar decimalSeparator) const
{
    const uint64_t mag = m_raw < 0 ? uint64_t(0) - uint64_t(m_raw) : uint64_t(m_raw);
    QString s = QString::number(mag / Scale);
    uint64_t frac = mag % Scale;
    if (frac != 0) {
        int width = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --width;
        }
        s += decimalSeparator;
        s += QStringLiteral("%1").arg(frac, width, 10, QLatin1Char('0'));
    }
    if (m_raw < 0)
        s.prepend(u'-');
    return s;
}

Currency Currency::operator*(Currency o) const
{
    return checked(divRound(i128(m_raw) * o.m_raw, Scale));
}

Currency Currency::operator/(int64_t n) const
{
    if (n == 0)
        divisionByZero();
    return checked(divRound(m_raw, n));
}

Currency Currency::operator/(Currency o) const
{
    if (o.m_raw == 0)
        divisionByZero();
    return checked(divRound(i128(m_raw) * Scale, o.m_raw));
}

Currency Currency::mulDouble(double factor) const
{
    if (!std::isfinite(factor))
        throw EConvertError(QStringLiteral("Fattore non valido per un importo"));
    const DecimalNumber f = DecimalNumber::fromDouble(factor);
    if (f.isZero())
        return Currency();
    const int64_t mantissa = std::stoll(f.digits);
    const int shift = f.exponent - int(f.digits.size());
    return scaleDecimal(m_raw, f.negative ? -mantissa : mantissa, shift);
}

} // namespace variz
