#pragma once
// TPdfExport: writes one prepared report to a PDF file, with no dialog and no progress
// window. The file is written aside and put in place only when complete, so a failed
// export never leaves half a file nor destroys the one it was to replace. Failures raise
// (Exception, Italian text).
#include <QString>

class QPagedPaintDevice;

namespace variz {

class IReportPdf;

class TPdfExport
{
public:
    // report may be null: ExportPdf then raises.
    explicit TPdfExport(IReportPdf* report);

    void ExportPdf(const QString& fileName);

    // Paints pages [daPagina, aPagina) of the report on a paged device already set to the
    // report's page (a PDF writer, a printer printing the full sheet), one sheet each. The
    // device should print at 72 dpi, so that a font's point size means the same as the
    // report's point coordinates (PDF is vector output: nothing is lost).
    static void Disegna(IReportPdf& report, QPagedPaintDevice& device, int daPagina, int aPagina);

private:
    IReportPdf* m_report;
};

} // namespace variz
