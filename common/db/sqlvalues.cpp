#include "common/db/sqlvalues.h"
#include <cmath>

namespace variz::sqlvalues {

// Days before the epoch keep a positive time fraction (-1.25 is 29/12/1899 06:00).
IscDateTime toIsc(TDateTime value)
{
    double days = std::trunc(value);
    double frac = std::fabs(value - days);
    int64_t ms = std::llround(frac * 86400000.0);
    if (ms >= 86400000) {
        ms -= 86400000;
        days += value < 0 ? -1 : 1;
    }
    IscDateTime r;
    r.date = int(days) + kDateOffset;
    r.time = unsigned(ms * 10);
    return r;
}

TDateTime fromIsc(int iscDate, unsigned iscTime)
{
    const double days = double(iscDate - kDateOffset);
    const double frac = double(iscTime) / 864000000.0;
    return days < 0 ? days - frac : days + frac;
}

} // namespace variz::sqlvalues
