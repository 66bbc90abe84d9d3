#include "common/text/rounding.h"
#include "common/core/errors.h"
#include "common/core/poweroften.h"
#include <cmath>

namespace variz {

namespace {

double roundHalfEven(double x)
{
    const double r = std::round(x); // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return r;
}

// The step choice on the pre-rounded magnitude f (units of 10^-(decimals + 3)).
template <typename T>
T chooseBoundary(T f, int mode)
{
    const T r = f % 1000;
    const T m = f - r;
    if (r == 0)
        return m;
    const T o = m + 1000;
    switch (mode) {
    case RoundNearest:
        return r >= 500 ? o : m;
    case RoundDown:
        return m;
    default:
        return o;
    }
}

} // namespace

double RoundValue(double value, int decimals, int mode)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals + 3);
    const double f = roundHalfEven(std::fabs(value) * scale);
    const double r = std::fmod(f, 1000.0);
    const double m = f - r;
    double boundary = m;
    if (r != 0) {
        const double o = m + 1000.0;
        if (mode == RoundNearest)
            boundary = r >= 500.0 ? o : m;
        else if (mode == RoundDown)
            boundary = m;
        else
            boundary = o;
    }
    if (boundary == 0)
        return 0.0;
    const double result = boundary / scale;
    return value < 0 ? -result : result;
}

Currency RoundCurrencyTo(Currency value, int decimals, int mode)
{
    if (decimals >= 4)
        return value;
    if (decimals < -10)
        throw EConvertError(QStringLiteral("RoundCurrency: numero di decimali non valido (%1)").arg(decimals));
    const int64_t raw = value.raw();
    const __int128 magnitude = raw < 0 ? -__int128(raw) : __int128(raw);
    // Units of 10^-(decimals + 3): finer than the ten-thousandth for 1-3 decimals, coarser
    // (so the pre-rounding really happens, ties to even) for 0 or fewer.
    const int e = decimals + 3;
    __int128 f;
    if (e >= 4) {
        f = magnitude * PowerOfTen<__int128>(e - 4);
    } else {
        const __int128 divisor = PowerOfTen<__int128>(4 - e);
        f = magnitude / divisor;
        const __int128 rest = magnitude % divisor;
        if (rest * 2 > divisor || (rest * 2 == divisor && f % 2 != 0))
            ++f;
    }
    const __int128 boundary = chooseBoundary<__int128>(f, mode);
    const __int128 result = e >= 4 ? boundary / PowerOfTen<__int128>(e - 4) : boundary * PowerOfTen<__int128>(4 - e);
    if (result > __int128(INT64_MAX))
        throw EConvertError(QStringLiteral("RoundCurrency: importo fuori dall'intervallo"));
    return Currency::fromRaw(raw < 0 ? -int64_t(result) : int64_t(result));
}

Currency RoundCurrency(Currency value, int mode, const TFormatSettings& fs)
{
    return RoundCurrencyTo(value, fs.CurrencyDecimals, mode);
}

double RoundDecimals(double value, int power)
{
    const double f = std::pow(10.0, power);
    if (value < 0)
        return std::trunc(value / f - 0.5) * f;
    return std::trunc(value / f + 0.5) * f;
}

Currency RoundPrice(Currency price, int rule)
{
    const int64_t raw = price.raw();
    const bool negative = raw < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    uint64_t units = magnitude / 10000;
    uint64_t fraction = magnitude % 10000;      // ten-thousandths of a unit
    if (fraction == 0)
        return price;
    const uint64_t tenths = fraction / 1000;
    const uint64_t belowTenth = fraction % 1000; // thousandths of a tenth: 500 is a half tenth
    switch (rule) {
    case 1:
        if (belowTenth == 0)
            return price;
        if (belowTenth <= 500)
            fraction = tenths * 1000 + 500;
        else if (tenths == 9)
            ++units, fraction = 0;
        else
            fraction = (tenths + 1) * 1000;
        break;
    case 2:
        fraction = tenths * 1000 + (belowTenth >= 500 ? 500 : 0);
        break;
    case 3:
        if (belowTenth == 0)
            return price;
        if (tenths == 9)
            ++units, fraction = 0;
        else
            fraction = (tenths + 1) * 1000;
        break;
    case 4:
        fraction = tenths * 1000;
        break;
    case 5:
        if (fraction <= 5000)
            fraction = 5000;
        else
            ++units, fraction = 0;
        break;
    case 6:
        fraction = fraction <= 4900 ? 0 : 5000;
        break;
    case 7:
        ++units, fraction = 0;
        break;
    case 8:
        fraction = 0;
        break;
    default:
        return price;
    }
    const uint64_t result = units * 10000 + fraction;
    if (result > uint64_t(INT64_MAX))
        throw EConvertError(QStringLiteral("RoundPrice: importo fuori dall'intervallo"));
    return Currency::fromRaw(negative ? -int64_t(result) : int64_t(result));
}

double LireToEuro(double lire)
{
    return RoundValue(lire / LireForOneEuro, 2, RoundNearest);
}

double EuroToLire(double euro)
{
    return RoundValue(euro * LireForOneEuro, 0, RoundNearest);
}

} // namespace variz
