#pragma once
// TRiduzione: the reduction of a season for one guest type: a fixed amount and a percentage.
#include "common/core/currency.h"

namespace variz {

struct TRiduzione
{
    int IdTipoPax = 0;
    Currency ScontoImp;
    Currency ScontoPerc;
};

} // namespace variz
