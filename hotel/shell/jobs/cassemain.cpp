#include "hotel/shell/jobs/cassemain.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "hotel/shell/jobs/programmicompagni.h"
#include "hotel/shell/jobs/tabellatimer.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace variz {

TImpostazioniCasse TImpostazioniCasse::Da(const TImpostazioniTimer& imp)
{
    TImpostazioniCasse c;
    // Missing means on: a workstation uses its machines until the command switches them off.
    c.casseAutomatiche = imp.Testo("HR_CasseAutomatiche_Attivo").isEmpty() || imp.Si("HR_CasseAutomatiche_Attivo");
    c.cashlogy = imp.Si("HR_Cashlogy_Attivo");
    c.cashlogyConnettore = imp.Intero("HR_Cashlogy_ConnectorType", 0);
    c.cashlogyProgramma = imp.Testo("HR_Cashlogy_Connector");
    c.cashlogyIP = imp.Testo("HR_Cashlogy_IP");
    c.cashlogyPorta = imp.Intero("HR_Cashlogy_Porta", 0);
    c.glory = imp.Si("HR_GloryDashboard_Attivo");
    c.gloryCoupon = imp.Si("HR_GloryDashboard_Coupon");
    return c;
}

QString NomeStatoServizioGlory(int stato)
{
    static const char* const nomi[] = {"Init", "Idle", "Change", "DepositWait", "DepositCounting", "Dispense",
                                       "WaitRemovingRejects", "WaitRemovingDispense", "Reset", "DepositCancel",
                                       "CalculatingAmount", "CashInCancel", "Collecting", "Error", "DownloadFirmware",
                                       "ReadingLogs", "WaitReplenish", "CalculatingReplenishAmount", "Unlocking",
                                       "WaitingInventory", "FixedDepositAmount", "FixedDispenseAmount"};
    if (stato == -1)
        return QStringLiteral("Unknown");
    if (stato < 0 || stato >= int(std::size(nomi)))
        return {};
    return QString::fromLatin1(nomi[stato]);
}

QString TestoStatoCassaGlory(TGloryCassa stato)
{
    switch (stato) {
    case TGloryCassa::Alive:
        return QStringLiteral("Cassa Glory connessa!");
    case TGloryCassa::NotConnected:
        return QStringLiteral("Cassa Glory non connessa!");
    case TGloryCassa::VerifyRequested:
        return QStringLiteral("Cassa Glory: Verificare la richiesta!");
    default:
        return QStringLiteral("Cassa Glory: Stato sconosciuto!");
    }
}

QStringList RigheAvvisoGlory(const QString& contenuto)
{
    return {QStringLiteral("La cassa Glory ha restituito il seguente"), QStringLiteral("messaggio:"), QString(), contenuto,
            QString(), QStringLiteral("Recati in cassa per richiedere maggiori"), QStringLiteral("informazioni")};
}

TCasseMain::TCasseMain(TImpostazioniCasse imp, bool noHost, Servizi servizi)
    : m_imp(std::move(imp))
    , m_noHost(noHost)
    , m_servizi(std::move(servizi))
{
}

TCasseMain::~TCasseMain() = default;

bool TCasseMain::CollegaCashlogy(bool connetti)
{
    if (!attivo(m_imp.cashlogy))
        return true;
    const TProgrammaCompagno connettore{QFileInfo(m_imp.cashlogyProgramma).completeBaseName(), m_imp.cashlogyProgramma, {}};
    if (!connetti) {
        if (m_imp.cashlogyConnettore == 0 && m_cashlogy && m_cashlogy->Connesso()) {
            QString risposta;
            m_cashlogy->Invia(QStringLiteral("#E#"), risposta);
            m_cashlogy->Disconnetti();
        }
        return true;
    }
    if (m_imp.cashlogyConnettore != 0) {
        // Someone else's connector is as good as ours.
        if (!m_imp.cashlogyProgramma.isEmpty() && m_servizi.programmi
            && !(m_servizi.inEsecuzione && m_servizi.inEsecuzione(m_imp.cashlogyProgramma)))
            m_servizi.programmi->Avvia(connettore);
        return true;
    }
    MostraAttesa(true);
    struct Fine
    {
        ~Fine() { MostraAttesa(false); }
    } fine;
    if (!m_imp.cashlogyProgramma.isEmpty() && m_servizi.programmi)
        m_servizi.programmi->Avvia(connettore);
    if (!m_cashlogy && m_servizi.creaCashlogy)
        m_cashlogy = m_servizi.creaCashlogy();
    if (m_cashlogy && m_cashlogy->Connetti(m_imp.cashlogyIP, m_imp.cashlogyPorta)) {
        QString risposta;
        if (!m_cashlogy->Invia(QStringLiteral("#I#"), risposta))
            MessageDlgBeep(QStringLiteral("Cashlogy Error: %1").arg(m_cashlogy->UltimoErrore()), MsgDlgType::Error, mbOK);
        else if (risposta.startsWith(QLatin1String("ER:"), Qt::CaseInsensitive))
            Messaggio(risposta);
        return true;
    }
    return MessageDlgBeep(QStringLiteral("Attenzione: \r\n\r\nSi sono verificati degli errori durante la connessione a "
                                         "Cashlogy.\r\nSi vuole comunque avviare l'applicazione?"),
                          MsgDlgType::Warning, mbYes | mbNo)
           == mrYes;
}

bool TCasseMain::CollegaGloryDashboard(bool connetti)
{
    if (!attivo(m_imp.glory))
        return true;
    if (!connetti) {
        m_glory.reset();
        return true;
    }
    if (m_glory)
        return true;
    try {
        if (!m_servizi.creaGlory)
            throw Exception(QStringLiteral("servizio non disponibile"));
        m_glory = m_servizi.creaGlory();
        const int id = m_glory->Registra();
        if (m_servizi.salvaClientId)
            m_servizi.salvaClientId(id);
        return true;
    } catch (const std::exception&) {
        return MessageDlgBeep(QStringLiteral("Attenzione: \r\n\r\nSi sono verificati degli errori durante la connessione a "
                                             "GloryDashboard.\r\nSi vuole comunque avviare l'applicazione?"),
                              MsgDlgType::Warning, mbYes | mbNo)
               == mrYes;
    }
}

void TCasseMain::EventoGlory(const TEventoGlory& e)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // Messages and the payment window live on the main thread.
        QMetaObject::invokeMethod(app, [this, e] { eventoSulThreadPrincipale(e); }, Qt::QueuedConnection);
        return;
    }
    eventoSulThreadPrincipale(e);
}

void TCasseMain::eventoSulThreadPrincipale(const TEventoGlory& e)
{
    const auto mostra = [this](const QString& testo) {
        if (m_servizi.mostra)
            m_servizi.mostra(testo);
        else
            Messaggio(testo);
    };
    switch (e.tipo) {
    case TGloryMessaggio::CashStatus:
        if (e.cassa != TGloryCassa::Alive)
            mostra(TestoStatoCassaGlory(e.cassa));
        break;
    case TGloryMessaggio::PaymentStatus:
    case TGloryMessaggio::Error:
    case TGloryMessaggio::LuggageNotEmptyError:
        if (e.pagamento == TGloryPagamento::PrintRequired) {
            if (m_imp.gloryCoupon && m_servizi.stampaAvviso)
                m_servizi.stampaAvviso(RigheAvvisoGlory(e.contenuto));
            break;
        }
        if (onGloryDashboardMessage)
            onGloryDashboardMessage(e);
        if (m_servizi.inoltraPuntiVendita)
            m_servizi.inoltraPuntiVendita(e);
        break;
    case TGloryMessaggio::Warning:
        mostra(QStringLiteral("Cassa Glory: %1. Service status: %2").arg(e.contenuto, NomeStatoServizioGlory(e.servizio)));
        break;
    default:
        break;
    }
}

} // namespace variz
