#pragma once
// The header values of a report-printer kitchen ticket that the table's order header does
// not carry (kept apart so that the data module's header needs no report engine).
#include <QString>

namespace variz {

struct TAltriDatiComandaReport
{
    QString SottoTavolo;
    QString QuantitaTotale;
    QString Listino;
    int ExternalRiderId = 0; // 1 JustEat, 2 Glovo, 3 Deliveroo, 4 UberEats
    int KSQOrderId = 0;      // self-order number
};

} // namespace variz
