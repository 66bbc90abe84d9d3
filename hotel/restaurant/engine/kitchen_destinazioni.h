#pragma once
// The device bindings of the kitchen destinations that one kitchen operation looks at, each
// read once, and what the monitor orders ask of them.
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/kitchenmonitormanager.h"
#include <algorithm>
#include <map>

namespace variz {

class TDestinazioniCucina
{
public:
    TDestinazioniCucina(TdmRist& dm, IKitchenMonitorManager* monitors) : m_dm(dm), m_monitors(monitors) {}

    const comande::TDestinazioneComande& operator()(int id)
    {
        auto it = m_cache.find(id);
        if (it == m_cache.end())
            it = m_cache.emplace(id, m_dm.DestinazioneComande(id)).first;
        return it->second;
    }
    bool Monitor(int id) { return id != 0 && (*this)(id).TipoDispositivo == comande::kTipoKitchenMonitor; }
    bool MonitorGlobale(int id) { return Monitor(id) && (*this)(id).Globale; }
    bool Esclusa(int id) { return id != 0 && (*this)(id).EscludiDaGlobale; }
    // The monitor device of the destination; 0 for other destinations and unknown monitors.
    int Device(int id)
    {
        return Monitor(id) && m_monitors ? std::max(0, m_monitors->FindByDesc((*this)(id).KitchenMonitor)) : 0;
    }

private:
    TdmRist& m_dm;
    IKitchenMonitorManager* m_monitors;
    std::map<int, comande::TDestinazioneComande> m_cache;
};

} // namespace variz
