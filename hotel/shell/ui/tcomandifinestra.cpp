#include "hotel/shell/ui/tcomandifinestra.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/ui/tfrmbasemdichild.h"
#include "common/ui/tfrmprogress.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/utente.h"
#include "hotel/settings/company/utentecomandi.h"
#include "hotel/settings/login/ui/tformlogin.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/shell/avvio/comandiedizione.h"
#include "hotel/shell/avvio/logscloud.h"
#include "hotel/shell/comandi/avviopos.h"
#include "hotel/shell/comandi/cambioutente.h"
#include "hotel/shell/comandi/casseautomatiche.h"
#include "hotel/shell/comandi/comandimain.h"
#include "hotel/shell/comandi/esecutorecomandi.h"
#include "hotel/shell/comandi/posizionifinestre.h"
#include "hotel/shell/comandi/programmiesterni.h"
#include "hotel/shell/comandi/sblocchi.h"
#include "hotel/shell/startup/programservices.h"
#include "hotel/shell/ui/tfrmsbloccasezionali.h"
#include "hotel/shell/ui/tfrmsbloccatavoli.h"
#include "hotel/shell/ui/tribbon.h"
#include "common/log/userlog.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace variz::shell {

namespace {

// The ribbon tab of each action category.
QString SchedaCategoria(const QString& categoria)
{
    static const QHash<QString, QString> schede = {
        {QStringLiteral("Clienti"), QStringLiteral("Front office")},
        {QStringLiteral("Menu"), QStringLiteral("Ristorante")},
        {QStringLiteral("Dirodo"), QStringLiteral("Benessere")},
        {QStringLiteral("Beach"), QStringLiteral("Spiaggia")},
        {QStringLiteral("Prima nota"), QStringLiteral("Contabilità")},
        {QStringLiteral("PrimaNotaDlx"), QStringLiteral("Contabilità")},
        {QStringLiteral("Magazzino"), QStringLiteral("Magazzino")},
        {QStringLiteral("MagazzinoDlx"), QStringLiteral("Magazzino")},
        {QStringLiteral("Window"), QStringLiteral("Finestre")},
    };
    return schede.value(categoria, QStringLiteral("Sistema"));
}

// The bar of the ribbon that shows a category's commands: a command the edition's rules do
// not name follows it.
QString BarraCategoria(const QString& categoria)
{
    static const QHash<QString, QString> barre = {
        {QStringLiteral("Clienti"), QStringLiteral("dxBarManagerFOHotel")},
        {QStringLiteral("Menu"), QStringLiteral("dxBarManagerFORistorante")},
        {QStringLiteral("Dirodo"), QStringLiteral("dxBarManagerFOBeauty")},
        {QStringLiteral("Beach"), QStringLiteral("dxBarManagerFOBeach")},
    };
    return barre.value(categoria);
}

QString ProgrammaAccanto(const QString& nome)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(nome);
}

} // namespace

// The login window in its change-of-user role: company, date and cancel fixed.
class TComandiFinestra::Login : public ILoginCambioUtente
{
public:
    Login(QMainWindow& main, const TAvvioVariz& avvio) : m_main(main), m_avvio(avvio) {}
    QString Chiedi(const QString& azienda) override
    {
        if (!m_avvio.Config())
            return {};
        TformLogin login(*m_avvio.Config(), m_avvio.PrgVersion(), 1, {}, TTipoCardLogin::tclNoCard, {}, {}, {}, &m_main);
        login.setWindowTitle(m_avvio.TitoloApplicazione());
        login.LoadBanner();
        login.setFixedWidth(611);
        if (login.btnEditDateTime)
            login.btnEditDateTime->hide();
        QApplication::setActiveWindow(&login);
        using E = TElementoLogin;
        if (login.VisualizzaLogin({E::elAzienda, E::elDataOra, E::elAnnulla}, {E::elAzienda}, true, true, false, {},
                                  azienda) != 1)
            return {};
        const TLoginItem* op = login.OperatoreCorrente();
        return op ? op->Caption() : QString();
    }

private:
    QMainWindow& m_main;
    const TAvvioVariz& m_avvio;
};

TComandiFinestra::TComandiFinestra(QMainWindow& main, const TAvvioVariz& avvio, TRibbon& ribbon, QMdiArea& area,
                                   QLabel& pannelloUtente)
    : m_main(main), m_avvio(avvio), m_ribbon(ribbon), m_area(area)
{
    TUtente* utente = avvio.Utente();
    m_esecutore = std::make_unique<TEsecutoreComandi>([utente]() -> const TUtente* { return utente; });
    if (utente) {
        m_login = std::make_unique<Login>(main, avvio);
        TCambioUtente::Servizi s;
        s.utente = utente;
        s.login = m_login.get();
        s.azienda = avvio.NomeAzienda();
        TLogsCloud* cloud = avvio.LogsCloud();
        s.etichettaLog = [cloud](const QString& nome) {
            if (TLogs* logs = ProgramLogs()) {
                logs->SaveALog(TLogs::Utenti);
                logs->SetUser(TLogs::Utenti, nome);
            }
            if (cloud)
                cloud->SetUtente(nome);
        };
        s.mostraUtente = [&pannelloUtente](const QString& nome) { pannelloUtente.setText(QStringLiteral("Utente: ") + nome); };
        m_cambio = std::make_unique<TCambioUtente>(s);
    }
    registra();
    popolaRibbon();
}

TComandiFinestra::~TComandiFinestra() = default;

bool TComandiFinestra::Esegui(const QString& nome)
{
    try {
        return m_esecutore->Esegui(nome);
    } catch (const Exception& e) {
        MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
    } catch (const std::exception& e) {
        MessageDlgBeep(QString::fromUtf8(e.what()), MsgDlgType::Error, mbOK);
    }
    return false;
}

void TComandiFinestra::registra()
{
    TEsecutoreComandi& e = *m_esecutore;
    Connection* azienda = m_avvio.Azienda();
    const QString postazione = m_avvio.NomePostazione();
    if (azienda) {
        e.Registra(QStringLiteral("actMenuSbloccaTavolo"), [this, azienda, postazione] {
            TfrmSbloccaTavoli dlg(&m_main);
            if (dlg.exec() != QDialog::Accepted)
                return;
            TSblocchi s(*azienda, postazione);
            if (dlg.FTipoSbloccoTavolo() == 0)
                s.SbloccaTavolo(dlg.txtNumTavolo->text());
            else
                s.SbloccaTavoloPosizione(dlg.txtPosTavolo->text());
        });
        e.Registra(QStringLiteral("actSistemaSbloccaSezionale"), [this, azienda, postazione] {
            TfrmSbloccaSezionali dlg(*azienda, postazione, &m_main);
            if (dlg.exec() != QDialog::Accepted)
                return;
            TSblocchi s(*azienda, postazione);
            if (dlg.FSezSingolo())
                s.SbloccaSezionale(dlg.FIdSezionale());
            else if (dlg.FTuttiSezPost())
                s.SbloccaSezionaliPostazione();
            else if (dlg.FTuttiSez())
                s.SbloccaTuttiSezionali();
            else if (dlg.FTuttiSezPostDataNoCongrua() && Azienda()) {
                Azienda()->UnLockSezionale(-1, false, false, true);
                Messaggio(QStringLiteral("Tutti i sezionali di %1 con data non congrua sono stati sbloccati.").arg(postazione));
            }
        });
    }
    if (azienda) {
        e.Registra(QStringLiteral("actSistemaSbloccaLock"), [azienda, postazione] {
            const int scelta = MessageDlgBeep(
                QStringLiteral("Sbloccare i lock di tutte le postazioni?\r\n\r\nSi: tutte le postazioni\r\n"
                               "No: solo questa postazione (%1)").arg(postazione),
                MsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
            if (scelta == mrYes || scelta == mrNo)
                TSblocchi(*azienda, postazione).SbloccaLock(scelta == mrYes);
        });
        if (Connection* config = m_avvio.Config())
            e.Registra(QStringLiteral("actSistemaSbloccaCalcoloAddebiti"), [this, azienda, config, postazione] {
                TSblocchi(*azienda, postazione).SbloccaCalcoloAddebiti(*config, m_avvio.NomeAzienda());
            });
    }
    if (azienda && QFileInfo(ProgrammaAccanto(TAvvioPos::kProgramma)).isExecutable()) {
        auto avvia = [this, azienda](bool beauty) {
            const TParametri* p = Parametri();
            TParametriAzienda* pa = m_avvio.Parametri();
            TImpostazioniPos imp;
            imp.edizione = m_avvio.PrgVersion();
            imp.terminal = m_avvio.Riga().terminalUser;
            imp.hostname = m_avvio.Riga().hostname;
            if (p) {
                imp.avviaChiusNonEff = p->hr_AvviaChiusNonEff;
                imp.avvisoChiusNoEff = p->hr_AvvisoChiusNoEff;
                imp.avviaChiusAuto = p->hr_avviaChiusAuto;
                imp.oraAvviaChiusAuto = p->hr_oraAvviaChiusAuto;
                imp.regTelematico = p->regTelematico_Attivo;
                imp.collegamentoRegistratore = p->collegamenti[8].attivo;
                imp.protocollo = p->regcassa_tipo;
                imp.ignoraControlliApertura = p->regTelematico_IgnoraControlliApertura;
            }
            if (pa) {
                imp.dataStampaDocAuto = pa->GetBoolParam(QStringLiteral("R_DataStampaDocAuto"), false);
                imp.anno = pa->GetIntParam(QStringLiteral("R_StampaDoc_Anno"), 0);
                imp.mese = pa->GetIntParam(QStringLiteral("R_StampaDoc_Mese"), 0);
                imp.giorno = pa->GetIntParam(QStringLiteral("R_StampaDoc_Giorno"), 0);
                imp.ore = pa->GetIntParam(QStringLiteral("R_StampaDocAuto_Ore"), 0);
                imp.minuti = pa->GetIntParam(QStringLiteral("R_StampaDocAuto_Minuti"), 0);
            }
            TfrmProgress progresso;
            progresso.setCaption(QStringLiteral("Attendere prego..."));
            TAvvioPos::Servizi s;
            s.diritti = [this] {
                return CheckUser(m_avvio.Utente(), QStringLiteral("itmMenuGestioneTavoli"), QStringLiteral("Gestione tavoli e conto"));
            };
            s.progresso = &progresso;
            s.scriviOnLine = [pa](const QString& v) {
                if (!pa)
                    return;
                pa->WriteParamPostazione(TAvvioPos::kOnLine, v);
                pa->Postazione().SetValues(TAvvioPos::kOnLine, v);
            };
            s.avvia = [](const QStringList& argomenti) {
                return AvviaProgramma(ProgrammaAccanto(TAvvioPos::kProgramma), argomenti);
            };
            // The automatic closure and the register's status test come with their subsystems.
            TAvvioPos(*azienda, imp, s).Avvia(beauty);
        };
        e.Registra(QStringLiteral("actMenuGestioneTavoli"), [avvia] { avvia(false); });
        e.Registra(QStringLiteral("actBeautyVendita"), [avvia] { avvia(true); });
    }
    if (TParametriAzienda* pa = m_avvio.Parametri()) {
        e.Registra(QStringLiteral("actSistemaCasseAutomatiche"), [this, pa] {
            if (!CheckCasseAutomatiche(m_avvio.Utente()))
                return;
            const int scelta = MessageDlgBeep(
                QStringLiteral("Le casse automatiche sono %1.\r\n\r\nAttivare le casse automatiche?")
                    .arg(TCasseAutomatiche::Attive(*pa) ? QStringLiteral("attive") : QStringLiteral("disattivate")),
                MsgDlgType::Confirmation, mbYes | mbNo | mbCancel);
            if (scelta == mrYes || scelta == mrNo)
                TCasseAutomatiche::Imposta(*pa, scelta == mrYes);
        });
    }
    if (m_cambio)
        e.Registra(QStringLiteral("actSistemaCambioUtente"), [this] { m_cambio->CambiaUtente(); });
    if (!CartellaRetail().isEmpty()) {
        for (const TComandoMain& c : TabellaComandiMain())
            if (c.finestra == QStringLiteral("ShopvaneManager"))
                e.Registra(c.nome, [this, testo = c.retail] {
                    EseguiComandoRetail(m_avvio.NomeAzienda(), m_avvio.NomeUtente(), testo);
                });
    }
    if (QFileInfo(ProgrammaAccanto(QStringLiteral("zentrocube"))).isExecutable())
        e.Registra(QStringLiteral("actSistemaZentrocube"), [this] {
            AvviaProgramma(ProgrammaAccanto(QStringLiteral("zentrocube")), ArgomentiZentrocube(m_avvio.Riga().terminalUser));
        });
    e.Registra(QStringLiteral("actWindowRipristinaFinestre"), [] {
        if (!Conferma(QStringLiteral("Verranno eliminate le informazioni relative alle posizioni delle finestre, continuare?")))
            return;
        MostraAttesa(true);
        try {
            EliminaPosizioniFinestre(TfrmBaseMDIChild::FilePlacement(), TfrmBaseMDIChild::Edizione());
        } catch (...) {
            MostraAttesa(false);
            throw;
        }
        MostraAttesa(false);
        Messaggio(QStringLiteral("Operazione completata."));
    });
    e.Registra(QStringLiteral("actWindowTile"), [this] { m_area.tileSubWindows(); });
    e.Registra(QStringLiteral("actWindowCascade"), [this] { m_area.cascadeSubWindows(); });
    e.Registra(QStringLiteral("actWindowsMinimize"), [this] {
        for (QMdiSubWindow* w : m_area.subWindowList())
            w->showMinimized();
    });
    e.Registra(QStringLiteral("actWindowStatusbar"), [this] { m_main.statusBar()->setVisible(!m_main.statusBar()->isVisible()); });
}

void TComandiFinestra::popolaRibbon()
{
    const TComandiEdizione* edizione = m_avvio.Comandi();
    auto visibile = [edizione](const TComandoMain& c) {
        if (!edizione)
            return true;
        if (edizione->Impostato(c.nome))
            return edizione->Visibile(c.nome);
        const QString barra = BarraCategoria(c.categoria);
        return barra.isEmpty() || edizione->Visibile(barra);
    };
    QHash<QString, QMenu*> altri;
    QHash<QString, bool> altriVisibili;
    QStringList ordine; // the tabs in the order the table first names them
    for (const TComandoMain& c : TabellaComandiMain()) {
        // The ribbon already has its own exit.
        if (c.nome == QStringLiteral("actSistemaEsci"))
            continue;
        QAction* a = m_ribbon.Comando(c.nome);
        const bool disponibile = m_esecutore->Disponibile(c.nome);
        if (a && !disponibile) {
            // The main window's own button: enabled when the window wires it.
            if (!a->isEnabled())
                a->setToolTip(MotivoNonDisponibile(c));
            continue;
        }
        if (!a && disponibile) {
            a = m_ribbon.AggiungiComando(SchedaCategoria(c.categoria), c.nome, TestoPulsante(c.caption));
            a->setVisible(visibile(c));
        } else if (!a) {
            const QString scheda = SchedaCategoria(c.categoria);
            QMenu*& menu = altri[scheda];
            if (!menu) {
                ordine << scheda;
                menu = new QMenu(&m_main);
                menu->setToolTipsVisible(true);
            }
            a = menu->addAction(TestoPulsante(c.caption));
            a->setObjectName(c.nome);
            a->setVisible(visibile(c));
            altriVisibili[scheda] = altriVisibili.value(scheda) || a->isVisible();
        }
        a->setEnabled(disponibile);
        a->setToolTip(disponibile ? TestoPulsante(c.caption) : MotivoNonDisponibile(c));
        if (disponibile)
            QObject::connect(a, &QAction::triggered, &m_main, [this, nome = c.nome] { Esegui(nome); });
    }
    // Each tab's other commands behind one button, after the tab's own.
    for (const QString& scheda : ordine) {
        QMenu* menu = altri.value(scheda);
        QAction* apri = m_ribbon.AggiungiComando(scheda, QStringLiteral("actAltri") + QString(scheda).remove(u' '),
                                                 QStringLiteral("Altri comandi"));
        apri->setVisible(altriVisibili.value(scheda));
        QObject::connect(apri, &QAction::triggered, menu, [menu] { menu->popup(QCursor::pos()); });
    }
}

} // namespace variz::shell
