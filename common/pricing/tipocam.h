#pragma once
// TTipoCam: the price of a season for one room type (product price lists priced per room).
#include "common/core/currency.h"

namespace variz {

struct TTipoCam
{
    int IdTipocam = 0;
    Currency Prezzo;
};

} // namespace variz
