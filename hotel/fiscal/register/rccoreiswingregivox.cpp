#include "hotel/fiscal/register/rccoreiswingregivox.h"

namespace variz {

QString TRCCoreISwingRegivox::BuildLastErrorMessage() const
{
    const int low = FLastErrorCode & 0xFF;
    const QString text = low == 0 ? QStringLiteral("Nessun errore")
                       : low == 1 ? QStringLiteral("Errore")
                                  : QStringLiteral("Sconosciuto");
    return text + QStringLiteral(" (Errore %1)").arg(FLastErrorCode);
}

} // namespace variz
