#pragma once
// Kitchen monitors "Bar" (device 1) and "Pass" (device 2) for the order engine's tests: they
// record the orders sent and fail, when asked, for every device or for one. The destinations
// that go with them: 1 Bar (monitor), 2 Pass (monitor, global while *globalPass), 3 Cucina
// (ESC/POS), 4 Pizzeria (ESC/POS, excluded from global orders).
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/kitchenmonitormanager.h"
#include <vector>

namespace variz::test {

class FakeKitchenMonitors : public IKitchenMonitorManager
{
public:
    int FindByDesc(const QString& nome) const override { return nome == u"Bar" ? 1 : nome == u"Pass" ? 2 : 0; }
    void SendEditLineSequence(int, int, int, int, const QString&, TDateTime) override {}
    QString SendNewOrder(const comande::TOrder& order) override
    {
        if (fail || failDevice == order.KmDeviceId)
            throw Exception(QStringLiteral("Centrale Kitchen Monitor non trovata"));
        sent.push_back(order);
        return QStringLiteral("ok");
    }
    QString LastReply() const override { return QString(); }

    std::vector<comande::TOrder> sent;
    bool fail = false;
    int failDevice = -1;
};

inline void DestinazioniConMonitor(TdmRist& dm, FakeKitchenMonitors& monitors, const bool* globalPass)
{
    dm.SetKitchenMonitorManager(&monitors);
    dm.FDestinazioneComande = [globalPass](int id) {
        comande::TDestinazioneComande d;
        d.Id = id;
        d.Descrizione = QStringLiteral("Dest %1").arg(id);
        d.TipoDispositivo = id <= 2 ? comande::kTipoKitchenMonitor : comande::kTipoESCPOS;
        d.KitchenMonitor = id == 1 ? QStringLiteral("Bar") : QStringLiteral("Pass");
        d.Globale = id == 2 && *globalPass;
        d.EscludiDaGlobale = id == 4;
        return d;
    };
    dm.FCodiciDestinazioni = [] { return std::vector<int>{1, 2, 3, 4}; };
}

} // namespace variz::test
