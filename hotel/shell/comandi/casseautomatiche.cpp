#include "hotel/shell/comandi/casseautomatiche.h"
#include "common/db/programcontext.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"

namespace variz {

const QString TCasseAutomatiche::kChiave = QStringLiteral("HR_CasseAutomatiche_Attivo");

bool TCasseAutomatiche::Attive(const TParametriAzienda& parametri)
{
    return parametri.Postazione().GetBoolParam(kChiave, true);
}

void TCasseAutomatiche::Imposta(TParametriAzienda& parametri, bool attive)
{
    const QString valore = attive ? QStringLiteral("si") : QStringLiteral("no");
    parametri.WriteParamPostazione(kChiave, valore);
    parametri.Postazione().SetValues(kChiave, valore);
    WriteLog(attive ? QStringLiteral("Attivazione casse automatiche") : QStringLiteral("Disattivazione casse automatiche"), true);
}

} // namespace variz
