#include "hotel/restaurant/config/rangetemporale.h"

#include <cmath>

namespace variz {

namespace {

// Whole minutes: bands are typed as HH:MM, and fractions of a day would make touching bands
// compare as overlapping by a rounding error.
int64_t minutes(TDateTime t)
{
    return std::llround(t * 24 * 60);
}

bool conflitto(const TRangeTemporale& a, const TRangeTemporale& b)
{
    const int64_t aDa = minutes(a.Dalle), bDa = minutes(b.Dalle);
    const int64_t aA = minutes(a.Alle) + (aDa > minutes(a.Alle) ? 24 * 60 : 0);
    const int64_t bA = minutes(b.Alle) + (bDa > minutes(b.Alle) ? 24 * 60 : 0);
    if (!(aA > bDa && bA > aDa))
        return false;
    if (a.ListaTavoli.isEmpty() && b.ListaTavoli.isEmpty())
        return true;
    for (int tavolo : a.ListaTavoli)
        if (b.ListaTavoli.contains(tavolo))
            return true;
    return false;
}

} // namespace

bool RangeSovrapposti(TRangeTemporali ranges)
{
    for (qsizetype i = 0; i < ranges.size(); ++i)
        for (qsizetype j = i + 1; j < ranges.size(); ++j)
            if (conflitto(ranges[i], ranges[j]))
                return true;
    return false;
}

} // namespace variz
