#pragma once
// A number as its decimal digits, for formatting and for exact decimal rounding. A double
// becomes the shortest digit string that reads back as the same double, so 2.675 rounds to
// 2.68 as the person who typed it expects, not to the 2.67 its binary value would give.
#include "common/core/currency.h"
#include <string>

namespace variz {

struct DecimalNumber
{
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int exponent = 0;   // value = 0.d1d2d3... * 10^exponent

    static DecimalNumber fromDouble(double value); // finite values only
    static DecimalNumber fromCurrency(Currency value);

    bool isZero() const { return digits.empty(); }
    // Halves away from zero; a value that becomes zero loses its sign.
    void roundToDecimals(int decimals);
    void roundToSignificant(int count);
    // The digits before the point ("" for a value below one) and the first n after it.
    std::string integerDigits() const;
    std::string fractionDigits(int n) const;

private:
    void roundAt(int keep);
    void normalise();
};

} // namespace variz
