#include "hotel/shell/startup/listiniatempoprogramsettings.h"
#include "common/core/errors.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/seasons/listiniatempoparametri.h"

namespace variz {

namespace {

// The settings of the program's current settings object and of the company store it was
// loaded from (the pair always belongs together).
TListiniATempoParametri current()
{
    const TParametri* parametri = Parametri();
    const TParametriAzienda* azienda = parametri ? parametri->Context().azienda : nullptr;
    if (!azienda)
        throw Exception(QStringLiteral("Impostazioni dei listini a tempo non disponibili"));
    return TListiniATempoParametri(*parametri, *azienda);
}

} // namespace

bool TListiniATempoProgramSettings::GetBoolParam(const QString& key, bool def) const
{
    return current().GetBoolParam(key, def);
}

QString TListiniATempoProgramSettings::GetStringParam(const QString& key, const QString& def) const
{
    return current().GetStringParam(key, def);
}

QMap<int, QStringList> TListiniATempoProgramSettings::ListiniATempoTavoli() const
{
    return current().ListiniATempoTavoli();
}

bool TListiniATempoProgramSettings::ListiniATempoTavoliCheck() const
{
    return current().ListiniATempoTavoliCheck();
}

bool TListiniATempoProgramSettings::ListinoObbligatorio() const
{
    return current().ListinoObbligatorio();
}

} // namespace variz
