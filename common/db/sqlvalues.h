#pragma once
// Conversions between our values and Firebird's message formats (dates, scaled numbers).
// Internal to the data-access layer.
#include "common/core/datetime.h"
#include <cstdint>

namespace variz::sqlvalues {

// ISC_DATE counts days from 17 November 1858; TDateTime from 30 December 1899.
constexpr int kDateOffset = 15018;

struct IscDateTime
{
    int date = 0;        // ISC_DATE
    unsigned time = 0;   // ISC_TIME: ten-thousandths of a second since midnight
};

IscDateTime toIsc(TDateTime value);
TDateTime fromIsc(int iscDate, unsigned iscTime);

} // namespace variz::sqlvalues
