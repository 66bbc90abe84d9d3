#include "common/reports/reportoutput.h"
#include "common/core/errors.h"
#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace variz {

namespace {

QPageLayout LayoutOf(const ReportPage& page)
{
    return QPageLayout(QPageSize(page.sizeMm(), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

void PrintReport(const ReportDocument& pages, QPagedPaintDevice& device)
{
    if (pages.empty())
        return;
    device.setPageLayout(LayoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        throw Exception(QStringLiteral("Impossibile avviare la stampa del report"));
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.setPageLayout(LayoutOf(pages[i]));
            device.newPage();
        }
        pages[i].paint(painter, QRectF(0, 0, device.width(), device.height()));
    }
    painter.end();
}

void SaveReportPdf(const ReportDocument& pages, const QString& path, const QString& title)
{
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Variz"));
    writer.setResolution(600);
    PrintReport(pages, writer);
}

void PrintReportToPrinter(const ReportDocument& pages, const QString& printerName, const QString& title)
{
    const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        throw Exception(QStringLiteral("Stampante \"%1\" non installata").arg(printerName));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(title);
    PrintReport(pages, printer);
}

} // namespace variz
