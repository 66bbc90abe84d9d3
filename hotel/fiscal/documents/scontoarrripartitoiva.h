#pragma once
// TScontoArrRipartitoIva: the share of a document's discount or rounding at one VAT rate.
#include "common/core/currency.h"

namespace variz {

struct TScontoArrRipartitoIva
{
    Currency aliquotaIva;   // the rate in percent
    int codiceReparto = 0;  // register department
    Currency importo;
};

} // namespace variz
