#pragma once
// TrptCamereDisponibili_2: the second form of the free-room table - 9 groups of four
// sub-columns (P booked, A allotment, R requested without a room, D free) and a week-day column.
#include "hotel/frontoffice/operations/camerelibererpt.h"

namespace variz {

class TrptCamereDisponibili_2 : public TrptCamereDisponibili
{
public:
    TrptCamereDisponibili_2()
        : TrptCamereDisponibili(9, {QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("D")}, true)
    {
    }
};

} // namespace variz
