#include "hotel/shell/jobs/jobsmain.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/clients.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "common/net/networkaddress.h"
#include "hotel/shell/jobs/endpointcomandi.h"
#include "hotel/restaurant/kitchen/escposexception.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "hotel/shell/jobs/lavoriavvio.h"
#include "hotel/shell/jobs/stampeescposmain.h"
#include "hotel/shell/jobs/pollmessaggi.h"
#include "hotel/shell/jobs/relaysignalr.h"
#include "hotel/shell/jobs/tabellatimer.h"
#include <QCoreApplication>

namespace variz {

namespace {

// The deliveries belong to windows and clients not part of this build: nothing is taken,
// so a message stays for a workstation that can deliver it, or expires.
class TConsegnaNonDisponibile : public IConsegnaMessaggi
{
public:
    QString NomeMittente(int, int) override { return {}; }
    bool StampaCucina(const TMessaggio&) override { return false; }
    bool Palmari(const TMessaggio&) override { return false; }
    bool Postazione(const TMessaggio&) override { return false; }
    int DestinazioneTastierino(int) override { return 0; }
};

} // namespace

TJobsMain::TJobsMain(const TParametri& parametri, TParametriAzienda& azienda, Connection& company, TOrologio orologio,
                     QObject* parent)
    : QObject(parent)
    , m_parametri(parametri)
    , m_azienda(azienda)
    , m_company(company)
    , m_orologio(std::move(orologio))
    , m_jobs(this)
    , m_comandi(m_jobs, [this] { return StatoComandiCloud(m_parametri); })
    , m_consegna(std::make_unique<TConsegnaNonDisponibile>())
{
    for (const TRegolaTimer& r : TabellaTimer())
        m_jobs.RegistraAssente(QString::fromLatin1(r.nome));
    registra(QStringLiteral("tmrMessaggi"), [this] {
        TPollMessaggi(m_company, m_parametri.id_postaz, *m_consegna).Esegui();
    });
    // The exit timer fires once and stays off.
    m_jobs.Registra(QStringLiteral("tmrChiusuraApp"), [this] {
        m_jobs.Abilita(QStringLiteral("tmrChiusuraApp"), false);
        WriteLog(QStringLiteral("Chiusura automatica applicazione"), true);
        emit UscitaAutomatica();
    });
    m_jobs.Registra(QStringLiteral("AvviaApplicazioniAvvio"), [this] { AvviaApplicazioniAvvio(m_company, m_compagni); });
    m_jobs.Registra(QStringLiteral("VerificaSincronizzazioneImportSQL"), [this] {
        VerificaSincronizzazioneImportSQL(TImpostazioniTimer::Da(m_azienda), m_orologio(), {}, ComputerName());
    });
    // Their windows and clients are not part of this build.
    for (const char* nome : {"ImportaDatiClient", "ImportaPulsantiereWeb", "GeneraMenuGiorno"})
        m_jobs.RegistraAssente(QString::fromLatin1(nome));
}

void TJobsMain::InizializzaStampeESCPOS(Connection& config)
{
    if (!m_stampe)
        m_stampe = std::make_unique<TStampeESCPOSMain>();
    if (!m_avvisiESCPOS)
        m_avvisiESCPOS = std::make_unique<TAvvisiErroriESCPOS>(
            config, TAvvisiErroriESCPOS::SuMessaggi(m_company, m_parametri.id_postaz), nullptr);
    m_stampe->Inizializza(config);
    m_avvisiESCPOS->Riparti(m_orologio());
    TGestoreComandeESCPOS* gestore = m_stampe->Gestore();
    if (!gestore)
        return;
    gestore->SetOnError([this](TESCPOSPrintManager*, const ESCPOSException& e) {
        const TAvvisiErroriESCPOS::Errore errore{e.ErrorType, e.PrinterIP, e.PrinterPort, e.PrinterDescription};
        // Raised on the printing thread; the database and the clients belong to this one.
        QMetaObject::invokeMethod(
            this,
            [this, errore] {
                TAzienda* azienda = Azienda();
                if (!azienda || !m_avvisiESCPOS)
                    return;
                try {
                    if (const std::unique_ptr<TClients> clienti = azienda->Clients())
                        m_avvisiESCPOS->Avvisa(errore, *clienti, m_orologio());
                } catch (const std::exception& ex) {
                    WriteLog(QStringLiteral("Avviso errore stampante ESC/POS: %1").arg(QString::fromUtf8(ex.what())), true);
                }
            },
            Qt::QueuedConnection);
    });
}

void TJobsMain::LavoriAvvio()
{
    const TImpostazioniTimer imp = TImpostazioniTimer::Da(m_azienda);
    if (!m_senzaCompagni)
        m_jobs.Avvia(QStringLiteral("AvviaApplicazioniAvvio"));
    if (!imp.Si("HR_CITRINE_ImpAttivo") && imp.Si("HR_CITRINE_CheckSyncImport"))
        m_jobs.Avvia(QStringLiteral("VerificaSincronizzazioneImportSQL"));
}

TJobsMain::~TJobsMain()
{
    // The printing thread first: its errors are queued to this object.
    m_stampe.reset();
    // Endpoints first: their threads hand work to this object.
    m_tablora.reset();
    m_nimbara.reset();
    m_relay.reset();
}

void TJobsMain::registra(const QString& nome, std::function<void()> lavoro)
{
    m_jobs.Registra(nome, [this, nome, lavoro = std::move(lavoro)] {
        const bool acceso = m_jobs.Abilitato(nome);
        m_jobs.Abilita(nome, false);
        struct Riarmo
        {
            TJobsMain& j;
            const QString& nome;
            bool acceso;
            ~Riarmo()
            {
                const TRegolaTimer* r = RegolaTimer(nome);
                if (acceso && r)
                    j.m_jobs.Abilita(nome, true,
                                     int(IntervalloDopoEsecuzione(*r, TImpostazioniTimer::Da(j.m_azienda), j.m_orologio())));
            }
        } riarmo{*this, nome, acceso};
        lavoro();
    });
}

void TJobsMain::AbilitaTimers(bool abilita)
{
    const TImpostazioniTimer imp = TImpostazioniTimer::Da(m_azienda);
    if (abilita && !m_senzaCompagni) {
        const QString cartella = m_cartella.isEmpty() ? QCoreApplication::applicationDirPath() : m_cartella;
        for (const TProgrammaCompagno& p : ProgrammiCompagniAvvio(imp, cartella)) {
            if (m_compagni.Avvia(p) && ESatellite(p.nome))
                m_satellite = p.nome;
        }
    }
    variz::AbilitaTimers(m_jobs, imp, abilita, m_orologio());
}

TEsitoChiusuraClienti TJobsMain::ChiudiApplicazioniOLE(IClientiAutomazione& clienti, bool soloPuntiVendita,
                                                       ProgressReporter* progresso)
{
    TChiusuraApplicazioni chiusura(clienti, m_compagni);
    if (attesaChiusura)
        chiusura.attendi = attesaChiusura;
    chiusura.avvisaChiusuraSatellite = [this](const QString& satellite) {
        TAzienda* azienda = Azienda();
        if (!azienda)
            return;
        const std::unique_ptr<TClients> clienti = azienda->Clients();
        if (clienti)
            AvvisaChiusuraSatellite(m_company, *clienti, m_parametri.id_postaz, satellite);
    };
    TEsitoChiusuraClienti esito = chiusura.Chiudi(soloPuntiVendita, m_satellite, progresso);
    if (!soloPuntiVendita)
        m_satellite.clear();
    return esito;
}

void TJobsMain::ApriEndpoint()
{
    const QList<QHostAddress> ammessi = IndirizziAmmessi(m_parametri.udpComandi_IndirizziAmmessi);
    const QByteArray segreto = m_parametri.udpComandi_Segreto.toUtf8();
    m_nimbara = m_comandi.ApriNimbara(m_parametri.zentroCloud_NrAzienda, ammessi, segreto, this);
    m_tablora = m_comandi.ApriTablora(ammessi, segreto, this);
    const TParametri& p = m_parametri;
    if ((p.tablora_Attivo && p.tablora_ImpPrenotazTheForkAggOrdine) || (p.qodeUp_Attivo && p.qodeUp_SignalRAttivo)
        || p.ZNH_SignalRAttivo || p.centralinoAsporto_Attivo) {
        TImpostazioniRelay imp;
        imp.indirizzoRelay = p.signalRHost_Indirizzo;
        imp.tentativiSQL = m_azienda.TentativiSQL();
        m_relay = std::make_unique<TRelaySignalR>(imp, [this]() -> Connection& { return m_company; }, nullptr, this);
        if (!m_relay->Apri())
            m_relay.reset();
    }
}

} // namespace variz
