#include "hotel/shell/avvio/azzeranumerazioni.h"
#include "common/core/clock.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/shell/avvio/sezionalidefault.h"

namespace variz {

void AzzeraNumerazioni(Connection& company, TParametriAzienda& parametri, int prgVersion)
{
    SeminaProgressivi(parametri, prgVersion, false, false);
    TParamList progressivi = parametri.GetProgressivi(prgVersion);
    QStringList chiavi;
    int edizioneSalvata = prgVersion;
    if (prgVersion == 2) {
        chiavi = {QStringLiteral("R_ProssimaComanda")};
    } else {
        chiavi = {QStringLiteral("H_ProssimoDT"), QStringLiteral("H_ProssimoPS"), QStringLiteral("H_ProssimoC59"),
                  QStringLiteral("H_ProssimaRigaC60"), QStringLiteral("H_PresentiC59"),
                  QStringLiteral("H_TASSA_SOGGIORNO_PROSSIMARIC")};
        if (prgVersion != 1) {
            chiavi << QStringLiteral("R_ProssimaComanda");
            edizioneSalvata = 3;
        }
    }
    for (const QString& k : chiavi)
        progressivi.SetValue(k, QStringLiteral("1"));
    parametri.SetProgressivi(edizioneSalvata, progressivi);
    ExecSQLConn(company, QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = 1, ULTIMADATA = :OGGI"),
                SqlParamMap{{QStringLiteral("OGGI"), Variant::fromDateTime(Date())}}, parametri.TentativiSQL());
}

} // namespace variz
