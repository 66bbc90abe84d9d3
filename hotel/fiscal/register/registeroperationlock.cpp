#include "hotel/fiscal/register/registeroperationlock.h"
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace variz {

namespace {

struct Holder
{
    const void* owner = nullptr;
    std::thread::id thread;
    int count = 0;
};

struct Registry
{
    std::mutex mutex;
    std::condition_variable freed;
    std::map<QString, Holder> held;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

bool RegisterOperationLock::Acquire(const QString& key, const void* owner, int timeoutMs,
                                    const std::atomic<bool>* cancel)
{
    using namespace std::chrono;
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    const auto deadline = steady_clock::now() + milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    const auto me = std::this_thread::get_id();
    for (;;) {
        auto it = r.held.find(key);
        if (it == r.held.end()) {
            r.held.emplace(key, Holder{owner, me, 1});
            return true;
        }
        if (it->second.owner == owner && it->second.thread == me) {
            ++it->second.count;
            return true;
        }
        if (cancel && cancel->load())
            return false;
        const auto now = steady_clock::now();
        if (now >= deadline)
            return false;
        // Short slices so that a cancellation from another thread is seen promptly.
        r.freed.wait_until(lock, std::min(deadline, now + milliseconds(50)));
    }
}

void RegisterOperationLock::Release(const QString& key, const void* owner)
{
    Registry& r = registry();
    {
        std::lock_guard lock(r.mutex);
        auto it = r.held.find(key);
        if (it == r.held.end() || it->second.owner != owner)
            return;
        if (--it->second.count > 0)
            return;
        r.held.erase(it);
    }
    r.freed.notify_all();
}

bool RegisterOperationLock::IsHeld(const QString& key)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.held.count(key) != 0;
}

} // namespace variz
