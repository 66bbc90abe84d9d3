#pragma once
// What the list reports read from the program's settings and company, which live in layers
// above this library: the start-up installs a hook; without one the reports use their own
// defaults (no margins from settings, no company name, the system's default printer).
#include <QString>
#include <functional>
#include <optional>

namespace variz {

// Printing margins of the settings, in millimetres.
struct TMarginiReport
{
    double sinistro = 10;
    double destro = 10;
    double superiore = 10;
    double inferiore = 10;
};

struct TReportProgramSettings
{
    std::optional<TMarginiReport> margini;        // when the settings object exists
    std::optional<QString> ragioneSociale;        // when a company object exists
    QString stampante;                            // the current printer; empty: the system's default
};

using ReportProgramSettingsHook = std::function<TReportProgramSettings()>;
void SetReportProgramSettingsHook(ReportProgramSettingsHook hook);
TReportProgramSettings ReportProgramSettings();

} // namespace variz
