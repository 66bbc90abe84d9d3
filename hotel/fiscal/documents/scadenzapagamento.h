#pragma once
// The due date of a payment made on a date, by the days and month-end rule of its payment
// type: below 0 days the date itself; multiples of 30 are whole calendar months (cut back
// to the last day of a shorter month); other counts are days; month end moves the result
// to the last day of its month.
#include "common/core/datetime.h"

namespace variz {

TDateTime ScadenzaPagamento(TDateTime dataPartenza, int giorniScadenza, bool scadenzaFineMese);

} // namespace variz
