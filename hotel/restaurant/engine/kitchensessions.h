#pragma once
// TSessioniKitchenMonitor: the session line states that the automation server and the
// all-you-can-eat lines ask for, answered by the restaurant module's kitchen-monitor client.
#include "common/services/kitchenmonitorsessions.h"

namespace variz {

class TdmRist;

class TSessioniKitchenMonitor : public TKitchenMonitorSessions
{
public:
    explicit TSessioniKitchenMonitor(TdmRist& rist) : FRist(rist) {}
    bool GetSessionLinesStatus(int idTavolo, std::vector<TKMSessionLineState>& lines) override;

private:
    TdmRist& FRist;
};

} // namespace variz
