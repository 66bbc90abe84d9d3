#include "common/core/clock.h"

#include <atomic>
#include <mutex>

namespace variz {

namespace {

std::mutex& sourceMutex()
{
    static std::mutex m;
    return m;
}

std::function<QDateTime()>& source()
{
    static std::function<QDateTime()> s;
    return s;
}

std::atomic<qint64> g_offsetMs{0};

QDateTime machineNow()
{
    std::function<QDateTime()> s;
    {
        std::lock_guard lock(sourceMutex());
        s = source();
    }
    return s ? s() : QDateTime::currentDateTime();
}

} // namespace

QDateTime ProgramClock::now()
{
    return machineNow().addMSecs(g_offsetMs.load());
}

void ProgramClock::setWorkingDateTime(const QDateTime& wanted)
{
    g_offsetMs.store(machineNow().msecsTo(wanted));
}

void ProgramClock::setOffsetMs(qint64 offset)
{
    g_offsetMs.store(offset);
}

qint64 ProgramClock::offsetMs()
{
    return g_offsetMs.load();
}

void ProgramClock::setMachineClock(std::function<QDateTime()> s)
{
    std::lock_guard lock(sourceMutex());
    source() = std::move(s);
}

TDateTime Now()
{
    return ToDateTime(ProgramClock::now());
}

TDateTime Date()
{
    return DateOf(Now());
}

TDateTime Time()
{
    return TimeOf(Now());
}

} // namespace variz
