#pragma once
// TParametriAzienda: the company's settings store. Reads once per run, in one read-only
// transaction, the company's registry data (AZIENDE) and its company-level rows of PARAMETRI
// into memory, and owns the workstation's settings (TPostazione, read by the same statement),
// printers, destinations and destination bindings.
// Typed getters answer from memory; the writers change the database only (callers that
// save a setting also call SetParam / TPostazione::SetValues). Named locks and progressive
// numbers are read and written in the database directly.
//
// One instance per program run, reached through ParametriAzienda().
#include "hotel/settings/params/configabbinamenti.h"
#include "hotel/settings/params/configazienda.h"
#include "hotel/settings/params/confstampanti.h"
#include "hotel/settings/params/destinazione.h"
#include "hotel/settings/params/namedlocks.h"
#include "hotel/settings/params/paramlist.h"
#include "hotel/settings/params/postazione.h"
#include "hotel/settings/params/progrparams.h"
#include "common/core/variant.h"
#include <QString>
#include <optional>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace variz {

class Connection;
class TAppsMenuStyle;
class Transaction;

using ArrayOfString = QStringList;

class TParametriAzienda
{
public:
    struct Options
    {
        QString postazione;            // empty: NomePostazione()
        // Accept a company or a workstation without any row (a new installation, the
        // settings dump) instead of refusing them.
        bool allowEmpty = false;
        // Free at creation the locks that dead sessions of this workstation left behind.
        bool releaseLocks = true;
    };

    // Loads everything. Raises Exception "L'Azienda specificata è inesistente" when the
    // company has no AZIENDE row, "L'Azienda specificata non possiede parametri validi."
    // when it has no company-level row, "La postazione corrente non possiede parametri
    // validi" when the workstation has none (unless allowEmpty); database errors pass.
    TParametriAzienda(const QString& nomeAzienda, Connection& ibConn, const Options& options);
    TParametriAzienda(const QString& nomeAzienda, Connection& ibConn)
        : TParametriAzienda(nomeAzienda, ibConn, Options{}) {}
    // Built from lists already in memory, without database (tests, tools); the lock,
    // progressive and writer operations need a connection and raise without one.
    TParametriAzienda(const QString& nomeAzienda, const TParamList& company,
                      const TParamList& workstation, const QString& postazione = {});
    ~TParametriAzienda();
    TParametriAzienda(const TParametriAzienda&) = delete;
    TParametriAzienda& operator=(const TParametriAzienda&) = delete;

    // Owned parts, in the order of the system's declaration.
    std::unique_ptr<TConfStampanti> p_ConfStampanti;
    QString p_Azienda;
    std::unique_ptr<TDestinazione> p_Destinazioni;
    std::unique_ptr<TConfigAzienda> p_ConfigAzienda;
    TParamList p_ListaParametri;
    std::unique_ptr<TConfigAbbinamenti> p_Abbinamenti;
    std::unique_ptr<TPostazione> p_Postazione;
    Connection* p_ibConn = nullptr;   // borrowed, never freed here

    // The workstation's look and language, as the main window loads and saves them.
    QString p_AppStyle = QStringLiteral("Windows");
    int p_StartScreen = 0;
    int p_Lingua = 1;          // 1-based number of the user-interface language
    std::unique_ptr<TAppsMenuStyle> p_appsmenustyle;

    TPostazione& Postazione() const { return *p_Postazione; }
    TConfigAzienda& ConfigAzienda() const { return *p_ConfigAzienda; }
    TConfStampanti& ConfStampanti() const { return *p_ConfStampanti; }
    TDestinazione& Destinazioni() const { return *p_Destinazioni; }
    TConfigAbbinamenti& Abbinamenti() const { return *p_Abbinamenti; }

    // Company-level reads from memory; never raise.
    QString GetStringParam(const QString& paramId, const QString& stringDef) const
    { return p_ListaParametri.GetStringParam(paramId, stringDef); }
    bool GetBoolParam(const QString& paramId, bool boolDef) const
    { return p_ListaParametri.GetBoolParam(paramId, boolDef); }
    int GetIntParam(const QString& paramId, int intDef) const
    { return p_ListaParametri.GetIntParam(paramId, intDef); }
    double GetFloatParam(const QString& paramId, double def) const
    { return p_ListaParametri.GetFloatParam(paramId, def); }
    Currency GetCurrParam(const QString& paramId, Currency def) const
    { return p_ListaParametri.GetCurrParam(paramId, def); }
    TDateTime GetDateParam(const QString& paramId, TDateTime def) const
    { return p_ListaParametri.GetDateParam(paramId, def); }
    TDateTime GetTimeParam(const QString& paramId, TDateTime def) const
    { return p_ListaParametri.GetTimeParam(paramId, def); }
    TDateTime GetDateTimeParam(const QString& paramId, TDateTime def) const
    { return p_ListaParametri.GetDateTimeParam(paramId, def); }

    // Memory only: sets the company-level key (an empty value removes it).
    void SetParam(const QString& paramId, const QString& paramValue)
    { p_ListaParametri.SetValue(paramId, paramValue); }

    // Database writers (values always bound). Nothing for an empty key.
    // Updates the row of the company and this workstation; an empty value stores null;
    // inserts nothing.
    void WriteParameter(const QString& param, const QString& value);
    // Updates or inserts the row of the company and this workstation (empty stays empty).
    void WriteParamPostazione(const QString& param, const QString& value);
    // Updates or inserts the row of the company and the workstation named, in the caller's
    // transaction on this store's connection.
    void WriteParamPostazione(const QString& postazione, const QString& param, const QString& value, Transaction& tr);
    // Updates or inserts the company-level row.
    void WriteParamAzienda(const QString& param, const QString& value);
    // The same for several rows in one transaction: all of them, or none when one fails (the
    // failure is raised after the rollback). Empty keys are skipped.
    void WriteParamsAzienda(const std::vector<std::pair<QString, QString>>& values);
    // The same in the caller's transaction on this store's connection, which it neither
    // commits nor rolls back (for a save that writes other rows with the settings).
    void WriteParamsAzienda(const std::vector<std::pair<QString, QString>>& values, Transaction& tr);

    // Any row: a null variant means a null column, any other its text.
    // Raises "Non esiste alcun valore per il parametro specificato.[<key>]" without row.
    QString GetGenericParam(const QString& param, const Variant& azienda, const Variant& postazione) const;
    bool ParamExists(const QString& param, const Variant& azienda, const Variant& postazione) const;
    // Updates the matching rows; true when the statement ran (also without rows), false on
    // a database error. Never inserts.
    bool WriteGenericParam(const QString& paramId, const QString& paramVal, const Variant& azienda,
                           const Variant& postazione);

    // Key prefixes of the extension groups (0 "0Ext_Cen" ... 12 "13Ext_Tot"), empty otherwise.
    static QString GetPrefix(int index);
    // Board codes 1 "PC", 2 "MP", 3 "BB", 4 "PN", 5 "AP", empty otherwise.
    static QString GetPrefixTrattamenti(int index);
    // The 15 invoice-column entries of the company setting Stampe_Fattura2_Colonna.
    ArrayOfString TranslateStringaColonna() const;
    static ArrayOfString TranslateStringaColonna(const QString& value);
    // "si" 1, "no" 0, "grayed" 2, def otherwise.
    static int TranslateTriStateVar(const QString& value, int def);
    // The default of a workstation setting of the store's own look and language (style, start
    // screen, language, toolbar and menu style, background picture); nothing for other keys.
    static std::optional<QString> LookSettingDefault(const QString& key);
    // Look and language. Reads come from the workstation list in memory (missing or
    // non-numeric values give LookSettingDefault); writes go through WriteParamPostazione
    // and leave the list in memory as it was (the menu style's save updates it).
    // Creates the menu style object, keeps it and loads it (once, after the store is made).
    void InizializzaMenuStyle();
    // Null before InizializzaMenuStyle.
    TAppsMenuStyle* GetAppsmenustyle() const { return p_appsmenustyle.get(); }
    void LoadAppStyleParametri();
    void SaveAppStyleParametri();
    void LoadLinguaParametri();
    void SaveLinguaParametri();

    // In the transaction given, or in the connection's default one.
    int getNumeroPostazioni(Transaction* transaction = nullptr) const;
    // The last part of this machine's IPv4 address, 0 when it cannot be told.
    static int GetIdRete();
    // A temporary restaurant table code, -32767..-1.
    static int GeneraIdTavolo();
    // True when some company or workstation uses the store as HR_MagScarico.
    bool isAnUsedMag(int codMag) const;
    // The workstation's hidden categories / tables (files "NascondiCat.txt" and
    // "NascondiTav.txt" of DBFILESYSTEM); one empty text when there is no file.
    ArrayOfString GetNascondiCat() const;
    ArrayOfString GetNascondiTav() const;

    // True when the destination with that code is bound to a kitchen monitor here.
    bool IsDestKitchenMonitor(int nDest) const;

    // Named locks (see TNamedLocks).
    bool LockParameter(TProgrParams param);
    bool TryLockParameter(TProgrParams param, int timeOutMs);
    void UnLockParameter(TProgrParams param);
    TNamedLocks& NamedLocks() const;

    // Progressive numbers. Raises "Il parametro cercato non è presente nel DB." without
    // row; -1 for a value that is not an integer.
    int GetProgrParam(TProgrParams param) const;
    // Updates the row (never creates it).
    void SetProgrParam(TProgrParams param, int value);
    // The number set of an edition (1 hotel, 2 restaurant, 3 hotel plus, 4 beauty, 5 beach),
    // with the beauty and beach keys when those modules are enabled. Raises "Errore durante
    // la ricerca dei progressivi dell'azienda. Il DataBase potrebbe essere in uno stato
    // inconsistente." when none is found.
    TParamList GetProgressivi(int edition, bool beautyEnabled = false, bool beachEnabled = false) const;
    // Writes the counters of an edition in one transaction; on failure rolls back and
    // raises "Non è stato possibile aggiornare i progressivi dell'azienda." with the cause.
    void SetProgressivi(int edition, const TParamList& values);
    static QStringList ProgressiviKeys(int edition, bool beautyEnabled, bool beachEnabled);

    // HR_TentativiSQL: attempts of the writing statements.
    int TentativiSQL() const { return GetIntParam(QStringLiteral("HR_TentativiSQL"), -1); }

private:
    Connection& conn() const;
    ArrayOfString readHiddenList(const QString& fileName) const;

    std::unique_ptr<TNamedLocks> m_locks;
};

// The program-wide store; nullptr before the login and after the main window is gone.
TParametriAzienda* ParametriAzienda();
void SetParametriAzienda(TParametriAzienda* store);

} // namespace variz
