#include "common/printing/ireportgenerico.h"
#include <atomic>

namespace variz {

namespace {
std::atomic<IReportGenerico*> g_report{nullptr};
}

IReportGenerico* ReportGenerico()
{
    return g_report.load();
}

void SetReportGenerico(IReportGenerico* report)
{
    g_report.store(report);
}

} // namespace variz
