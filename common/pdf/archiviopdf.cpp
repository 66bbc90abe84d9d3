#include "common/pdf/archiviopdf.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/log/filelogger.h"
#include "common/pdf/ireportpdf.h"
#include "common/pdf/tpdfdocumentmanager.h"

namespace variz {

namespace {

// One page of a report, as a report of its own.
class PaginaReport : public IReportPdf
{
public:
    PaginaReport(IReportPdf& report, int pagina) : m_report(report), m_pagina(pagina) {}
    QPageLayout Pagina() const override { return m_report.Pagina(); }
    int NumeroPagine() const override { return 1; }
    void DisegnaPagina(QPainter& painter, int, const QRectF& area) override
    {
        m_report.DisegnaPagina(painter, m_pagina, area);
    }

private:
    IReportPdf& m_report;
    int m_pagina;
};

void SegnalaErrore(const QString& messaggio)
{
    try {
        TFileLogger log(QStringLiteral("ArchivioPdf"), QStringLiteral("ArchivioPdf.log"));
        log.Write(messaggio, TFileLogger::LevelError);
        log.Save();
    } catch (const std::exception&) {
        // The warning below still tells the user; the log's own folder is what failed.
    }
    Prompts().messageDlg(messaggio, MsgDlgType::Warning, mbOK);
}

} // namespace

void EsportaReportPdf(const QString& fileName, IReportPdf* report)
{
    TPdfExport(report).ExportPdf(fileName);
}

void ArchiviaReportPdf(const QString& radice, const QString& codice, TDocumentType tipo, IReportPdf* report,
                       TDateTime data)
{
    TPdfDocumentManager manager(radice, codice, tipo, data, report);
    manager.DeleteFileIfExists();
    manager.ExportPdf();
}

void UnisciPdfArchivio(const QString& radice, const QString& codice, TDocumentType tipo, TDateTime data)
{
    TPdfDocumentManager(radice, codice, tipo, data, nullptr).MergePdf();
}

bool ArchiviaDocumentoPdf(const QString& radice, const QString& codice, TDocumentType tipo, IReportPdf& report,
                          TDateTime data)
{
    try {
        const int pagine = report.NumeroPagine();
        if (pagine <= 0)
            throw Exception(QStringLiteral("Impossibile esportare in pdf un report senza pagine."));
        for (int p = 1; p <= pagine; ++p) {
            PaginaReport pagina(report, p - 1);
            ArchiviaReportPdf(radice, CodicePaginaPdf(codice, p), tipo, &pagina, data);
        }
        if (pagine > 1)
            UnisciPdfArchivio(radice, codice, tipo, data);
        return true;
    } catch (const std::exception& e) {
        const auto* ex = dynamic_cast<const Exception*>(&e);
        SegnalaErrore(QStringLiteral("Archiviazione pdf del documento %1 non riuscita: %2")
                          .arg(codice, ex ? ex->message() : QString::fromLocal8Bit(e.what())));
        return false;
    }
}

} // namespace variz
