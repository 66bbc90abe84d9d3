// The main window's services to other windows and programs: finding a module window, the
// change of user (also for automation clients) and the generic text report, both on the main
// thread.
#include "common/core/errors.h"
#include "common/printing/ireportgenerico.h"
#include "hotel/shell/comandi/cambioutente.h"
#include "hotel/shell/ui/tcomandifinestra.h"
#include "hotel/shell/ui/tfrmmain.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <exception>

namespace variz::shell {

bool TfrmMain::IsOpen(const QString& nome)
{
    // In creation order: with two of one name, the older one.
    for (QMdiSubWindow* w : m_area->subWindowList(QMdiArea::CreationOrder)) {
        QWidget* finestra = w->widget();
        if (!finestra || finestra->objectName() != nome)
            continue;
        if (w->isMinimized())
            w->showNormal();
        m_area->setActiveSubWindow(w);
        w->raise();
        return true;
    }
    return false;
}

void TfrmMain::CambiaUtente(const QString& nome)
{
    if (TCambioUtente* c = m_comandi->Cambio())
        c->CambiaUtente(nome);
}

bool TfrmMain::CambiaUtenteAutomazione(const QString& nome, const QString& credenziale)
{
    bool fatto = false;
    sulThreadPrincipale([&] {
        if (TCambioUtente* c = m_comandi->Cambio())
            fatto = c->CambiaUtenteAutomazione(nome, credenziale);
    });
    return fatto;
}

void TfrmMain::StampaReportGenerico(const QStringList& sLinee, const QString& sDest, bool showPreview,
                                    const QString& reportPers, bool showdialog)
{
    sulThreadPrincipale([&] {
        IReportGenerico* r = ReportGenerico();
        if (!r)
            throw Exception(QStringLiteral("La stampa dei report non è disponibile in questa installazione."));
        r->StampaReportGenerico(sLinee, sDest, showPreview, reportPers, showdialog);
    });
}

void TfrmMain::sulThreadPrincipale(const std::function<void()>& lavoro)
{
    if (QThread::currentThread() == thread()) {
        lavoro();
        return;
    }
    // The windows, the printers and the settings objects belong to the main thread.
    std::exception_ptr errore;
    QMetaObject::invokeMethod(
        this,
        [&] {
            try {
                lavoro();
            } catch (...) {
                errore = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (errore)
        std::rethrow_exception(errore);
}

} // namespace variz::shell
