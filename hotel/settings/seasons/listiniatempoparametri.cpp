#include "hotel/settings/seasons/listiniatempoparametri.h"

#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

bool TListiniATempoParametri::GetBoolParam(const QString& key, bool def) const
{
    return m_azienda->GetBoolParam(key, def);
}

QString TListiniATempoParametri::GetStringParam(const QString& key, const QString& def) const
{
    return m_azienda->GetStringParam(key, def);
}

QMap<int, QStringList> TListiniATempoParametri::ListiniATempoTavoli() const
{
    return m_parametri->listiniATempo_Tavoli;
}

bool TListiniATempoParametri::ListiniATempoTavoliCheck() const
{
    return m_parametri->listiniATempo_Tavoli_Check;
}

bool TListiniATempoParametri::ListinoObbligatorio() const
{
    return m_parametri->vo_ListinoObbligatorio;
}

} // namespace variz
