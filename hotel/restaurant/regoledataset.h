#pragma once
// Small helpers of the restaurant module's dataset rules: null-safe reads of a value, and
// attaching field rules to a dataset whose fields are made from the table's columns at each
// open.
#include "common/db/dataset.h"
#include "common/db/field.h"
#include <functional>

namespace variz::rist {

inline QString TestoDi(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

inline int InteroDi(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

// Runs fn on the dataset after every open, before the open handler already set.
inline void SuiCampi(DataSet& ds, std::function<void(DataSet&)> fn)
{
    auto previous = ds.afterOpen;
    ds.afterOpen = [previous, fn](DataSet& d) {
        fn(d);
        if (previous)
            previous(d);
    };
}

} // namespace variz::rist
