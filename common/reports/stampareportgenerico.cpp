#include "common/reports/stampareportgenerico.h"
#include "common/core/errors.h"
#include "common/reports/reportoutput.h"
#include "common/reports/reportrenderer.h"
#include "common/reports/reportstore.h"
#include <QPrinterInfo>

namespace variz {

TStampaReportGenerico::TStampaReportGenerico(Hooks hooks)
    : m_hooks(std::move(hooks)), m_cds(QStringList{QStringLiteral("LINEA")})
{
}

QString TStampaReportGenerico::DefaultLayoutName()
{
    return QStringLiteral("ReportGenerico") + ReportExtension;
}

ReportLayout TStampaReportGenerico::BuiltInLayout()
{
    ReportLayout l;
    l.name = QStringLiteral("ReportGenerico");
    l.masterSource = QStringLiteral("ReportGenerico");
    ReportItem linea;
    linea.width = l.pageWidth - l.marginLeft - l.marginRight;
    linea.height = 4.5;
    linea.text = QStringLiteral("[LINEA]");
    linea.wrap = true;
    linea.font.family = QStringLiteral("Courier New");
    linea.font.size = 10;
    l.master = {4.5, {linea}};
    return l;
}

void TStampaReportGenerico::StampaReportGenerico(const QStringList& sLinee, const QString& sDest, bool showPreview,
                                                 const QString& reportPers, bool showdialog)
{
    m_cds.clear();
    for (const QString& linea : sLinee)
        m_cds.appendRow({Variant(linea)});

    TDBFileSystem* store = m_hooks.store ? m_hooks.store() : nullptr;
    const QString name = reportPers.isEmpty() ? DefaultLayoutName() : reportPers;
    // Only the default layout may be missing: the built-in design stands for it. A custom
    // layout that is not there is an error (naming its path).
    const ReportLayout layout = reportPers.isEmpty() && !ReportLayoutExists(name, store)
                                    ? BuiltInLayout()
                                    : LoadReportLayout(name, store);

    const QStringList installed =
        m_hooks.installedPrinters ? m_hooks.installedPrinters() : QPrinterInfo::availablePrinterNames();
    QString printer;
    if (showPreview) {
        printer = installed.value(0);
    } else {
        printer = m_hooks.printerForDest ? m_hooks.printerForDest(sDest) : QString();
        if (printer.isEmpty() || !installed.contains(printer))
            throw Exception(QStringLiteral("Nessuna stampante installata per la destinazione \"%1\"").arg(sDest));
    }

    ReportRenderer renderer(layout);
    renderer.addSource(QStringLiteral("ReportGenerico"), m_cds);
    const ReportDocument pages = renderer.render();
    if (showPreview) {
        if (!m_hooks.preview)
            throw Exception(QStringLiteral("Anteprima di stampa non disponibile"));
        m_hooks.preview(pages, printer, showdialog);
    } else if (m_hooks.print) {
        m_hooks.print(pages, printer, showdialog);
    } else {
        PrintReportToPrinter(pages, printer, QStringLiteral("ReportGenerico"));
    }
}

TStampaReportGenerico* InstallReportGenerico(TStampaReportGenerico::Hooks hooks)
{
    static TStampaReportGenerico instance{TStampaReportGenerico::Hooks{}};
    instance.setHooks(std::move(hooks));
    return &instance;
}

} // namespace variz
