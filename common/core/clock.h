#pragma once
// The program clock: the machine's time plus an offset. The login may move the working
// date and time; every "now" of the system reads this clock, never the machine's directly.
#include "common/core/datetime.h"
#include <QDateTime>
#include <functional>

namespace variz {

class ProgramClock
{
public:
    static QDateTime now();                          // local wall-clock time
    static void setWorkingDateTime(const QDateTime& wanted); // offset = wanted - machine now
    static void setOffsetMs(qint64 offset);
    static qint64 offsetMs();
    // Tests replace the machine's clock; an empty function restores it.
    static void setMachineClock(std::function<QDateTime()> source);
};

TDateTime Now();
TDateTime Date();
TDateTime Time();

} // namespace variz
