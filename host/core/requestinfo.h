#pragma once
// What a handler knows of the request being served (sender and its last list-sync time), the
// options of one data call, and the exception the request road turns into an error answer.
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include <QStringList>
#include <cstdint>

namespace znh {

struct TRequestInfo
{
    int32_t SenderId = -1;
    variz::TDateTime LastSyncDateTime = 0;
};

struct TSVCustomInfo
{
    bool ZevoZaderuvData = false;
    bool GenericClientData = true;
    bool CreateNewResourceIfInUse = false;
    bool KioskraData = false;
    variz::TDateTime KioskraLastExportDateTime = 0;
};

class ERequestException : public variz::Exception
{
public:
    ERequestException(int32_t requestId, int32_t errorCode, const QString& message)
        : Exception(message), RequestId(requestId), ErrorCode(errorCode)
    {
    }
    int32_t RequestId;
    int32_t ErrorCode;
};

// The settings of the request road that this layer reads.
struct TRequestManagerConfig
{
    bool RM_DisableOptimizedSync = false;
    bool RM_HideBaseLog = false;
    // HR_ZNH_IndirizziGestione: addresses besides loopback and this machine's own that may
    // manage the registered clients.
    QStringList ManagingAddresses;
    QString ServerVersion; // "major.minor.release.build", empty when unknown
    // The self-order cloud service and the price list of each order shipping type it is sent.
    QString WS_WSDSURL, WS_Username, WS_Password, WS_Culture;
    QString RM_OrlevoInstallationId;
    int32_t WS_ResourceDeliveryPriceListId = 0, WS_CollectFromStorePriceListId = 0, WS_HomeDeliveryPriceListId = 0,
            WS_MenuPriceListId = 0;
};

} // namespace znh
