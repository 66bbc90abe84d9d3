#include "hotel/fiscal/pricing/stagione.h"

namespace variz {

bool TStagione::GiornoinStagione(TDateTime data) const
{
    const QString* flags[] = {&F_Dom, &F_Lun, &F_Mar, &F_Mer, &F_Gio, &F_Ven, &F_Sab};
    return *flags[DayOfWeek(data) - 1] == QStringLiteral("S");
}

} // namespace variz
