#include "hotel/frontoffice/operations/storico.h"
#include "common/core/errors.h"
#include "hotel/settings/params/parametriazienda.h"
#include <mutex>

namespace variz {

namespace {

std::mutex& servicesLock()
{
    static std::mutex m;
    return m;
}

TServiziStoricoPresenze& services()
{
    static TServiziStoricoPresenze s;
    return s;
}

} // namespace

TServiziStoricoPresenze ServiziStoricoPresenze()
{
    std::lock_guard lock(servicesLock());
    return services();
}

void SetServiziStoricoPresenze(TServiziStoricoPresenze servizi)
{
    std::lock_guard lock(servicesLock());
    services() = std::move(servizi);
}

TStoricoPrenotazioni::TStoricoPrenotazioni(const TParametriAzienda& parametri) : m_parametri(parametri) {}

void TStoricoPrenotazioni::OpenStoricoPrenotaz(int codiceCliente, int codiceAgenzia)
{
    if (codiceCliente <= 0 && codiceAgenzia <= 0)
        return;
    if (codiceCliente > 0 && codiceAgenzia > 0)
        throw Exception(QStringLiteral("Impossibile identificare contemporaneamente un codice cliente e un codice agenzia."));
    const TServiziStoricoPresenze s = ServiziStoricoPresenze();
    if (!s.finestra || !s.tastoPremuto)
        return;
    const int k1 = m_parametri.GetIntParam(QStringLiteral("Alt_Storico_Prenotaz_Key1"), -1);
    const int k2 = m_parametri.GetIntParam(QStringLiteral("Alt_Storico_Prenotaz_Key2"), -1);
    const auto premuto = [&](int k) { return k != -1 && s.tastoPremuto(k); };
    bool mostra;
    if (k1 == -1 && k2 == -1)
        mostra = s.tastoPremuto(VK_F8);
    else if (k1 == -1 || k2 == -1)
        mostra = premuto(k1) || premuto(k2);
    else
        mostra = premuto(k1) && premuto(k2);
    if (!mostra)
        return;
    if (auto finestra = s.finestra())
        finestra->Mostra(codiceCliente, codiceAgenzia);
}

} // namespace variz
