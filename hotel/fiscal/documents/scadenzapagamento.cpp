#include "hotel/fiscal/documents/scadenzapagamento.h"

namespace variz {

TDateTime ScadenzaPagamento(TDateTime dataPartenza, int giorniScadenza, bool scadenzaFineMese)
{
    if (giorniScadenza < 0)
        return dataPartenza;
    TDateTime result;
    if (giorniScadenza % 30 != 0) {
        result = dataPartenza + giorniScadenza;
    } else {
        const QDate d = ToQDate(dataPartenza).addMonths(giorniScadenza / 30);
        result = ToDateTime(d) + TimeOf(dataPartenza);
    }
    if (scadenzaFineMese) {
        const QDate d = ToQDate(result);
        result = ToDateTime(QDate(d.year(), d.month(), d.daysInMonth()));
    }
    return result;
}

} // namespace variz
