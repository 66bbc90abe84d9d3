#pragma once
// TKitchenMonitorSessions: asks the kitchen monitor for the states of the lines of a table's
// current session. The restaurant layer implements it.
#include "common/services/kmsessionlinestate.h"
#include <vector>

namespace variz {

class TKitchenMonitorSessions
{
public:
    virtual ~TKitchenMonitorSessions() = default;
    // True and the lines when the monitor answered; false when it gave no answer. Errors of
    // the monitor's client raise.
    virtual bool GetSessionLinesStatus(int idTavolo, std::vector<TKMSessionLineState>& lines) = 0;
};

} // namespace variz
