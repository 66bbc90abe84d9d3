#pragma once
// TRangeTemporale: the time band of one timed price list on one weekday, with the tables it
// is limited to; RangeSovrapposti tells whether the bands of one weekday conflict.
#include "common/core/datetime.h"
#include <QList>

namespace variz {

struct TRangeTemporale
{
    TDateTime Dalle = 0;   // times of day (date part 0)
    TDateTime Alle = 0;
    QList<int> ListaTavoli;
};
using TRangeTemporali = QList<TRangeTemporale>;

// True when two of the bands overlap in time and either neither has chosen tables or they
// share one. A band ending earlier than it starts runs into the next day; bands that only
// touch (one ends at the minute the other starts) do not overlap, and a band with tables
// never conflicts with one without.
bool RangeSovrapposti(TRangeTemporali ranges);

} // namespace variz
