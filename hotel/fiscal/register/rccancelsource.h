#pragma once
// TRCCancelSource: lets another thread stop a sender whose link object lives inside the
// sender's call (the list senders create and free their own). The sender attaches its link
// for the length of the call; Cancel reaches the link attached then, or the next one.
#include <mutex>

namespace variz {

class TRCCore;

class TRCCancelSource
{
public:
    // Thread-safe. Stays set until Reset.
    void Cancel();
    void Reset();
    bool Cancelled() const;

    // Attaches the link for the guard's life (a cancelled source cancels it at once).
    class Attach
    {
    public:
        Attach(TRCCancelSource* source, TRCCore& link);
        ~Attach();
        Attach(const Attach&) = delete;
        Attach& operator=(const Attach&) = delete;

    private:
        TRCCancelSource* m_source;
    };

private:
    mutable std::mutex m_mutex;
    bool m_cancelled = false;
    TRCCore* m_link = nullptr;
};

} // namespace variz
