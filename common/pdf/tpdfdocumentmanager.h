#pragma once
// TPdfDocumentManager: the archive copy of one printed fiscal document. The document lives
// in {root}/DOCFISC/F/{year}/{month}/{code}.pdf (invoices), .../R/{year}/{month}/... (receipts)
// or {root}/DOCFISC/TrasfCam/{code}.pdf (pro-forma bills charged to a room), {month} the
// Italian month name of the document's date. Its further pages are archived beside it as
// page files "{code}.pag{n}.pdf" until MergePdf joins them into {code}.pdf.
//
// The constructor refuses an empty root (the archive never goes to the file system's root)
// and a code that would leave the folder, then creates the missing folders one level at a
// time. Every failure raises (Exception, Italian text).
#include "common/core/datetime.h"
#include "common/pdf/tdocumenttype.h"
#include "common/pdf/tpdfexport.h"
#include <QString>
#include <QStringList>

namespace variz {

class TPdfDocumentManager : public TPdfExport
{
public:
    TPdfDocumentManager(const QString& radice, const QString& codice, TDocumentType tipo, TDateTime data,
                        IReportPdf* report);

    // The document's folder and its PDF.
    const QString& Cartella() const { return m_cartella; }
    QString FilePdf() const;
    // The page files of the document present in the folder, in page order.
    QStringList FilePagine() const;

    // Deletes {code}.pdf and its page files when present.
    void DeleteFileIfExists();
    // Writes the report to {code}.pdf.
    void ExportPdf();
    // Joins {code}.pdf and its page files, in page order, into one file that replaces
    // {code}.pdf, then deletes the page files. Nothing to do without page files.
    void MergePdf();

    // The folder of a document below the root, with "/" separators.
    static QString PercorsoRelativo(TDocumentType tipo, TDateTime data);

private:
    QString m_codice;
    QString m_cartella;
};

// The code under which page pagina (from 1) of document codice is archived: the code for
// the first page, "{code}.pag{n}" for the others.
QString CodicePaginaPdf(const QString& codice, int pagina);

} // namespace variz
