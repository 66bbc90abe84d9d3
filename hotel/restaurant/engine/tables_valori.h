#pragma once
// Column values as the table operations read them: a null number is 0, a null text empty.
#include "common/core/variant.h"
#include <QString>
#include <cstdint>

namespace variz::rist {

inline int Intero(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

inline int64_t Intero64(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt64();
}

inline double Reale(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0.0 : v.toDouble();
}

inline Currency Importo(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

inline QString Testo(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

} // namespace variz::rist
