#include "hotel/reports/documents/datifattelettpa.h"

namespace variz {

QString TDatiFattElettPA::Errore(bool codici) const
{
    if (!codici)
        return {};
    if (Sezione < 0)
        return QStringLiteral("Sezione non valorizzata!");
    if (IdDocumento.isEmpty())
        return QStringLiteral("Id Documento non valorizzato!");
    if (CodiceCIG.isEmpty())
        return QStringLiteral("Codice CIG non valorizzato!");
    return {};
}

} // namespace variz
