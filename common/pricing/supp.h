#pragma once
// TSupp: a supplement of a season: a fixed amount and a percentage.
#include "common/core/currency.h"

namespace variz {

struct TSupp
{
    int IdSupp = 0;
    Currency PrezzoImp;
    Currency PrezzoPerc;
};

} // namespace variz
