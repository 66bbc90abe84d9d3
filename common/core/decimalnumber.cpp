#include "common/core/decimalnumber.h"

#include <charconv>
#include <cstdlib>

namespace variz {

DecimalNumber DecimalNumber::fromDouble(double value)
{
    DecimalNumber d;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    size_t pos = 0;
    if (text[pos] == '-') {
        d.negative = true;
        ++pos;
    }
    const size_t e = text.find('e');
    for (size_t i = pos; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.exponent = std::atoi(text.c_str() + e + 1) + 1;
    d.normalise();
    return d;
}

DecimalNumber DecimalNumber::fromCurrency(Currency value)
{
    DecimalNumber d;
    const int64_t raw = value.raw();
    d.negative = raw < 0;
    const uint64_t mag = d.negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    d.digits = std::to_string(mag);
    d.exponent = int(d.digits.size()) - 4;
    d.normalise();
    return d;
}

void DecimalNumber::normalise()
{
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    digits.erase(0, lead);
    exponent -= int(lead);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty()) {
        negative = false;
        exponent = 0;
    }
}

void DecimalNumber::roundAt(int keep)
{
    if (keep >= int(digits.size()))
        return;
    if (keep < 0) {
        digits.clear();
        normalise();
        return;
    }
    const bool up = digits[size_t(keep)] >= '5';
    digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[size_t(i)] == '9') {
            digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[size_t(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    normalise();
}

void DecimalNumber::roundToDecimals(int decimals)
{
    roundAt(exponent + decimals);
}

void DecimalNumber::roundToSignificant(int count)
{
    roundAt(count < 1 ? 1 : count);
}

std::string DecimalNumber::integerDigits() const
{
    if (exponent <= 0)
        return {};
    std::string s = digits.substr(0, size_t(exponent));
    s.resize(size_t(exponent), '0');
    return s;
}

std::string DecimalNumber::fractionDigits(int n) const
{
    std::string s;
    s.reserve(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        const int idx = exponent + i; // index into digits of the i-th decimal
        s += (idx >= 0 && idx < int(digits.size())) ? digits[size_t(idx)] : '0';
    }
    return s;
}

} // namespace variz
