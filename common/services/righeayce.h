#pragma once
// GetRigheAYCE: answers the self-order kiosk service's request for the state of the lines of
// a table's session: the table's order lines (variation lines left out) with the states the
// kitchen monitor reports merged in, plus the monitor's lines that no order line has any
// more, posted as JSON through the notification hub.
#include "common/services/ksqresponsegetsessionlinesstatus.h"
#include <QString>
#include <memory>

namespace variz {

class Connection;
class TKitchenMonitorSessions;
class TKSQResponseSender;

struct TRigheAYCEContext
{
    Connection* company = nullptr;           // the company database
    TKitchenMonitorSessions* kitchenMonitor = nullptr;
    TKSQResponseSender* hub = nullptr;       // needed by GetRigheAYCE only
    // The settings' nimbaraSyncArchivi_Dimensions1Id and ..._Dimensions2Id.
    int64_t dimension1Id = 0;
    int64_t dimension2Id = 0;
};

// The response for the table; database and monitor-client errors raise. A monitor that
// gives no answer leaves every line at status "-1".
std::unique_ptr<TKSQResponseGetSessionLinesStatus> CreaRisposteRigheAYCE(const TRigheAYCEContext& context,
                                                                        int idTavolo);
// Builds the response and posts it for requestId; true once posted. Failures raise.
bool GetRigheAYCE(const TRigheAYCEContext& context, const QString& requestId, int idTavolo);

} // namespace variz
