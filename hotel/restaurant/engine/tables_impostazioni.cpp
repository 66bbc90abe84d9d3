#include "hotel/restaurant/engine/tables_impostazioni.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz::rist {

bool AziendaBool(const QString& key, bool def)
{
    const TParametriAzienda* p = ParametriAzienda();
    return p ? p->GetBoolParam(key, def) : def;
}

int AziendaInt(const QString& key, int def)
{
    const TParametriAzienda* p = ParametriAzienda();
    return p ? p->GetIntParam(key, def) : def;
}

bool PostazioneBool(const QString& key, bool def)
{
    const TParametriAzienda* p = ParametriAzienda();
    return p && p->p_Postazione ? p->Postazione().GetBoolParam(key, def) : def;
}

int PostazioneInt(const QString& key, int def)
{
    const TParametriAzienda* p = ParametriAzienda();
    return p && p->p_Postazione ? p->Postazione().GetIntParam(key, def) : def;
}

QString PostazioneTesto(const QString& key, const QString& def)
{
    const TParametriAzienda* p = ParametriAzienda();
    return p && p->p_Postazione ? p->Postazione().GetStringParam(key, def) : def;
}

int PostazioneTavolo(const QString& key)
{
    bool ok = false;
    const int v = PostazioneTesto(key).trimmed().toInt(&ok);
    return ok ? v : -1;
}

} // namespace variz::rist
