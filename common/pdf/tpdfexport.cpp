#include "common/pdf/tpdfexport.h"
#include "common/core/errors.h"
#include "common/pdf/ireportpdf.h"
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace variz {

TPdfExport::TPdfExport(IReportPdf* report) : m_report(report) {}

void TPdfExport::Disegna(IReportPdf& report, QPagedPaintDevice& device, int daPagina, int aPagina)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw Exception(QStringLiteral("Impossibile avviare la stampa del report."));
    const QRectF area = report.Pagina().fullRect(QPageLayout::Point);
    for (int pagina = daPagina; pagina < aPagina; ++pagina) {
        if (pagina > daPagina && !device.newPage()) {
            painter.end();
            throw Exception(QStringLiteral("Impossibile aggiungere la pagina %1 del report.").arg(pagina + 1));
        }
        painter.save();
        // Coordinates are points. Font point sizes follow the device's resolution, so the
        // devices here print at 72 dpi and this scale is 1 (it keeps other devices' geometry).
        painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        report.DisegnaPagina(painter, pagina, area);
        painter.restore();
    }
    painter.end();
}

void TPdfExport::ExportPdf(const QString& fileName)
{
    if (!m_report)
        throw Exception(QStringLiteral("Impossibile esportare in pdf un report non definito."));
    const int pagine = m_report->NumeroPagine();
    if (pagine <= 0)
        throw Exception(QStringLiteral("Impossibile esportare in pdf un report senza pagine."));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Impossibile scrivere il file pdf %1: %2").arg(fileName, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Variz"));
        writer.setResolution(72);   // one device unit per point: see Disegna
        QPageLayout layout = m_report->Pagina();
        layout.setMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageLayout(layout);
        Disegna(*m_report, writer, 0, pagine);
    }
    if (!file.commit())
        throw Exception(QStringLiteral("Impossibile scrivere il file pdf %1: %2").arg(fileName, file.errorString()));
}

} // namespace variz
