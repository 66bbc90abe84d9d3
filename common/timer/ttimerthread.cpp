#include "common/timer/ttimerthread.h"

namespace variz {

TTimerThread::TTimerThread(uint32_t intervalMs)
    : FInterval(intervalMs)
{
    FThread = std::thread([this] { Execute(); });
}

TTimerThread::~TTimerThread()
{
    {
        std::lock_guard<std::mutex> g(FLock);
        FTerminated = true;
    }
    FWake.notify_all();
    if (FThread.joinable())
        FThread.join();
}

void TTimerThread::SetOnTimer(TNotifyEvent handler)
{
    std::lock_guard<std::mutex> g(FLock);
    FOnTimer = std::move(handler);
}

bool TTimerThread::Wait(uint32_t ms)
{
    std::unique_lock<std::mutex> g(FLock);
    return !FWake.wait_for(g, std::chrono::milliseconds(ms), [this] { return FTerminated; });
}

void TTimerThread::Execute()
{
    for (;;) {
        if (!Wait(FPauseMs))
            return;
        if (!FEnabled)
            continue;
        if (!(FStartOnEnable && FFirstTick) && !Wait(FInterval))
            return;
        FFirstTick = false;
        TNotifyEvent handler;
        {
            std::lock_guard<std::mutex> g(FLock);
            handler = FOnTimer;
        }
        if (handler)
            handler(this);
    }
}

} // namespace variz
