#pragma once
// TfrmReportPreview: the preview window of the printed reports and documents, a thin window
// over the band-report engine's page store (ReportDocument). Page moves, zoom by steps of
// 10 or to the page's width or the whole page, print (through the report when one is
// attached, so it renders again for the printer), printer choice, saving the pages to a
// page file or a PDF, and loading a saved page file.
#include "common/reports/reportpage.h"
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QToolButton;
class QPushButton;

namespace variz {

class TrptBase;

class TfrmReportPreview : public QDialog
{
    Q_OBJECT
public:
    // report (optional, not owned): the form whose pages these are; printing goes through it.
    TfrmReportPreview(ReportDocument pagine, TrptBase* report = nullptr, QWidget* parent = nullptr);

    // Shows the pages until the window is closed (the report engine's preview call); the
    // busy state is off meanwhile.
    static void Mostra(ReportDocument pagine, TrptBase* report, const QString& titolo, QWidget* parent = nullptr);
    // The preview of a report form: its pages, printed again through it.
    static void Anteprima(TrptBase& report, QWidget* parent = nullptr);

    void SetPage(int p);
    void SetZoom(int z);
    int Page() const { return m_pagina; }
    int Zoom() const { return m_zoom; }
    int PageCount() const { return int(m_pagine.size()); }
    const ReportDocument& Pages() const { return m_pagine; }
    // Loads a page file and shows its first page; a missing file says "File non trovato"
    // and keeps the current pages.
    bool CaricaFile(const QString& path);
    // Saves the pages: a PDF when the name ends in ".pdf", else a page file.
    void SalvaFile(const QString& path);
    // The rendering progress: 0 or 100 hides the bar.
    void pvProgressUpdate(int percentuale);

    QString printer;          // the printer of the next print; empty: the report's or the default
    QString titolo;

    QToolButton *btnFirstPage, *btnPrevPage, *btnNextPage, *btnLastPage;
    QLineEdit* txtPag;
    QLabel* lblMaxPages;
    QToolButton *btnZoomIn, *btnZoomOut;
    QLineEdit* txtZoom;
    QToolButton *btnActualSize, *btnPageWidth, *btnFitToPage;
    QToolButton *btnPrint, *btnPrintSetup, *btnSave, *btnLoad;
    QPushButton* btnClose;
    QLabel* pv;
    QProgressBar* pbar;

private:
    void Mostra();
    void pvPageAvailable();
    void txtPagExit();
    void txtZoomExit();
    void ZoomAdattato(bool interaPagina, QToolButton* bottone);
    void btnPrintClick();
    void btnPrintSetupClick();
    void btnSaveClick();
    void btnLoadClick();

    ReportDocument m_pagine;
    TrptBase* m_report;
    QScrollArea* m_area;
    int m_pagina = 0;
    int m_zoom = 70;
    bool FFirstTime = false;
};

} // namespace variz
