#pragma once
// TJobsMain: the main window's background work put together once the start has loaded the
// settings: the job registry with every timer of the table (those whose subsystem this
// build lacks registered as absent), the internal message poll, the UDP command endpoints
// and the relay, the automatic exit. The main window creates it, switches the timers with
// AbilitaTimers and connects UscitaAutomatica to its close.
#include "hotel/shell/jobs/chiusuramain.h"
#include "hotel/shell/jobs/comandicloud.h"
#include "hotel/shell/jobs/programmicompagni.h"
#include "hotel/shell/jobs/registrojob.h"
#include "hotel/shell/jobs/timerorologio.h"
#include <QObject>
#include <memory>

namespace variz {

class Connection;
class IConsegnaMessaggi;
class TEndpointComandi;
class TParametri;
class TParametriAzienda;
class TRelaySignalR;
class TStampeESCPOSMain;
class TAvvisiErroriESCPOS;

class TJobsMain : public QObject
{
    Q_OBJECT
public:
    TJobsMain(const TParametri& parametri, TParametriAzienda& azienda, Connection& company,
              TOrologio orologio = OrologioProgramma(), QObject* parent = nullptr);
    ~TJobsMain() override;

    TRegistroJob& Jobs() { return m_jobs; }
    TComandiCloud& Comandi() { return m_comandi; }

    // All background work on or off, by the settings read now. Switching on also starts the
    // companion programs the settings name whose process (started by us) is gone, unless
    // the program runs without them ("/nohost", SenzaProgrammiCompagni).
    void AbilitaTimers(bool abilita);
    void SenzaProgrammiCompagni(bool senza) { m_senzaCompagni = senza; }
    // Where the companion programs are (the program's folder by default).
    void CartellaProgrammi(const QString& cartella) { m_cartella = cartella; }
    TProgrammiCompagni& Compagni() { return m_compagni; }
    // The handheld host started by the timers ("" when none).
    QString Satellite() const { return m_satellite; }

    // Closes the automation clients (all, or the touch points of sale) and ends the companion
    // programs this program started; with all clients, the other workstations are told that
    // the handheld host is gone. ApriApplicazioniOLE switches the work on again.
    TEsitoChiusuraClienti ChiudiApplicazioniOLE(IClientiAutomazione& clienti, bool soloPuntiVendita,
                                                ProgressReporter* progresso = nullptr);
    void ApriApplicazioniOLE() { AbilitaTimers(true); }
    // The start-up jobs, after the timers: the programs of APPLICAZIONI (not with "/nohost")
    // and the SQL Server import check. An error of a job reaches the caller.
    void LavoriAvvio();

    // The ESC/POS spooler and its printers (unreachable ones are warned about through the
    // prompts); its printer errors become notices to the workstations, on the main thread.
    // Called again when printers are switched on or off.
    void InizializzaStampeESCPOS(Connection& config);
    TStampeESCPOSMain* StampeESCPOS() const { return m_stampe.get(); }

    // How the close waits (tests shorten it).
    std::function<void(int ms)> attesaChiusura;
    // The endpoints the settings ask for; failures are logged and the start goes on.
    void ApriEndpoint();

    TEndpointComandi* EndpointNimbara() const { return m_nimbara.get(); }
    TEndpointComandi* EndpointTablora() const { return m_tablora.get(); }
    TRelaySignalR* Relay() const { return m_relay.get(); }

signals:
    void UscitaAutomatica();

private:
    // A job with the usual guard: its timer is off while it runs and re-armed after, also
    // after an error, with the interval its rule gives.
    void registra(const QString& nome, std::function<void()> lavoro);

    const TParametri& m_parametri;
    TParametriAzienda& m_azienda;
    Connection& m_company;
    TOrologio m_orologio;
    TRegistroJob m_jobs;
    TComandiCloud m_comandi;
    std::unique_ptr<IConsegnaMessaggi> m_consegna;
    std::unique_ptr<TEndpointComandi> m_nimbara, m_tablora;
    std::unique_ptr<TRelaySignalR> m_relay;
    TProgrammiCompagni m_compagni;
    QString m_satellite;
    QString m_cartella;
    bool m_senzaCompagni = false;
    std::unique_ptr<TAvvisiErroriESCPOS> m_avvisiESCPOS;
    std::unique_ptr<TStampeESCPOSMain> m_stampe;
};

} // namespace variz
