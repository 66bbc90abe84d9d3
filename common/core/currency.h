#pragma once
// Money: a 64-bit count of ten-thousandths, never a double. Arithmetic is exact; every
// operation that must drop digits (multiplication, division, conversion from double)
// rounds to the nearest ten-thousandth with halves away from zero.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace variz {

class Currency
{
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t tenThousandths)
    {
        Currency c;
        c.m_raw = tenThousandths;
        return c;
    }
    static constexpr Currency fromUnits(int64_t units) { return fromRaw(units * Scale); }
    // Nearest ten-thousandth of a double; raises EConvertError when out of range or not finite.
    static Currency fromDouble(double value);
    // Exact parse of "[-]digits[<sep>digits]" with at most four decimals after the separator
    // (more decimals are rounded half away from zero); no thousands separators, no exponent.
    static std::optional<Currency> parse(QStringView text, QChar decimalSeparator = u'.');

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / Scale; }
    // Shortest decimal form with at most four decimals: 1234.5, 12, -0.0001.
    QString toString(QChar decimalSeparator = u'.') const;

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    Currency& operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency& operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    constexpr Currency operator*(int64_t n) const { return fromRaw(m_raw * n); }
    Currency operator*(Currency o) const;       // rounded to the ten-thousandth
    Currency operator/(int64_t n) const;        // rounded; raises EConvertError on 0
    Currency operator/(Currency o) const;       // rounded; raises EConvertError on 0
    Currency mulDouble(double factor) const;    // rounded (quantities, percentages)

private:
    int64_t m_raw = 0;
};

} // namespace variz
