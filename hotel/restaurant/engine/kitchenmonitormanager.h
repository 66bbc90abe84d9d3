#pragma once
// IKitchenMonitorManager: the order engine's side of the kitchen-monitor client. The kitchen
// orders implement it over the monitors' JSON-RPC; the module sends through it the course
// changes of its lines. A failed send raises; the engine shows it and goes on.
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "hotel/restaurant/kitchen/oggetticomande.h"
#include <QString>
#include <optional>

namespace variz {

class IKitchenMonitorManager
{
public:
    virtual ~IKitchenMonitorManager() = default;
    // Device id of the monitor with that name; 0 when none has it.
    virtual int FindByDesc(const QString& nome) const = 0;
    // "edit_order_line_sequence" for one line of a table's session.
    virtual void SendEditLineSequence(int tavolo, int idMovTav, int sequenza, int idDevice,
                                      const QString& sessionUniqueId, TDateTime quando) = 0;
    // "send_message" to the monitor of that name; raises when it is not configured.
    virtual QString SendMessage(const QString& destinationName, const QString& messageContent, const QString& sender,
                                TDateTime dtCreation)
    {
        (void)destinationName, (void)messageContent, (void)sender, (void)dtCreation;
        throw Exception(QStringLiteral("Kitchen Monitor non disponibile"));
    }
    // "step_sequence": the table moved on to that course.
    virtual QString SendStepSequence(int resourceId, int newSequence)
    {
        (void)resourceId, (void)newSequence;
        throw Exception(QStringLiteral("Kitchen Monitor non disponibile"));
    }
    // "new_order": one kitchen order for the monitor of its KmDeviceId.
    virtual QString SendNewOrder(const comande::TOrder& order)
    {
        (void)order;
        throw Exception(QStringLiteral("Kitchen Monitor non disponibile"));
    }
    // "get_session_lines_status": none when the monitor gave no line states.
    virtual std::optional<comande::TSessionLinesStatus> SendLinesStatusRequest(const QString& uuid, int resourceId)
    {
        (void)uuid, (void)resourceId;
        throw Exception(QStringLiteral("Kitchen Monitor non disponibile"));
    }
    // "statistics_by_date": the orders produced in the range, with their lines.
    virtual comande::TOrderList SendStatisticsByDateRequest(TDateTime dtStart, TDateTime dtEnd)
    {
        (void)dtStart, (void)dtEnd;
        throw Exception(QStringLiteral("Kitchen Monitor non disponibile"));
    }
    // The reply text of the last send, shown with an error.
    virtual QString LastReply() const = 0;
};

} // namespace variz
