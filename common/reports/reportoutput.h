#pragma once
// The outputs of rendered pages: any paged device (QPdfWriter, QPrinter), a PDF file, or an
// installed printer by name. The preview reads the pages themselves (ReportPage::paint).
#include "common/reports/reportpage.h"
#include <QString>

class QPagedPaintDevice;

namespace variz {

// Paints every page on the device, one device page per report page, each page sized as
// the report's (no margins: the layout holds its own).
void PrintReport(const ReportDocument& pages, QPagedPaintDevice& device);
// Writes the pages as a PDF file; raises Exception ("Impossibile scrivere il file ...").
void SaveReportPdf(const ReportDocument& pages, const QString& path, const QString& title);
// Prints on the installed printer of that name (empty: the system's default); raises
// Exception naming the printer when it is not installed.
void PrintReportToPrinter(const ReportDocument& pages, const QString& printerName, const QString& title);

} // namespace variz
