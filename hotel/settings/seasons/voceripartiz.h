#pragma once
// TVoceRipartiz: one charge heading's shares of a full-board, half-board, bed-and-breakfast,
// room-only and other board charge: amounts per guest, or fractions of the charge,
// depending on the list of TRipartiz that holds it.
#include "common/core/currency.h"

namespace variz {

struct TVoceRipartiz
{
    int voce = 0;
    Currency valorePC;
    Currency valoreMP;
    Currency valoreBB;
    Currency valorePN;
    Currency valoreAP;
};

} // namespace variz
