#pragma once
// TKitchenMonitorManager: the client of the kitchen monitors. Every request is a JSON-RPC 2.0
// message POSTed to the central device, which hands it to the monitor it names. Texts are
// escaped by our writer, so nothing read from the database can break a request; the
// line-break marker of order texts reaches the monitor as the JSON escape of a line break.
// A reply with "error", or with neither "result" nor "error", raises; HTTP failures raise.
// With no device configured every send does nothing.
#include "common/core/datetime.h"
#include "hotel/restaurant/engine/kitchenmonitormanager.h"
#include "hotel/restaurant/kitchen/kitchenmonitordevices.h"
#include "hotel/restaurant/kitchen/oggetticomande.h"
#include <optional>

namespace variz {

class JsonValue;

class TKitchenMonitorManager : public IKitchenMonitorManager
{
public:
    explicit TKitchenMonitorManager(TKitchenMonitorDeviceList devices);

    const TKitchenMonitorDeviceList& Devices() const { return FDevices; }
    TKitchenMonitorObjectConfigurationList ObjectConfigurations;

    // -1 without devices, else the Id of the device of that name, 0 when none.
    int GetKitchenMonitorDestId(const QString& kmDestDesc) const;

    QString SendMessage(int destinationId, const QString& messageContent, const QString& sender, TDateTime dtCreation);
    QString SendMessage(const QString& destinationName, const QString& messageContent, const QString& sender,
                        TDateTime dtCreation) override;
    QString SendNetConfig();
    QString SendNewOrder(const comande::TOrder& order) override;
    QString SendStepSequence(int resourceId, int newSequence) override;
    std::optional<comande::TSessionLinesStatus> SendLinesStatusRequest(const QString& uuid, int resourceId) override;
    comande::TOrderList SendStatisticsByDateRequest(TDateTime dtStart, TDateTime dtEnd) override;

    // The request text of a method, as it goes on the wire.
    static QString RequestText(const QString& method, const JsonValue& params);
    static JsonValue NewOrderParams(const comande::TOrder& order);

    // IKitchenMonitorManager
    int FindByDesc(const QString& nome) const override { return FDevices.FindByDesc(nome).Id; }
    // "edit_order_line_sequence"; the reply is in LastReply.
    void SendEditLineSequence(int resourceId, int lineId, int sequence, int destinationId,
                              const QString& sessionUniqueId, TDateTime creationDateTime) override;
    QString LastReply() const override { return FLastReply; }

    // Time allowed for a reply (60 s); tests shorten it.
    int ReadTimeoutMs = 60000;

private:
    QString SendToCentral(const QString& request);
    QString PostRequest(const QString& address, int port, const QString& request);

    TKitchenMonitorDeviceList FDevices;
    QString FLastReply;
};

} // namespace variz
