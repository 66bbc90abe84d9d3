#pragma once
// The configurable words for the rented unit ("Camera" / "Camere") that the availability
// windows put in their captions and messages.
#include "hotel/settings/params/parametri.h"
#include <QString>

namespace variz {

inline QString ParolaCamere()
{
    const QString p = Parametri() ? Parametri()->GestAltP.trimmed() : QString();
    return p.isEmpty() ? QStringLiteral("Camere") : p;
}

inline QString ParolaCamera()
{
    const QString s = Parametri() ? Parametri()->GestAltS.trimmed() : QString();
    return s.isEmpty() ? QStringLiteral("Camera") : s;
}

inline bool UsaDescrCamera()
{
    return Parametri() && Parametri()->usaDescrCamera;
}

} // namespace variz
