#include "hotel/restaurant/zonemappa.h"
#include "common/db/connection.h"
#include "common/db/dbfilesystem.h"
#include "common/plan/plancontrol.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/settings/params/nomepostazione.h"

namespace variz {

namespace {

const QString kMapName = QStringLiteral("Map.pln");

// The content of the most specific copy: this company's workstation row, then the company's
// shared row (the store's own fallback), then the general row. Empty when there is none.
QByteArray leggiPiano(Connection& cfg, const QString& azienda, const QString& postazione)
{
    TDBFileSystem store(cfg);
    store.setAzienda(Variant(azienda));
    store.setPostazione(Variant(postazione));
    if (store.DBFileExists(kMapName, Variant(azienda), Variant(postazione), true))
        return store.ReadDBFile(kMapName, Variant(azienda), Variant(postazione), true);
    if (store.DBFileExists(kMapName, Variant::null(), Variant::null(), false))
        return store.ReadDBFile(kMapName, Variant::null(), Variant::null(), false);
    return {};
}

} // namespace

std::vector<TZonaMappa> ZoneMappaDaPiano(const TPlanControl& plan)
{
    std::vector<TZonaMappa> zone;
    for (int i = 0; i < plan.Layers.Count(); ++i) {
        const TPlanLayer* layer = plan.Layers[i];
        TZonaMappa z;
        z.FId = i + 1;
        z.FDescrizione = layer->Name;
        z.FTag = QString::number(layer->Index);
        for (int k = 0; k < layer->Count(); ++k)
            if (const int id = layer->Objects(k)->ID(); id % 10 == 0)
                z.FElencoOggetti.push_back(id / 10);
        zone.push_back(std::move(z));
    }
    return zone;
}

std::vector<TZonaMappa> CaricaZoneMappa(Connection& configurazione, const QString& azienda, const QString& postazione)
{
    std::vector<TZonaMappa> zone;
    TPlanControl plan; // never shown: nothing animates
    plan.SetOptions(plan.Options() & ~PlanOption(poAutoAnimate));
    try {
        const QByteArray bytes = leggiPiano(configurazione, azienda, postazione);
        if (!bytes.isEmpty()) {
            TPlanEncoding encoding = TPlanEncoding::Ansi;
            try {
                plan.Parse(TPlanControl::DecodePlanText(bytes, encoding));
            } catch (...) {
                // The layers read before the fault still make zones.
                zone = ZoneMappaDaPiano(plan);
                throw;
            }
            zone = ZoneMappaDaPiano(plan);
        }
    } catch (...) {
    }
    if (zone.empty())
        zone.push_back(TZonaMappa{1, QStringLiteral("-"), {}, QStringLiteral("0")});
    return zone;
}

void CaricaZoneMappa(TdmRist& dm, const QString& azienda)
{
    dm.FElencoZoneMappa.clear();
    if (Connection* cfg = dm.DBConfig(); cfg && cfg->isConnected())
        dm.FElencoZoneMappa = CaricaZoneMappa(*cfg, azienda, NomePostazione());
}

} // namespace variz
