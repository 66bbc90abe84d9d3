#pragma once
// TAzienda: the company the program works for. Its identity, the number series of
// SEZIONALI and the progressive counters of PARAMETRI with their locks shared by every
// workstation, the accounting export queue and the automation-client registry. The
// maintenance operations (resets and purges) live in aziendamaintenance.cpp.
//
// Series locks are owned by a session: LOCKEDBY holds "HOST|<attachment id>" of the
// company connection, so two program instances on one computer never take or free each
// other's series, and a series held by a session that no longer exists is taken over.
// A document write holds its series for its own transaction instead (TieniSezionale): the
// row it updates stays locked until that transaction ends, so no other writer reads the
// same number, and nothing is left behind when the program stops.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include "hotel/settings/company/aziendanimbara.h"
#include "hotel/settings/company/clients.h"
#include "hotel/settings/params/progrparams.h"
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace variz {

class Connection;
class Transaction;
class TParametriAzienda;
class TDestinazione;

// The program-wide values the company object works with, set by whoever creates it.
struct TAziendaContext
{
    Connection* company = nullptr;          // dbAzienda; required
    Connection* config = nullptr;           // dbConfig; central-numbering access, lookups
    TParametriAzienda* parametri = nullptr; // ParametriAzienda; required for counters
    QString nomeAzienda;                    // the company's name when parametri is null
    QString host;                           // the computer name; empty: ComputerName()
    QString idPostazione;                   // IdPostazione (registry's workstation name)
    int edition = 1;                        // PrgVersion: 1 hotel ... 5 beach
    int idPostaz = 0;                       // Parametri.id_postaz
    QString nomeUtente;                     // Utente.nome
    bool registerClient = true;             // register this program as kind 0 at creation
};

// The series of each edition touched by the last-date repair, and the accounting-export
// switch, as the settings object holds them.
struct TAziendaSettings
{
    int r_SezionaleFT = 0, r_SezionaleRF = 0, r_SezionalePR = 0, r_SezionaleSC = 0;
    int r_SezionaleScaricoMagazzino = 0;
    int beauty_SezionaleFT = 0, beauty_SezionaleRF = 0, beauty_SezionalePR = 0,
        beauty_SezionaleSC = 0;
    bool beauty_enabled = false;
    bool export_contab = false;
};

// One row of SEZIONALI, read once by the writer that uses it.
struct TSezionale
{
    int id = 0;
    bool trovato = false;    // false: no series has this id
    QString codice;          // for central numbering, the hub's alias of the series
    QString tipo;            // TIPODOCUMENTO
    QString suffisso;
    bool centrale = false;   // NUMERAZIONECENT "S"
    Variant prossimo;        // PROSSIMONUMERO
    Variant ultimaData;      // ULTIMADATA
    // Marked for the hub's numbering (an invoice or pro-forma series marked central); it
    // is numbered by the hub when the hub's access is found, else locally.
    bool PerNumerazioneCentrale() const;
    // An invoice series numbered centrally: it takes no series lock.
    bool FatturaCentrale() const;
};

class TAzienda
{
public:
    // Loads the identity from the company settings and registers this program as an
    // automation client (kind 0) when the context asks for it.
    explicit TAzienda(const TAziendaContext& context, const TAziendaSettings& settings = {});
    // Unregisters this program when it registered it; errors are swallowed.
    ~TAzienda();
    TAzienda(const TAzienda&) = delete;
    TAzienda& operator=(const TAzienda&) = delete;

    // Identity, read once at creation.
    QString nome() const { return FNome; }
    QString ragsoc, indirizzo, cap, citta, categoria, codfisc, partitaiva, codalb;
    int codapt = 0, codcom = 0;
    QString suffisso;
    Currency sbilancio_prec;
    Currency compensazioni_errori;
    int totale_camere = -1;
    QString suffisso_ristorante, suffisso_beauty, suffisso_beach;
    QString suffisso_az_fattura;
    QString diCognome, diNome, provincia, nazione, codRegimeFiscale, codRea, provinciaRea,
        eMail, iban;
    // Reservation id of the last centrally assigned number not yet confirmed; -1 none.
    int lockRecordId_Nimbara = -1;

    const TAziendaContext& context() const { return m_ctx; }
    TAziendaSettings& settings() { return m_settings; }
    const TAziendaSettings& settings() const { return m_settings; }
    Connection& companyConnection() const;
    Connection& configConnection() const;
    TParametriAzienda& parametri() const;
    QString host() const { return m_host; }
    // "HOST|<attachment id>" of the company connection: what LOCKEDBY holds for us.
    QString SessionOwner() const;
    // HR_TentativiSQL and HR_TimeoutProgrLock of the company settings.
    int TentativiSQL() const;
    int TimeoutProgrLock() const;

    // "Funzione temporaneamente non disponibile in quanto in uso da altro utente: ...": what
    // a lock of this object that is not obtained within HR_TimeoutProgrLock raises.
    static QString MessaggioInUso();

    // Numbering locks of the progressive counters (PARAMETRI, "Lock_..."). Lock raises
    // MessaggioInUso() when the lock is not obtained within HR_TimeoutProgrLock.
    void Lock(TProgrParams param);
    void Unlock(TProgrParams param);

    // Progressive counters (GetProgrParam / SetProgrParam of the company settings).
    int GetProgr(TProgrParams param) const;
    void SetProgr(TProgrParams param, int value);
    int prossima_fattura() const { return GetProgr(TProgrParams::ppHotelFatture); }
    void setProssima_fattura(int v) { SetProgr(TProgrParams::ppHotelFatture, v); }
    int prossima_ricevuta() const { return GetProgr(TProgrParams::ppHotelRicevute); }
    void setProssima_ricevuta(int v) { SetProgr(TProgrParams::ppHotelRicevute, v); }
    int prossimo_ddt() const { return GetProgr(TProgrParams::ppHotelDDT); }
    void setProssimo_ddt(int v) { SetProgr(TProgrParams::ppHotelDDT, v); }
    int prossima_fattura_ristorante() const { return GetProgr(TProgrParams::ppRistFatture); }
    void setProssima_fattura_ristorante(int v) { SetProgr(TProgrParams::ppRistFatture, v); }
    int prossima_ricevuta_ristorante() const { return GetProgr(TProgrParams::ppRistRicevute); }
    void setProssima_ricevuta_ristorante(int v) { SetProgr(TProgrParams::ppRistRicevute, v); }
    int prossima_proforma_ristorante() const { return GetProgr(TProgrParams::ppRistProf); }
    void setProssima_proforma_ristorante(int v) { SetProgr(TProgrParams::ppRistProf, v); }
    int progr_comande() const { return GetProgr(TProgrParams::ppProgrComande); }
    void setProgr_comande(int v) { SetProgr(TProgrParams::ppProgrComande, v); }
    int prossima_schedina() const { return GetProgr(TProgrParams::ppProxSchedina); }
    void setProssima_schedina(int v) { SetProgr(TProgrParams::ppProxSchedina, v); }
    int prossimo_mod_c60() const { return GetProgr(TProgrParams::ppProxC60); }
    void setProssimo_mod_c60(int v) { SetProgr(TProgrParams::ppProxC60, v); }
    int prossima_riga_c60() const { return GetProgr(TProgrParams::ppProxRigaC60); }
    void setProssima_riga_c60(int v) { SetProgr(TProgrParams::ppProxRigaC60, v); }
    int presenti_c60() const { return GetProgr(TProgrParams::ppPresentiC60); }
    void setPresenti_c60(int v) { SetProgr(TProgrParams::ppPresentiC60, v); }
    int prossima_fattura_beauty() const { return GetProgr(TProgrParams::ppBeautyFatture); }
    void setProssima_fattura_beauty(int v) { SetProgr(TProgrParams::ppBeautyFatture, v); }
    int prossima_ricevuta_beauty() const { return GetProgr(TProgrParams::ppBeautyRicevute); }
    void setProssima_ricevuta_beauty(int v) { SetProgr(TProgrParams::ppBeautyRicevute, v); }
    int prossima_proforma_beauty() const { return GetProgr(TProgrParams::ppBeautyProforme); }
    void setProssima_proforma_beauty(int v) { SetProgr(TProgrParams::ppBeautyProforme, v); }
    int prossima_fattura_beach() const { return GetProgr(TProgrParams::ppBeachFatture); }
    void setProssima_fattura_beach(int v) { SetProgr(TProgrParams::ppBeachFatture, v); }
    int prossima_ricevuta_beach() const { return GetProgr(TProgrParams::ppBeachRicevute); }
    void setProssima_ricevuta_beach(int v) { SetProgr(TProgrParams::ppBeachRicevute, v); }
    int prossima_ricevuta_TassaSoggSep() const { return GetProgr(TProgrParams::ppRicTassaSoggSep); }
    void setProssima_ricevuta_TassaSoggSep(int v) { SetProgr(TProgrParams::ppRicTassaSoggSep, v); }

    // Number series (SEZIONALI). The forms without a connection use the company connection.
    void LockSezionale(Connection& conn, int id);
    void LockSezionale(int id) { LockSezionale(companyConnection(), id); }
    void UnLockSezionale(Connection& conn, int id, bool all, bool noLocalHostName,
                         bool onlyLastDate);
    void UnLockSezionale(int id, bool all = false, bool noLocalHostName = false,
                         bool onlyLastDate = false)
    { UnLockSezionale(companyConnection(), id, all, noLocalHostName, onlyLastDate); }
    bool LockAllSezionale();
    int GetProxNumero(Connection& conn, int id, int defaultValue, bool preview);
    int GetProxNumero(int id, int defaultValue = 0, bool preview = false)
    { return GetProxNumero(companyConnection(), id, defaultValue, preview); }
    void SetProxNumero(Connection& conn, int id, TDateTime ultimaData, int prossimoNumero);
    void SetProxNumero(int id, TDateTime ultimaData, int prossimoNumero = -1)
    { SetProxNumero(companyConnection(), id, ultimaData, prossimoNumero); }
    void InvalidaProgressivoNBR(Connection& conn, int id);
    void InvalidaProgressivoNBR(int id) { InvalidaProgressivoNBR(companyConnection(), id); }
    QString GetSuffisso(Connection& conn, int id);
    QString GetSuffisso(int id) { return GetSuffisso(companyConnection(), id); }
    TDateTime GetUltimaData(Connection& conn, int id);
    TDateTime GetUltimaData(int id) { return GetUltimaData(companyConnection(), id); }
    int GetTipoNimbara(Connection& conn, int id);
    int GetTipoNimbara(int id) { return GetTipoNimbara(companyConnection(), id); }
    // The holder of a series lock as stored ("HOST|session"); empty when free.
    QString SezionaleLockedBy(Connection& conn, int id);
    // Frees the series locks whose session no longer exists (any workstation); returns
    // the number of series freed.
    int ReleaseDeadSezionaliLocks(Connection& conn);

    // Numbering inside a writer's transaction.
    // The series row as tr reads it, without holding it.
    TSezionale LeggiSezionale(Connection& conn, Transaction& tr, int id) { return readSeries(conn, id, &tr); }
    // Holds series id for the transaction tr until tr ends and reads its row: one
    // conditional update of the row, allowed while no other session holds the series
    // lock (an invoice series numbered centrally takes none). Another writer meets the
    // held row as a lock conflict and tries again until HR_TimeoutProgrLock has passed;
    // then "Funzione temporaneamente non disponibile..." is raised. A missing series is
    // no error (trovato false); a lock left by a session that has ended is taken over.
    TSezionale TieniSezionale(Connection& conn, Transaction& tr, int id);
    // The series, held in tr, issued number usato: its next number becomes usato + 1 and
    // its last date ultimaData, only while the next number is still usato. Raises
    // otherwise (the number would be issued twice); a missing series is left alone.
    void AvanzaSezionale(Connection& conn, Transaction& tr, int id, int usato, TDateTime ultimaData);
    // The next number of series id for a caller that needs nothing else: taken and
    // advanced (last date ultimaData) in one transaction of its own; for a series that the
    // hub numbers, a reserved number confirmed at once. defaultValue for a missing series.
    int PrendiNumero(Connection& conn, int id, TDateTime ultimaData, int defaultValue = 0);

    // Central numbering of a series row. The hub's access when the hub numbers the
    // series; nothing when it numbers locally.
    std::optional<TNimbaraAccess> AccessoCentrale(const TSezionale& s) const;
    // The hub's next number of the series; without anteprima it is reserved and the
    // reservation id goes into prenotazione. Raises "Si è verificato un problema durante
    // la richiesta del sezionale: ..." (also while an earlier confirmation is pending).
    int NumeroCentrale(Connection& conn, const TSezionale& s, const TNimbaraAccess& access,
                       bool anteprima, int& prenotazione);
    // The reserved number was used: confirmed to the hub; a refusal is kept in
    // SEZIONALI_CONFERME for a retry and logged. Never raises.
    void ConfermaCentrale(Connection& conn, int idSezionale, int prenotazione,
                          const TNimbaraAccess& access);
    // The reserved number was not used: given back to the hub. Never raises.
    void InvalidaCentrale(int prenotazione, const TNimbaraAccess& access);

    // Confirmations of central numbers that the cloud hub did not accept: they stay in
    // SEZIONALI_CONFERME until a retry gets them through. Returns those still pending.
    int RetryConfermeNimbara(Connection& conn, int idSezionale = -1);
    int ConfermeNimbaraPendenti(Connection& conn, int idSezionale = -1);

    // Accounting export queue (EXPCONT).
    void Export_contab(const QString& s);
    void Cancdoc_contab(const QString& tipodoc, int numdoc);

    // Automation-client registry (CLIENTS). The destinations are those of the company
    // settings when present.
    void RegisterClient(int tipo, int id, const QString& descr, const QString& nome_postazione);
    void UnregisterClient(int tipo, int id);
    QString ClientName(int tipo, int id);
    std::unique_ptr<TClients> Clients();

    // Central numbering: the cloud-hub access found in PARAMETRI, or nothing.
    std::optional<TNimbaraAccess> NimbaraAccess() const;
    // "HOTEL <computer name>" and the like for the edition; empty for unknown editions.
    QString NimbaraClientId() const;

private:
    TSezionale readSeries(Connection& conn, int id, Transaction* tr = nullptr);
    bool tryLockSezionale(Connection& conn, int id);
    // Tries once, then again without pause while HR_TimeoutProgrLock (ms) has not passed.
    bool conAttesa(const std::function<bool()>& tentativo) const;
    // Frees the series whose owner (among those starting with prefix; every owner with an
    // empty prefix) recorded a session that has ended; returns the series freed.
    int releaseDeadSeriesOwners(Connection& conn, const QString& prefix);
    // The owner recorded a session that no longer exists.
    bool sessioneTerminata(Connection& conn, const QString& owner) const;
    QString sessionOwner(Connection& conn) const;
    void loadIdentity();

    TAziendaContext m_ctx;
    TAziendaSettings m_settings;
    QString m_host;
    QString FNome;
    bool m_registered = false;
};

// The program-wide company object; nullptr before the login.
TAzienda* Azienda();
void SetAzienda(TAzienda* azienda);

// Configuration-database lookups used at start-up.
bool CercaAziendaConfig(Connection& config, QString& nome, QString& password);
bool CercaPostazioneConfig(Connection& config, QString& host);

} // namespace variz
