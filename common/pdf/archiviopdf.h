#pragma once
// The routines that turn a prepared report into a PDF: a file the caller names, and the
// archive copy of a printed fiscal document (one call per printed page, then the join of
// the page files).
//
// EsportaReportPdf, ArchiviaReportPdf and UnisciPdfArchivio raise on failure.
// ArchiviaDocumentoPdf is the whole archive step after a print: it never raises, because a
// printed document stays printed whatever happens to its copy, but a failure is never
// silent either - it writes one line to the "ArchivioPdf" log and shows one warning.
#include "common/core/datetime.h"
#include "common/pdf/tdocumenttype.h"
#include <QString>

namespace variz {

class IReportPdf;

// Replaces fileName with the report as PDF.
void EsportaReportPdf(const QString& fileName, IReportPdf* report);

// Archives the report under codice (use CodicePaginaPdf for the pages after the first),
// first deleting an earlier copy and its page files.
void ArchiviaReportPdf(const QString& radice, const QString& codice, TDocumentType tipo, IReportPdf* report,
                       TDateTime data);

// Joins the page files of codice into its PDF.
void UnisciPdfArchivio(const QString& radice, const QString& codice, TDocumentType tipo, TDateTime data);

// Archives every page of the report under codice, each as its own file, then joins them.
// Returns whether the document's copy is in the archive.
bool ArchiviaDocumentoPdf(const QString& radice, const QString& codice, TDocumentType tipo, IReportPdf& report,
                          TDateTime data);

} // namespace variz
