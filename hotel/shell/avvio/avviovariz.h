#pragma once
// TAvvioVariz: the creation of the back office's main window as logic: it reads the command
// line, tells the edition, opens (and creates when missing) the configuration and company
// databases, brings them to the program's schema, logs the user in, loads the settings, frees
// what this workstation's ended sessions left locked, prepares the commands of the edition
// and runs the start-up jobs (default number series, register payment types, restaurant
// sub-tables). The windows come in through IAvvioInterfaccia: the start-up progress, the
// progress window of the schema updates and of the numbering reset, and the login.
//
// A step whose service this build does not have writes one line naming it to the diary (and
// to the user log once it exists) when its setting asks for the service, and the start goes
// on. A failure the user must know about is shown through the prompt service and Esegui
// answers false; nothing already written is undone. The machine's clock is never set: the
// login's working time moves ProgramClock only.
#include "common/core/datetime.h"
#include "hotel/shell/avvio/comandiedizione.h"
#include "hotel/shell/avvio/rigacomando.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace variz {

class Connection;
class ProgressReporter;
class TAzienda;
class TdmLockManager;
class TLogsCloud;
class TParametri;
class TParametriAzienda;
class TUtente;

class IAvvioInterfaccia
{
public:
    virtual ~IAvvioInterfaccia() = default;
    // The start-up progress (the login window's progress role): started with 52 steps.
    virtual ProgressReporter& Splash() = 0;
    // The progress window of the schema updates and the numbering reset; null: none.
    virtual ProgressReporter* FinestraProgresso() { return nullptr; }
    // The login: true when confirmed, with the user and company chosen and the working
    // date-time typed (0 when not changed). config: the configuration database.
    virtual bool Login(Connection& config, QString& utente, QString& azienda, TDateTime& dataOra) = 0;
};

struct TAvvioOpzioni
{
    QStringList argomenti;        // the command line without the program's name
    QString eseguibile;           // the program's file name (tells the edition without "/p:")
    QString configPath;           // empty: the edition's alias on its database server, or the embedded default
    QString companyPath;          // empty: likewise for the company chosen at login
    std::optional<QString> nomeComputer; // unset: this computer's name
    bool creaDatabase = true;     // create the embedded databases when missing
    QString urlServizioPagamenti; // empty: the payment service's address by the settings
    // Starts an update's installer (path, arguments, working folder); unset: a detached process.
    std::function<bool(const QString&, const QStringList&, const QString&)> lanciaInstaller;
};

class TAvvioVariz
{
public:
    static const QString kSecondaCopia;
    static const QString kCambioAnno;
    static const QString kCambioAnnoConferma;
    static const QString kAttivaFatturaElettronica;
    static constexpr int kPassi = 52;

    TAvvioVariz(TAvvioOpzioni opzioni, IAvvioInterfaccia& ui);
    ~TAvvioVariz();
    TAvvioVariz(const TAvvioVariz&) = delete;
    TAvvioVariz& operator=(const TAvvioVariz&) = delete;

    // Runs every step; false when the start ended (the user has been told).
    bool Esegui();
    // Frees the objects of the start (user log, settings, connections) in reverse order.
    void Chiudi();

    bool AvvioCompletato() const { return m_completato; }
    // The start ended because a newer signed installer of the update folder was started.
    bool AggiornamentoAvviato() const { return m_aggiornamentoAvviato; }
    const TRigaComando& Riga() const { return m_riga; }
    int PrgVersion() const { return m_prgVersion; }
    QString NomeEdizione() const { return m_nomeEdizione; }
    QString TitoloApplicazione() const { return m_titolo; }
    QString NomePostazione() const { return m_postazione; }
    QString NomeAzienda() const { return m_azienda; }
    QString NomeUtente() const;
    // The logged-in user (a change of user reloads it in place).
    TUtente* Utente() const { return m_utente.get(); }
    uint32_t SessionID() const { return m_sessionId; }
    // "%s - %s": the title and today in the long date format.
    QString Caption() const;
    const TComandiEdizione* Comandi() const { return m_comandi.get(); }
    // The steps at which the start-up progress advanced, in order.
    const QList<int>& Traccia() const { return m_traccia; }
    // The lines of the services this build does not have, and of the jobs' failures.
    const QStringList& Diario() const { return m_diario; }
    Connection* Config() const { return m_config.get(); }
    Connection* Azienda() const { return m_company.get(); }
    TParametriAzienda* Parametri() const { return m_parametriAzienda.get(); }
    // The cloud change log (a change of user relabels it).
    TLogsCloud* LogsCloud() const { return m_logsCloud.get(); }

private:
    bool passiPrimaDelLogin(bool& sceltaAutomatica);
    bool passiDopoIlLogin();
    // esplicito: the caller's path, else the edition's server by alias, else predefinito.
    std::unique_ptr<Connection> connessione(const QString& esplicito, const QString& predefinito, const QString& alias);
    // Creates an embedded database when missing, connects and updates its schema.
    bool apri(std::unique_ptr<Connection>& conn, int kind);
    void avanza(int passo);
    void assente(const QString& servizio);
    void errore(const QString& testo);
    void rilasciaCalcoloAddebiti();
    void chiediPasswordIniziale();
    void annoNuovo(bool& azzera);

    TAvvioOpzioni m_opzioni;
    IAvvioInterfaccia& m_ui;
    TRigaComando m_riga;
    int m_prgVersion = 0;
    bool m_aggiornamentoAvviato = false;
    QString m_nomeEdizione, m_titolo, m_postazione, m_azienda;
    uint32_t m_sessionId = 0;
    bool m_completato = false;
    int m_posizione = 0;
    QList<int> m_traccia;
    QStringList m_diario;
    std::unique_ptr<Connection> m_config;
    std::unique_ptr<Connection> m_company;
    std::unique_ptr<TUtente> m_utente;
    std::unique_ptr<TParametriAzienda> m_parametriAzienda;
    std::unique_ptr<TParametri> m_parametri;
    std::unique_ptr<TAzienda> m_aziendaObj;
    std::unique_ptr<TdmLockManager> m_lockManager;
    std::unique_ptr<TLogsCloud> m_logsCloud;
    std::unique_ptr<TComandiEdizione> m_comandi;
    bool m_attached = false;
};

} // namespace variz
