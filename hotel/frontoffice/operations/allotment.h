#pragma once
// TAllotment: the rooms that agencies hold by room type and day (ALLOTMENT rows, each with a
// release period: REL days before a day its rooms go back to free sale), cached in memory for
// one period so that the board, the reservation dialogs and the free-room report ask per day
// and type without a query. Agency 0 stands for all agencies together. The cache is built on
// the first question for a period and reused, unchanged, while the same period is asked; the
// release test uses the day the cache was built.
#include "common/core/datetime.h"
#include <map>
#include <tuple>

namespace variz {

class TdmHotel;

class TAllotment
{
public:
    explicit TAllotment(TdmHotel& dm);

    // False for agency 0, without loading anything.
    bool is_allotment(int agenzia, int tipocam, TDateTime data, TDateTime min_data, TDateTime max_data);
    // Rooms held on the day; agency 0: by all agencies together. 0 without a row.
    int quant_allotment(int agenzia, int tipocam, TDateTime data, TDateTime min_data, TDateTime max_data);
    // Builds the cache for da..a unless it already holds that period.
    void CaricaAllotment(TDateTime da, TDateTime a);

private:
    using Chiave = std::tuple<int, int, int>;   // agency, room type, day (whole days)
    const int* trova(int agenzia, int tipocam, TDateTime data) const;   // nullptr: no row

    TdmHotel& m_dm;
    bool m_caricato = false;
    TDateTime m_da = 0, m_a = 0;
    std::map<Chiave, int> m_quantita;
};

} // namespace variz
