#pragma once
// TTimerThread: a background thread that calls one handler at a fixed interval, with no event
// loop. Each period is a one-second pause, then the interval (or no wait for the very first
// tick when StartOnEnable is set), then the handler on this thread. Destroying it wakes the
// pause or the wait at once and waits only for a handler call that is running.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace variz {

class TTimerThread
{
public:
    using TNotifyEvent = std::function<void(TTimerThread* sender)>;

    explicit TTimerThread(uint32_t intervalMs);
    ~TTimerThread();
    TTimerThread(const TTimerThread&) = delete;
    TTimerThread& operator=(const TTimerThread&) = delete;

    // Set Interval, StartOnEnable and OnTimer before Enabled.
    void SetOnTimer(TNotifyEvent handler);
    void SetInterval(uint32_t ms) { FInterval = ms; }
    uint32_t Interval() const { return FInterval; }
    void SetStartOnEnable(bool value) { FStartOnEnable = value; }
    bool StartOnEnable() const { return FStartOnEnable; }
    // Takes effect after the current pause or wait; a wait already begun still ticks.
    void SetEnabled(bool value) { FEnabled = value; }
    bool Enabled() const { return FEnabled; }

    // The pause between two looks at the flag; one second unless a test shortens it.
    void SetPauseMs(uint32_t ms) { FPauseMs = ms; }

private:
    void Execute();
    // Waits ms unless the thread is asked to stop; false when it was.
    bool Wait(uint32_t ms);

    std::atomic<uint32_t> FInterval;
    std::atomic<uint32_t> FPauseMs{1000};
    std::atomic<bool> FEnabled{false};
    std::atomic<bool> FFirstTick{true};
    std::atomic<bool> FStartOnEnable{false};
    std::mutex FLock;
    std::condition_variable FWake;
    bool FTerminated = false;
    TNotifyEvent FOnTimer;
    std::thread FThread;
};

} // namespace variz
