#include "hotel/reports/forms/ui/tfrmreportpreview.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/reports/reportoutput.h"
#include "common/reports/trptbase.h"
#include "hotel/reports/forms/previewpagefile.h"
#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace variz {

namespace {

QToolButton* Bottone(QToolBar* barra, const QString& testo)
{
    auto* b = new QToolButton(barra);
    b->setText(testo);
    b->setToolTip(testo);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// A number typed in a box; raises the conversion error as the system does.
int Numero(const QLineEdit* box)
{
    QString t = box->text();
    t.remove(u'%');
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un valore intero valido").arg(box->text()));
    return n;
}

} // namespace

TfrmReportPreview::TfrmReportPreview(ReportDocument pagine, TrptBase* report, QWidget* parent)
    : QDialog(parent), m_pagine(std::move(pagine)), m_report(report)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QToolBar(this);
    btnFirstPage = Bottone(barra, QStringLiteral("Prima pagina"));
    btnPrevPage = Bottone(barra, QStringLiteral("Pagina precedente"));
    btnNextPage = Bottone(barra, QStringLiteral("Pagina successiva"));
    btnLastPage = Bottone(barra, QStringLiteral("Ultima pagina"));
    barra->addWidget(new QLabel(QStringLiteral(" Pag. "), barra));
    txtPag = new QLineEdit(barra);
    txtPag->setInputMask(QStringLiteral("900"));
    txtPag->setFixedWidth(40);
    barra->addWidget(txtPag);
    lblMaxPages = new QLabel(barra);
    barra->addWidget(lblMaxPages);
    barra->addSeparator();
    btnZoomIn = Bottone(barra, QStringLiteral("Ingrandisci"));
    btnZoomOut = Bottone(barra, QStringLiteral("Rimpicciolisci"));
    txtZoom = new QLineEdit(barra);
    txtZoom->setInputMask(QStringLiteral("900%"));
    txtZoom->setFixedWidth(50);
    barra->addWidget(txtZoom);
    btnActualSize = Bottone(barra, QStringLiteral("100%"));
    btnPageWidth = Bottone(barra, QStringLiteral("Larghezza pagina"));
    btnFitToPage = Bottone(barra, QStringLiteral("Pagina intera"));
    for (QToolButton* b : {btnActualSize, btnPageWidth, btnFitToPage})
        b->setCheckable(true);
    btnActualSize->setChecked(true);
    layout->addWidget(barra);
    // Printing, files and closing on a second row, so that nothing is cut off on a narrow
    // screen.
    barra = new QToolBar(this);
    btnPrint = Bottone(barra, QStringLiteral("Stampa"));
    btnPrintSetup = Bottone(barra, QStringLiteral("Imposta stampante"));
    btnSave = Bottone(barra, QStringLiteral("Salva report"));
    btnLoad = Bottone(barra, QStringLiteral("Carica report"));
    barra->addSeparator();
    btnClose = new QPushButton(QStringLiteral("Chiudi"), barra);
    btnClose->setFlat(true);
    barra->addWidget(btnClose);
    layout->addWidget(barra);

    m_area = new QScrollArea(this);
    m_area->setAlignment(Qt::AlignHCenter);
    m_area->setBackgroundRole(QPalette::Dark);
    pv = new QLabel;
    m_area->setWidget(pv);
    layout->addWidget(m_area, 1);
    pbar = new QProgressBar(this);
    pbar->hide();
    layout->addWidget(pbar);

    connect(btnFirstPage, &QToolButton::clicked, this, [this] { SetPage(1); });
    connect(btnPrevPage, &QToolButton::clicked, this, [this] { SetPage(m_pagina - 1); });
    connect(btnNextPage, &QToolButton::clicked, this, [this] { SetPage(m_pagina + 1); });
    connect(btnLastPage, &QToolButton::clicked, this, [this] { SetPage(PageCount()); });
    connect(btnZoomIn, &QToolButton::clicked, this, [this] { SetZoom(m_zoom + 10); });
    connect(btnZoomOut, &QToolButton::clicked, this, [this] { SetZoom(m_zoom - 10); });
    connect(btnActualSize, &QToolButton::clicked, this, [this] { SetZoom(100); });
    connect(btnPageWidth, &QToolButton::clicked, this, [this] { ZoomAdattato(false, btnPageWidth); });
    connect(btnFitToPage, &QToolButton::clicked, this, [this] { ZoomAdattato(true, btnFitToPage); });
    connect(txtPag, &QLineEdit::editingFinished, this, &TfrmReportPreview::txtPagExit);
    connect(txtZoom, &QLineEdit::editingFinished, this, &TfrmReportPreview::txtZoomExit);
    connect(btnPrint, &QToolButton::clicked, this, &TfrmReportPreview::btnPrintClick);
    connect(btnPrintSetup, &QToolButton::clicked, this, &TfrmReportPreview::btnPrintSetupClick);
    connect(btnSave, &QToolButton::clicked, this, &TfrmReportPreview::btnSaveClick);
    connect(btnLoad, &QToolButton::clicked, this, &TfrmReportPreview::btnLoadClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    if (m_report)
        printer = m_report->printer;
    pvPageAvailable();
}

void TfrmReportPreview::Mostra(ReportDocument pagine, TrptBase* report, const QString& titolo, QWidget* parent)
{
    TfrmReportPreview w(std::move(pagine), report, parent);
    w.titolo = titolo;
    w.setWindowTitle(titolo);
    Prompts().setBusy(false);
    w.exec();
    Prompts().setBusy(true);
}

void TfrmReportPreview::Anteprima(TrptBase& report, QWidget* parent)
{
    Mostra(report.Prepare(), &report, report.DocumentName(), parent);
}

void TfrmReportPreview::pvPageAvailable()
{
    lblMaxPages->setText(QStringLiteral("di %1").arg(PageCount()));
    if (!FFirstTime && PageCount() > 0) {
        FFirstTime = true;
        SetPage(1);
        SetZoom(100);
    }
    if (PageCount() == 0)
        SetPage(0);
}

void TfrmReportPreview::Mostra()
{
    if (m_pagina < 1 || m_pagina > PageCount()) {
        pv->clear();
        pv->adjustSize();
        return;
    }
    const double dpi = pv->logicalDpiX() * m_zoom / 100.0;
    pv->setPixmap(QPixmap::fromImage(m_pagine[size_t(m_pagina - 1)].toImage(dpi)));
    pv->adjustSize();
}

void TfrmReportPreview::SetPage(int p)
{
    if (p >= 1 && p <= PageCount())
        m_pagina = p;
    txtPag->setText(QString::number(m_pagina));
    btnFirstPage->setEnabled(m_pagina > 1);
    btnPrevPage->setEnabled(m_pagina > 1);
    btnNextPage->setEnabled(m_pagina < PageCount());
    btnLastPage->setEnabled(m_pagina < PageCount());
    Mostra();
}

void TfrmReportPreview::SetZoom(int z)
{
    if (z > 0) {
        m_zoom = z;
        txtZoom->setText(QStringLiteral("%1%").arg(z));
        Mostra();
    }
    for (QToolButton* b : {btnActualSize, btnPageWidth, btnFitToPage})
        b->setChecked(false);
    btnActualSize->setChecked(z == 100);
}

void TfrmReportPreview::ZoomAdattato(bool interaPagina, QToolButton* bottone)
{
    if (m_pagina < 1 || m_pagina > PageCount())
        return;
    const QSizeF mm = m_pagine[size_t(m_pagina - 1)].sizeMm();
    const double pxPerMm = pv->logicalDpiX() / 25.4;
    const QSize spazio = m_area->viewport()->size();
    double zoom = spazio.width() / (mm.width() * pxPerMm);
    if (interaPagina)
        zoom = std::min(zoom, spazio.height() / (mm.height() * pxPerMm));
    SetZoom(std::max(1, int(zoom * 100)));
    bottone->setChecked(true);
}

void TfrmReportPreview::txtPagExit()
{
    try {
        SetPage(Numero(txtPag));
    } catch (const Exception& e) {
        txtPag->setText(QString::number(m_pagina));
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
    }
}

void TfrmReportPreview::txtZoomExit()
{
    try {
        SetZoom(Numero(txtZoom));
    } catch (const Exception& e) {
        txtZoom->setText(QStringLiteral("%1%").arg(m_zoom));
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
    }
}

void TfrmReportPreview::pvProgressUpdate(int percentuale)
{
    pbar->setVisible(percentuale != 0 && percentuale != 100);
    pbar->setValue(percentuale);
}

bool TfrmReportPreview::CaricaFile(const QString& path)
{
    try {
        ReportDocument pagine = CaricaPagineReport(path);
        m_pagine = std::move(pagine);
        m_report = nullptr;   // the loaded pages belong to no report
        FFirstTime = false;
        m_pagina = 0;
        pvPageAvailable();
        return true;
    } catch (const Exception& e) {
        Prompts().messageDlg(e.message(), MsgDlgType::Warning, mbOK);
        return false;
    }
}

void TfrmReportPreview::SalvaFile(const QString& path)
{
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        SaveReportPdf(m_pagine, path, titolo);
    else
        SalvaPagineReport(m_pagine, path);
}

void TfrmReportPreview::btnPrintClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (m_report) {
            const QString prima = m_report->printer;
            if (!printer.isEmpty())
                m_report->printer = printer;
            m_report->Print();
            m_report->printer = prima;
        } else {
            PrintReportToPrinter(m_pagine, printer, titolo);
        }
    } catch (const Exception& e) {
        QApplication::restoreOverrideCursor();
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TfrmReportPreview::btnPrintSetupClick()
{
    QPrinter p;
    if (!printer.isEmpty())
        p.setPrinterName(printer);
    QPrintDialog d(&p, this);
    if (d.exec() == QDialog::Accepted)
        printer = p.printerName();
}

void TfrmReportPreview::btnSaveClick()
{
    QString filtro;
    const QString nome = QFileDialog::getSaveFileName(
        this, QStringLiteral("Salva report"), QString(),
        QStringLiteral("Report salvato (*.%1);;PDF (*.pdf)").arg(QLatin1String(EstensionePagineReport)), &filtro);
    if (nome.isEmpty())
        return;
    QString path = nome;
    const bool pdf = filtro.startsWith(QLatin1String("PDF"));
    const QString est = pdf ? QStringLiteral(".pdf") : QStringLiteral(".") + QLatin1String(EstensionePagineReport);
    if (!path.endsWith(est, Qt::CaseInsensitive))
        path += est;
    try {
        SalvaFile(path);
    } catch (const Exception& e) {
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
    }
}

void TfrmReportPreview::btnLoadClick()
{
    const QString nome = QFileDialog::getOpenFileName(
        this, QStringLiteral("Carica report"), QString(),
        QStringLiteral("Report salvato (*.%1)").arg(QLatin1String(EstensionePagineReport)));
    if (!nome.isEmpty())
        CaricaFile(nome);
}

} // namespace variz
