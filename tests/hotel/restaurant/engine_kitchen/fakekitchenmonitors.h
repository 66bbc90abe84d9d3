#pragma once
// Kitchen monitors "Bar" (device 1) and "Pass" (device 2) for the order engine's tests: they
// record the orders sent and fail, when asked, for every device or for one.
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

} // namespace variz::test
