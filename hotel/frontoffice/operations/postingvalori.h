#pragma once
// Reading nullable columns as the operations treat them: a null number counts as 0.
#include "common/core/currency.h"
#include "common/core/variant.h"

namespace variz {

inline int intOrZero(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

inline double doubleOrZero(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0.0 : v.toDouble();
}

inline Currency currencyOrZero(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

} // namespace variz
