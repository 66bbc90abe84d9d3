#include "hotel/shell/ui/tfrmmain.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "hotel/restaurant/config/ui/tfrmlistinitempo.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/shell/avvio/comandiedizione.h"
#include "hotel/shell/ui/aspettomain.h"
#include "hotel/shell/ui/startscreenmain.h"
#include "hotel/shell/comandi/esecutorecomandi.h"
#include "hotel/shell/ui/tcomandifinestra.h"
#include "hotel/shell/jobs/jobsmain.h"
#include "hotel/shell/jobs/stampeescposmain.h"
#include "hotel/shell/jobs/produzionenegativi.h"
#include "hotel/settings/company/utentecomandi.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/programcontext.h"
#include <QCloseEvent>
#include "hotel/shell/ui/tribbon.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QVBoxLayout>

namespace variz::shell {

namespace {

struct Comando
{
    const char* scheda;
    const char* nome;
    const char* caption;
};

// The commands of the ribbon, by tab.
const Comando kComandi[] = {
    {"Front office", "actClientiPrenotazioni", "Prenotazioni"},
    {"Front office", "actClientiPlanning", "Planning"},
    {"Front office", "actClientiArrivi", "Arrivi"},
    {"Front office", "actClientiPartenze", "Partenze"},
    {"Front office", "actClientiSituazCamere", "Situazione Camere"},
    {"Front office", "actClientiConti", "Conti"},
    {"Front office", "actClientiIncassiDiversi", "Incassi diversi"},
    {"Front office", "actClientiSospesi", "Sospesi"},
    {"Front office", "actClientiElencoPrenotazioni", "Elenco prenotazioni"},
    {"Back office", "actClientiAgenzie", "Agenzie"},
    {"Back office", "actClientiContab", "Contabilità"},
    {"Back office", "actClientiStampeVarie", "Stampe varie"},
    {"Back office", "actClientiTabelle", "Tabelle"},
    {"Back office", "actClientiScorporiManuali", "Scorpori manuali"},
    {"Back office", "actMagazzinoScarico", "Scarico automatico componenti"},
    {"Ristorante", "actMenuGestioneTavoli", "Gestione tavoli"},
    {"Ristorante", "actMenuPrenotaz", "Prenotazioni tavoli"},
    {"Ristorante", "actMenuCassaRist", "Cassa"},
    {"Ristorante", "actMenuCassaCont", "Cassa contanti"},
    {"Ristorante", "actMenuStampeVarie", "Stampe varie"},
    {"Ristorante", "actMenuStatistiche", "Statistiche"},
    {"Ristorante", "actMenuSbloccaTavolo", "Sblocca tavolo"},
    {"Spiaggia", "actBeachMappa", "Mappa"},
    {"Spiaggia", "actBeachPrenotazioni", "Prenotazioni"},
    {"Spiaggia", "actBeachGiornalieri", "Giornalieri"},
    {"Spiaggia", "actBeachNoleggi", "Noleggi"},
    {"Sistema", "actSistemaSbloccaLock", "Sblocca lock"},
    {"Sistema", "actSistemaCasseAutomatiche", "Casse automatiche"},
    {"Sistema", "actSistemaMagazzinoNBR", "Magazzino cloud"},
    {"Sistema", "actSistemaNumerazioneProgressivi", "Numerazione progressivi"},
    {"Sistema", "actSistemaListiniTempo", "Listini a tempo"},
    {"Sistema", "actSistemaAvviaStartScreen", "Avvia Start Screen"},
    {"Sistema", "actEsci", "Esci"},
    {"Aiuto", "actHelpTeleassistenza", "Teleassistenza"},
    {"Aiuto", "actHelpContatti", "Contatti"},
};

} // namespace

TfrmMain::TfrmMain(const TAvvioVariz& avvio, QWidget* parent) : QMainWindow(parent), m_avvio(avvio)
{
    setObjectName(QStringLiteral("frmMain"));
    auto* centro = new QWidget(this);
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_ribbon = new TRibbon(centro);
    layout->addWidget(m_ribbon);
    auto* area = m_area = new QMdiArea(centro);
    area->setObjectName(QStringLiteral("mdiArea"));
    layout->addWidget(area, 1);
    setCentralWidget(centro);

    const TComandiEdizione* comandi = avvio.Comandi();
    for (const Comando& c : kComandi) {
        QAction* a = m_ribbon->AggiungiComando(QString::fromUtf8(c.scheda), QString::fromLatin1(c.nome), QString::fromUtf8(c.caption));
        const QString nome = QString::fromLatin1(c.nome);
        a->setVisible(!comandi || comandi->Visibile(nome));
        // Their windows are not part of this build yet.
        a->setEnabled(false);
    }
    // The windows of this build.
    QAction* listini = m_ribbon->Comando(QStringLiteral("actSistemaListiniTempo"));
    listini->setEnabled(avvio.Parametri() && avvio.Azienda());
    connect(listini, &QAction::triggered, this, [this] {
        TfrmListiniTempo dlg(*m_avvio.Parametri(), *m_avvio.Azienda(), variz::Parametri(), this);
        if (dlg.exec() == QDialog::Accepted)
            m_avvio.Parametri()->Postazione().SetValues(QStringLiteral("HR_ZNH_PriceListTimeSlotsEditDateTime"),
                                                        FloatToStr(Now(), TFormatSettings::Italian()));
    });
    QAction* scarico = m_ribbon->Comando(QStringLiteral("actMagazzinoScarico"));
    scarico->setEnabled(avvio.Azienda() != nullptr);
    connect(scarico, &QAction::triggered, this, [this] {
        if (!CheckUser(m_avvio.Utente(), QStringLiteral("itmMagazzinoScarico"), QStringLiteral("Scarico automatico componenti")))
            return;
        try {
            ScaricoAutomaticoComponenti(*m_avvio.Azienda(), Date());
        } catch (const Exception& e) {
            MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
        }
    });
    QAction* esci = m_ribbon->Comando(QStringLiteral("actEsci"));
    esci->setEnabled(true);
    connect(esci, &QAction::triggered, this, &QWidget::close);
    QAction* startScreen = m_ribbon->Comando(QStringLiteral("actSistemaAvviaStartScreen"));
    startScreen->setEnabled(true);
    connect(startScreen, &QAction::triggered, this, [this] {
        ApriStartScreen(*m_area, *m_ribbon, m_avvio, m_avvio.Parametri() ? m_avvio.Parametri()->p_AppStyle : QString());
    });
    m_ribbon->Aggiorna();

    for (int i = 0; i < 3; ++i) {
        m_pannelli[i] = new QLabel(this);
        statusBar()->addWidget(m_pannelli[i], i == 0 ? 1 : 0);
    }
    m_pannelli[1]->setText(QStringLiteral("Azienda: ") + avvio.NomeAzienda());
    m_pannelli[2]->setText(QStringLiteral("Utente: ") + avvio.NomeUtente());
    m_comandi = std::make_unique<TComandiFinestra>(*this, avvio, *m_ribbon, *area, *m_pannelli[2]);
    m_ribbon->Aggiorna();
    m_aspetto = new TAspettoMain(*this, *m_ribbon, *m_pannelli[0], avvio);
    setWindowTitle(avvio.Caption());
    resize(1024, 700);

    if (avvio.AvvioCompletato() && avvio.Parametri() && avvio.Azienda() && variz::Parametri()) {
        m_jobs = new TJobsMain(*variz::Parametri(), *avvio.Parametri(), *avvio.Azienda(), OrologioProgramma(), this);
        connect(m_jobs, &TJobsMain::UscitaAutomatica, this, [this] {
            m_chiusuraAppAuto = true;
            close();
        });
        m_jobs->SenzaProgrammiCompagni(avvio.Riga().noHost);
        m_jobs->AbilitaTimers(true);
        // Dialogs that change shared data pause the jobs while they are open.
        m_comandi->Esecutore().SetAbilitaTimers([jobs = m_jobs](bool abilita) { jobs->AbilitaTimers(abilita); });
        m_jobs->ApriEndpoint();
        try {
            if (avvio.Config())
                m_jobs->InizializzaStampeESCPOS(*avvio.Config());
            m_jobs->LavoriAvvio();
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("Avvio: %1").arg(QString::fromUtf8(e.what())), true);
        }
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    TStatoChiusura stato;
    stato.chiusuraAppAuto = m_chiusuraAppAuto;
    stato.codeESCPOS = m_jobs && m_jobs->StampeESCPOS() && m_jobs->StampeESCPOS()->CodeDiStampaPresenti();
    if (!PuoChiudere(stato)) {
        event->ignore();
        return;
    }
    if (m_jobs) {
        m_jobs->AbilitaTimers(false);
        // The companion programs this program started end with it.
        TNessunClienteAutomazione clienti;
        m_jobs->ChiudiApplicazioniOLE(clienti, false);
    }
    QMainWindow::closeEvent(event);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::changeEvent(QEvent* event)
{
    // Activating the program shows today's date again in the caption.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(m_avvio.Caption());
    QMainWindow::changeEvent(event);
}

} // namespace variz::shell
