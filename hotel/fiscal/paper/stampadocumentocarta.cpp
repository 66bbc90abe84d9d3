#include "hotel/fiscal/paper/stampadocumentocarta.h"
#include "common/core/errors.h"
#include "common/pdf/archiviopdf.h"
#include "common/pdf/tpdfexport.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/paper/layouttestodocumento.h"
#include "hotel/fiscal/paper/registrolayoutdocumenti.h"
#include "hotel/fiscal/paper/reportdocumento.h"
#include <QPrinter>

namespace variz {

TStampaDocumentoCarta::TStampaDocumentoCarta(IStampaDocumento& testo,
                                             std::function<TImpostazioniArchivioPdf()> impostazioni,
                                             TRegistroLayoutDocumenti* registro)
    : m_testo(testo), m_impostazioni(std::move(impostazioni)),
      m_registro(registro ? *registro : RegistroLayoutDocumenti())
{
}

QString TStampaDocumentoCarta::CodiceArchivio(const TFattura& documento)
{
    return documento.FLastIdMovFisc > 0 ? QString::number(documento.FLastIdMovFisc) : QString();
}

void TStampaDocumentoCarta::StampaSuStampante(IReportPdf& report, const QString& stampante, const QString& titolo)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!stampante.isEmpty())
        printer.setPrinterName(stampante);
    if (!printer.isValid())
        throw Exception(stampante.isEmpty() ? QStringLiteral("Nessuna stampante installata")
                                            : QStringLiteral("Stampante \"%1\" non installata").arg(stampante));
    printer.setResolution(72);   // see TPdfExport::Disegna
    printer.setFullPage(true);
    printer.setPageLayout(report.Pagina());
    printer.setDocName(titolo);
    TPdfExport::Disegna(report, printer, 0, report.NumeroPagine());
}

void TStampaDocumentoCarta::Stampa(TFattura& documento)
{
    const ILayoutDocumento* layout = m_registro.Layout(documento.tipo);
    if (!layout) {
        m_testo.Stampa(documento);
        Archivia(documento, TLayoutTestoDocumento());
        return;
    }
    TReportDocumento report(*layout, documento);
    if (!documento.exportPdfFileName.isEmpty())
        EsportaReportPdf(documento.exportPdfFileName, &report);
    else
        StampaSuStampante(report, documento.stampante(),
                          QStringLiteral("%1 %2").arg(documento.Gettipodocumento()).arg(documento.num));
    // Printed: the document takes no further lines, as after the text form.
    if (auto* f1 = dynamic_cast<TFattura1*>(&documento))
        f1->FNonAggiungere = true;
    Archivia(documento, *layout);
}

void TStampaDocumentoCarta::Archivia(const TFattura& documento, const ILayoutDocumento& layout) const
{
    if (!m_impostazioni)
        return;
    const TImpostazioniArchivioPdf imp = m_impostazioni();
    const std::optional<TDocumentType> tipo = imp.TipoArchivio(documento);
    if (!tipo)
        return;
    TReportDocumento report(layout, documento);
    ArchiviaDocumentoPdf(imp.radice, CodiceArchivio(documento), *tipo, report, documento.data);
}

} // namespace variz
