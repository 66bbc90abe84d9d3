#include "hotel/shell/ui/startscreenmain.h"
#include "common/db/dbfilesystem.h"
#include "common/db/programcontext.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/shell/ui/tfrmmainmodern.h"
#include "hotel/shell/ui/tribbon.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

namespace variz::shell {

QList<QPixmap> CaricaImmaginiModern(const TAvvioVariz& avvio)
{
    QList<QPixmap> out;
    if (!avvio.Config())
        return out;
    try {
        TDBFileSystem store(*avvio.Config());
        for (const auto& f : store.GetDBFiles(Variant(QStringLiteral("imgListModern*")), TDBFileTypes(), Variant(avvio.NomeAzienda()),
                                              Variant::null(), false)) {
            QPixmap p;
            p.loadFromData(f->contenuto(), "PNG");
            out << p;
        }
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Immagini della schermata iniziale non caricate: ") + QString::fromUtf8(e.what()), true);
    }
    return out;
}

void MenuDaRibbon(const TRibbon& ribbon, TVociMenu& moduli, TVociMenu& funzioni)
{
    moduli.clear();
    funzioni.clear();
    int modulo = 0;
    for (int i = 0; i < ribbon.count(); ++i) {
        int funzione = 0;
        TVociMenu comandi;
        for (QToolButton* b : ribbon.widget(i)->findChildren<QToolButton*>()) {
            QAction* a = b->defaultAction();
            if (!a || !a->isVisible())
                continue;
            TVoceMenu v;
            v.nTagMenu = modulo + 1;
            v.nTagFunz = ++funzione;
            v.sOnClick = a->objectName();
            v.sCaption = a->text();
            v.sHint = a->toolTip();
            v.nImgIndex = -1;
            comandi << v;
        }
        if (comandi.isEmpty())
            continue;
        ++modulo;
        TVoceMenu m;
        m.nTagMenu = modulo;
        m.sCaption = ribbon.tabText(i);
        m.sHint = ribbon.tabText(i);
        moduli << m;
        funzioni << comandi;
    }
}

TfrmMainModern* ApriStartScreen(QMdiArea& area, TRibbon& ribbon, const TAvvioVariz& avvio, const QString& stile)
{
    for (QMdiSubWindow* s : area.subWindowList())
        if (auto* aperta = dynamic_cast<TfrmMainModern*>(s->widget())) {
            area.setActiveSubWindow(s);
            return aperta;
        }
    auto* w = new TfrmMainModern;
    w->ImpostaTitolo(avvio.TitoloApplicazione());
    w->ChangeImgMainModern(stile);
    if (avvio.Azienda()) {
        try {
            w->CaricaPreferiti(CaricaPreferitiModern(*avvio.Azienda(), avvio.NomeUtente()), CaricaImmaginiModern(avvio));
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("Preferiti della schermata iniziale non caricati: ") + QString::fromUtf8(e.what()), true);
        }
    }
    TVociMenu moduli, funzioni;
    MenuDaRibbon(ribbon, moduli, funzioni);
    w->ImpostaMenu(moduli, funzioni, {});
    w->ValorizzaMenu();
    w->eseguiComando = [&ribbon](const QString& nome) {
        QAction* a = ribbon.Comando(nome);
        if (!a && nome == QStringLiteral("actSistemaEsci"))
            a = ribbon.Comando(QStringLiteral("actEsci"));
        if (a && a->isEnabled())
            a->trigger();
    };
    QMdiSubWindow* sub = area.addSubWindow(w);
    sub->showMaximized();
    return w;
}

} // namespace variz::shell
