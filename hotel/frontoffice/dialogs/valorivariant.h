#pragma once
// Reading the columns of the reservation dialogs' queries: an empty column (NULL) reads as an
// empty text, 0 or no money.
#include "common/core/variant.h"

namespace variz {

inline QString TestoDi(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

inline int InteroDi(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

inline Currency ImportoDi(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

} // namespace variz
