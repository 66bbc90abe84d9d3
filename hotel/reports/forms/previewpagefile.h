#pragma once
// The page file of the report preview: the rendered pages of a report saved as they are, so
// that a preview can be shown and printed again later without the data. Our own format
// (a versioned Qt data stream), not an export: a PDF is written by the engine's PDF output.
#include "common/reports/reportpage.h"
#include <QString>

namespace variz {

inline constexpr const char* EstensionePagineReport = "vpg";

// Writes the pages to path (all or nothing); raises Exception with the file's error.
void SalvaPagineReport(const ReportDocument& pagine, const QString& path);
// Reads a page file; raises Exception when it is missing ("File non trovato"), unreadable
// or not a page file.
ReportDocument CaricaPagineReport(const QString& path);

} // namespace variz
