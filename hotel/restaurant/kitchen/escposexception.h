#pragma once
// ESCPOSException: a failure of an ESC/POS printer or of the print manager, with the kind of
// error and the printer it concerns.
#include "common/core/errors.h"
#include "hotel/restaurant/kitchen/escposprotocol.h"

namespace variz {

class ESCPOSException : public Exception
{
public:
    ESCPOSException(TESCPOSErrorType errorType, const QString& printerIP, int printerPort,
                    const QString& printerDescription, const QString& errorMessage)
        : Exception(errorMessage), ErrorType(errorType), PrinterIP(printerIP), PrinterPort(printerPort),
          PrinterDescription(printerDescription)
    {
    }
    const TESCPOSErrorType ErrorType;
    const QString PrinterIP;
    const int PrinterPort;
    const QString PrinterDescription;
};

} // namespace variz
