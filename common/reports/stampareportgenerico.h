#pragma once
// TStampaReportGenerico: the generic text report. The lines go into a one-field table
// (LINEA) that the layout reads as the source "ReportGenerico"; the layout is the default
// one ("ReportGenerico" + ReportExtension, built in when no file provides it) or a custom
// one by name, which must exist. The report is previewed or printed on the printer of a
// print destination. What lies above this library (the destination table, the preview
// window, the file store) comes in through the hooks.
#include "common/printing/ireportgenerico.h"
#include "common/reports/reportlayout.h"
#include "common/reports/reportpage.h"
#include "common/reports/rowsource.h"
#include <functional>
#include <memory>

namespace variz {

class TDBFileSystem;

class TStampaReportGenerico : public IReportGenerico
{
public:
    struct Hooks
    {
        // The file store of the layouts; null or absent: the report folder only.
        std::function<TDBFileSystem*()> store;
        // The printer that the workstation's destination table gives for a destination.
        std::function<QString(const QString& dest)> printerForDest;
        // The installed printers; absent: the system's list.
        std::function<QStringList()> installedPrinters;
        // Prints the pages; absent: PrintReportToPrinter.
        std::function<void(const ReportDocument&, const QString& printer, bool showDialog)> print;
        // Shows the pages in the preview window (modal); absent: a preview raises an error.
        std::function<void(const ReportDocument&, const QString& printer, bool showDialog)> preview;
    };

    explicit TStampaReportGenerico(Hooks hooks);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    void StampaReportGenerico(const QStringList& sLinee, const QString& sDest, bool showPreview,
                              const QString& reportPers, bool showdialog) override;

    // The lines of the last call (kept until the next one).
    const TableRowSource& cdsReportGenerico() const { return m_cds; }
    static QString DefaultLayoutName();
    // One A4 page, margins 10 mm, one master band on "ReportGenerico" showing LINEA.
    static ReportLayout BuiltInLayout();

private:
    Hooks m_hooks;
    TableRowSource m_cds;
};

// The program's generic report, made on the first call; later calls give it new hooks (the
// object stays, so a registered pointer stays valid). The start-up registers it with
// SetReportGenerico.
TStampaReportGenerico* InstallReportGenerico(TStampaReportGenerico::Hooks hooks);

} // namespace variz
