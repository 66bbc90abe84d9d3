#include "common/reports/reportprogramsettings.h"
#include <QMutex>

namespace variz {

namespace {
QMutex g_mutex;
ReportProgramSettingsHook g_hook;
} // namespace

void SetReportProgramSettingsHook(ReportProgramSettingsHook hook)
{
    QMutexLocker lock(&g_mutex);
    g_hook = std::move(hook);
}

TReportProgramSettings ReportProgramSettings()
{
    ReportProgramSettingsHook hook;
    {
        QMutexLocker lock(&g_mutex);
        hook = g_hook;
    }
    return hook ? hook() : TReportProgramSettings();
}

} // namespace variz
