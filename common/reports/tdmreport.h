#pragma once
// TdmReport: the beach edition's report module. It holds the in-memory tables that the
// beach windows fill before printing (fields in the order the templates expect), the
// loaded template (frxReport) with its file name ("(P) "/"(A) " + store name, or a file
// path) and the data sources bound to it by report type (AssegnaDataset).
#include "common/reports/reportlayout.h"
#include "common/reports/reportpage.h"
#include "common/reports/rowsource.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace variz {

class TDBFileSystem;

// The load dialog as the module sees it: the store lines to choose from; on OK either a
// line (dbReport) or an external file (extReport), and the report type (-1 when none).
class ITemplateLoadDialog
{
public:
    virtual ~ITemplateLoadDialog() = default;
    virtual bool Execute(const QStringList& dbReports, QString& dbReport, QString& extReport, int& tipo) = 0;
};

// The save dialog: prepared with the store name, the workstation tick and the folder of
// the save-file dialog; on OK either a store name (dbReport, with the tick) or a file.
class ITemplateSaveDialog
{
public:
    virtual ~ITemplateSaveDialog() = default;
    virtual bool Execute(const QString& nome, bool& locale, const QString& cartella, QString& dbReport,
                         QString& extReport) = 0;
};

class TdmReport
{
public:
    TdmReport();

    TableRowSource JvMemPrz, JvMemPag, JvMemPrenotazioni, JvMemPrenotazioniDett, JvMemClienti, JvMemRisorse,
        JvMemSospesi, JvMemStatistiche, JvMemConsuntiviTotali, JvMemConsuntiviRisorse, JvMemListini, JvMemCard,
        JvMemRicevutaMultiplaMaster, jvMemRicevutaMultiplaDetail;

    ReportLayout frxReport;
    QString reportFileName;
    // The report's data sources by their report-side names.
    QMap<QString, const IRowSource*> dataSources;

    // Binds the sources of report type 0..10; any other raises "Parametri non specificati".
    void AssegnaDataset(int tipo);

    // The designer's load: true when a template was loaded; the type's sources are bound
    // after OK also when nothing was loaded.
    bool frxDesignerLoadReport(TDBFileSystem& fs, ITemplateLoadDialog& dialog);
    // The designer's save (ask answers the overwrite questions): true when saved.
    bool frxDesignerSaveReport(TDBFileSystem& fs, ITemplateSaveDialog& dialog,
                               const std::function<bool(const QString&)>& ask);

    // The loaded template rendered over the bound sources.
    ReportDocument Prepare() const;
};

} // namespace variz
