#pragma once
// TStagione: one season of a price list: its days (both included), the package flag, the
// price band and the weekdays it applies on ("S" flags, Monday to Sunday).
#include "common/core/datetime.h"
#include <QString>

namespace variz {

class TStagione
{
public:
    TDateTime Dal = 0;
    TDateTime Al = 0;
    bool Pacchetto = false;
    int ID_FasciaPrezzo = 0;
    QString F_Lun, F_Mar, F_Mer, F_Gio, F_Ven, F_Sab, F_Dom;

    // True when the flag of the date's weekday is exactly "S".
    bool GiornoinStagione(TDateTime data) const;
};

} // namespace variz
