#include "hotel/frontoffice/dialogs/prenotaztipi.h"
#include "common/core/errors.h"

namespace variz {

TTipoTipoPax TipoTipoPaxDaLettera(const QString& lettera)
{
    if (lettera == QLatin1String("A"))
        return TTipoTipoPax::ttpAdulti;
    if (lettera == QLatin1String("B"))
        return TTipoTipoPax::ttpBambini;
    throw Exception(QStringLiteral("Tipologia tipo occupante \"%1\" non riconosciuta!").arg(lettera));
}

} // namespace variz
