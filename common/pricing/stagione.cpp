#include "common/pricing/stagione.h"

namespace variz {

bool TStagione::GiornoinStagione(TDateTime data) const
{
    const QString* flags[] = {&F_Dom, &F_Lun, &F_Mar, &F_Mer, &F_Gio, &F_Ven, &F_Sab};
    return *flags[DayOfWeek(data) - 1] == QStringLiteral("S");
}

int TStagione::IndiceSupplemento(int idSupp) const
{
    for (int i = 0; i < Supplementi.size(); ++i)
        if (Supplementi[i].IdSupp == idSupp)
            return i;
    return -1;
}

int TStagione::IndiceRiduzione(int idTipoPax) const
{
    for (int i = 0; i < Riduzioni.size(); ++i)
        if (Riduzioni[i].IdTipoPax == idTipoPax)
            return i;
    return -1;
}

} // namespace variz
