#pragma once
// RegisterOperationLock: the process-wide rule that one register serves one operation at a
// time. Links name their register by a key ("tcp:host:port", "serial:/dev/ttyS0", ...); an
// operation holds the key until it ends. The same link may take its own key again (an
// operation made of smaller ones); another link waits, within a bound and cancellably.
#include <QString>
#include <atomic>

namespace variz {

class RegisterOperationLock
{
public:
    // Takes the key for owner. False when the bound passed or cancel became true first.
    static bool Acquire(const QString& key, const void* owner, int timeoutMs,
                        const std::atomic<bool>* cancel);
    // Gives back one acquisition of owner; the key is free after the last one.
    static void Release(const QString& key, const void* owner);
    // True when some owner holds the key (diagnostics and tests).
    static bool IsHeld(const QString& key);
};

} // namespace variz
