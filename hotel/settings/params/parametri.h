#pragma once
// TParametri: the program-wide settings object. Its fields (produced from catalogue.tsv)
// are read directly by windows and services; Refresh reloads them from the company and
// workstation settings (TParametriAzienda / TPostazione), a few direct queries of the
// configuration database and files kept there, derives some values, prepares the cloud
// exchange folders, creates the token managers and writes a few values back.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/settings/params/parametrihooks.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace variz {

class Connection;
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
    QString programFolder;                // base of the exchange folders; empty: the program's folder
    bool hasIdPostaz = false;             // use idPostaz instead of this computer's address
    int idPostaz = 0;
};

class TParametri
{
public:
    // Sets id_postaz and loads (Refresh). Errors reach the caller.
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

// 32-bit number of an IPv4 address a.b.c.d (a highest, wrapping); nullopt when not IPv4.
std::optional<int> IdPostazFromAddress(const QString& address);

} // namespace variz
