#include "hotel/data/writelogcloud.h"
#include <mutex>
#include <utility>

namespace variz {

namespace {

struct Installed
{
    std::mutex lock;
    WriteLogCloudHook hook;
    std::uint64_t token = 0;
    std::uint64_t lastToken = 0;
};

Installed& installed()
{
    static Installed i;
    return i;
}

} // namespace

std::uint64_t SetWriteLogCloudHook(WriteLogCloudHook hook)
{
    Installed& i = installed();
    WriteLogCloudHook old; // destroyed outside the lock
    std::lock_guard lock(i.lock);
    old = std::exchange(i.hook, std::move(hook));
    i.token = ++i.lastToken;
    return i.token;
}

bool RemoveWriteLogCloudHook(std::uint64_t token)
{
    Installed& i = installed();
    WriteLogCloudHook old;
    std::lock_guard lock(i.lock);
    if (token == 0 || token != i.token)
        return false;
    old = std::exchange(i.hook, WriteLogCloudHook());
    i.token = 0;
    return true;
}

void WriteLogCloud(const CloudLogRecord& record)
{
    WriteLogCloudHook current;
    {
        std::lock_guard lock(installed().lock);
        current = installed().hook;
    }
    if (current)
        current(record);
}

} // namespace variz
