#pragma once
// TParametri: the program-wide settings object. Its fields (produced from catalogue.tsv)
// are read directly by windows and services; Refresh reloads them from the company and
// workstation settings (TParametriAzienda / TPostazione), a few direct queries of the
// configuration database and files kept there, derives some values, prepares the cloud
// exchange folders, creates the token managers and writes a few values back.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/settings/params/parametrihooks.h"
#include "hotel/settings/params/printerchoice.h"
#include "hotel/settings/params/printercontrolcodes.h"
#include "hotel/settings/params/stampante.h"
#include <QList>
#include <QRect>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace variz {

class Connection;
class IPrinterChooser;
class IPrinterSystem;
class ProgressReporter;
class TParametriAzienda;

enum TExportCitrine : int { eoNessuno = 0, eoPeck = 1, eoCitrine = 2 };
enum class TTipoExport { teNessuno, teLemco, teSeac, teExpCont20 };

#include "hotel/settings/params/parametrirecords.inc"

// Where the load reads from. The company store is required; without a configuration
// connection the direct queries and the files kept in the database are skipped (no rows).
struct TParametriContext
{
    QString applicationName;              // "Rezu", "Orlevo", "Variz", "Dirodo", "Beach"
    int prgVersion = 0;                   // 1 hotel, 2 restaurant, 3 hotel plus, 4 beauty, 5 beach
    QString utente;                       // the logged-in user's name
    TParametriAzienda* azienda = nullptr; // company and workstation settings
    Connection* configConn = nullptr;     // the configuration database (dbConfig)
    Connection* companyConn = nullptr;    // the company database (revenue centres, customers)
    QString programFolder;                // base of the exchange folders; empty: the program's folder
    bool hasIdPostaz = false;             // use idPostaz instead of this computer's address
    int idPostaz = 0;
    // Load without writing anything: no installation id, sequence colours or resealed
    // secrets are stored and no exchange folder is created (the settings dump).
    bool readOnly = false;
};

class TParametri
{
public:
    // Sets id_postaz, creates the tourist-tax object (when the fiscal layer registered its
    // factory), loads (Refresh) and reads the margins of the printer of kind sVari. Errors
    // reach the caller.
    explicit TParametri(TParametriContext context);
    ~TParametri();
    TParametri(const TParametri&) = delete;
    TParametri& operator=(const TParametri&) = delete;

    // Reloads every field in the load's order. Raises "Application_Name sconosciuto!" for an
    // unknown edition (nothing changed) and lets the failures of the steps through.
    void Refresh();

    const TParametriContext& Context() const { return m_ctx; }

    // 1, 2 or 3: the last valid revenue-centre time band that holds the time; -1 none.
    int GetFasciaNumeroFromTime(TDateTime orario) const;
    // Characters per line and per item description on the fiscal register. Raises
    // "Il registratore di cassa specificato non supporta la stampa richiesta." for a
    // protocol without widths.
    void ReadECRLineValues(int& nMaxChr, int& nMaxDesc) const;
    QString GetFormatoDocumenti(bool isRistorante, bool isProforma, bool isFatturaAgenzia,
                                bool isModGrafPerGiorno) const;
    QString GetReportDocumenti(bool isRistorante, bool isProforma, bool isFatturaAgenzia,
                               bool isModGrafPerGiorno) const;
    // The value of Key in the export-format parameters of the kind; empty when none.
    QString ElaboraParamExport(const QString& key, TTipoExport tipoExport) const;
    // Fills listiniATempo_Tavoli from the lines "list,table" of the timed price-list file.
    // A first part that is not an integer raises EConvertError; a line without a comma is
    // skipped.
    void LoadListiniATempoTavoli(const QString& content);

    // The revenue centre of a dish in a price list: the column of the current time band
    // (IDCENTRORICAVO, 2 or 3), else the price list's; then the dish's general one, else the
    // price list's. 0 when none is set, on a lookup error, or without a company connection.
    int GetIdCentroRicavo(int piatto, int listino) const;
    // Brings the customers' privacy consents kept on the cloud hub into CLIENTI, in one
    // transaction. False when no answer arrived, nothing can be asked (no hook, no company
    // connection) or an update failed (then nothing is kept).
    bool GetCustomerPrivacy(ProgressReporter* progress = nullptr);

    // The printer of kind s before a print: the configured one silently, or the chooser
    // under the control when the kind asks every time (or its printer is not installed);
    // then the chosen printer's margins in Fm. False when the user cancels.
    bool scegli_stampante(const QRect& controlOnScreen, TStampante s, bool forzaPredefinita,
                          IPrinterSystem& printers, IPrinterChooser& chooser);
    // Fm from the printer's configuration (see variz::Getmargini_stamp).
    void Getmargini_stamp(const QString& s);
    // Writes Fm (whole units, as the configuration keeps them) into the configuration of the
    // printer of this workstation, in memory and in STAMPANTI. Raises when the printer is not
    // configured here; an empty name does nothing.
    void Setmargini_stamp(const QString& s);
    // A text printer's control code as stored for this machine; empty when none.
    QString Getcod_stamp(const QString& s, TCodiceStampante c) const;
    void Setcod_stamp(const QString& s, TCodiceStampante c, const QString& value);

    // The tourist-tax object as the type its factory made; nullptr when none was made or
    // it is of another type.
    template <typename T>
    T* TassaSoggiornoAs() const { return dynamic_cast<T*>(TassaSoggiorno.get()); }

    // Margins of the printer in use.
    TMarginiStampante Fm;
    // The tourist-tax object (createTassaSoggiorno of the hooks); not touched by Refresh.
    std::unique_ptr<TTassaSoggiornoObject> TassaSoggiorno;

    // Objects the load creates (shared: a holder keeps a replaced one alive).
    std::shared_ptr<TTokenManager> nimbara_TokenManager;
    std::shared_ptr<TTokenManager> nimbaraRist_TokenManager;
    std::shared_ptr<TTokenManager> nimbaraBeauty_TokenManager;
    std::shared_ptr<TTokenManager> nimbaraBeach_TokenManager;
    std::shared_ptr<TTokenManager> nimbaraSecondario_TokenManager;
    std::shared_ptr<TTokenManager> pulsantieraWebSec_TokenManager;
    std::shared_ptr<TTokenManager> tablora_TokenManager;
    std::shared_ptr<TTokenManager> deliverect_TokenManager;
    std::shared_ptr<TTokenManager> sabbiora_TokenManager;

#include "hotel/settings/params/parametrifields.inc"

private:
    friend class TParametriLoader;
    TParametriContext m_ctx;
};

// The program-wide settings object (not owned); nullptr before the login and after the
// main window is gone. A settings object clears it when it is destroyed.
TParametri* Parametri();
void SetParametri(TParametri* parametri);

// 32-bit number of an IPv4 address a.b.c.d (a highest, wrapping); nullopt when not IPv4.
std::optional<int> IdPostazFromAddress(const QString& address);

} // namespace variz
