#pragma once
// TAzienda: the company the program works for. Its identity, the number series of
// SEZIONALI and the progressive counters of PARAMETRI with their locks shared by every
// workstation, the accounting export queue and the automation-client registry. The
// maintenance operations (resets and purges) live in aziendamaintenance.cpp.
//
// Series locks are owned by a session: LOCKEDBY holds "HOST|<attachment id>" of the
// company connection, so two program instances on one computer never take or free each
// other's series, and a series held by a session that no longer exists is taken over.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include "hotel/settings/company/aziendanimbara.h"
#include "hotel/settings/company/clients.h"
#include "hotel/settings/params/progrparams.h"
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace variz {

class Connection;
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

    // Numbering locks of the progressive counters (PARAMETRI, "Lock_..."). Lock raises
    // "Funzione temporaneamente non disponibile in quanto in uso da altro utente: ..." when
    // the lock is not obtained within HR_TimeoutProgrLock.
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
    struct SeriesKind
    {
        bool found = false;
        QString codice;
        QString tipo;
        bool centrale = false;
        Variant prossimo;
    };
    SeriesKind readSeries(Connection& conn, int id);
    bool isCentral(const SeriesKind& s) const;
    bool tryLockSezionale(Connection& conn, int id);
    // Frees the series whose owner (among those starting with prefix; every owner with an
    // empty prefix) recorded a session that has ended; returns the series freed.
    int releaseDeadSeriesOwners(Connection& conn, const QString& prefix);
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
