#pragma once
// TAddebitaPensione: the nightly posting of the hotel data module. It turns the rate lines of
// the reservations in house into folio charges: room and board for each day (a package once,
// on its first day), the tourist tax of the day and the reservation's automatic extras, from
// the first day not yet charged up to the working date, so that running it again charges
// nothing twice. Each reservation's charges are written and committed in one transaction:
// a failure keeps the reservations already committed and rolls back the one being posted,
// and the error reaches the caller. The run holds the cross-workstation posting lock
// (TPostingLock) from start to end, released on every path.
//
// The same code charges one reservation up to its departure into a caller's dataset for an
// advance bill (simulation): nothing is written to the charges, the lock is still taken.
// The module's datasets are read, never relinked: their master links stay as they were.
#include "common/core/datetime.h"
#include "hotel/fiscal/touristtax/tassasoggiornosettings.h"
#include "hotel/frontoffice/operations/postinglock.h"
#include "hotel/frontoffice/operations/tassaposting.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace variz {

class DataSet;
class MemoryDataSet;
class ProgressReporter;
class TdmHotel;
class TParametri;
class TParametriAzienda;

// The settings the posting reads, from the company and workstation settings.
struct TPostingImpostazioni
{
    bool hotelEnabled = true;          // the edition runs the hotel
    bool addebitoZeroAbilitato = false; // H_AddebitoZeroAbilitato (workstation)
    bool centriRicavo = false;          // H_CentriRicavo
    bool calcRettaUltimaChius = false;  // H_CalcRettaUltimaChius
    int tentativiSQL = -1;              // HR_TentativiSQL
    int settore = -1;                   // HR_Settore (workstation)
    int magazzinoScarico = -1;          // HR_MagScarico (workstation): extras' articles leave it; -1 none
    int catMerc = 0;                    // HR_CatMerc: category of those stock movements, 0 the article's
    QString azienda;                    // PARAMETRI.ID_AZIENDA of the lock row
    QString postazione;                 // this workstation
    QString utente;                     // UTENTE of the charges
    // The tourist tax; none: no tax is charged.
    std::optional<TTassaSoggiornoSettings> tassa;
    // The tax extra's heading, sub-heading and revenue centre; none: the data module's.
    std::optional<TTassaPosting::VoceTassa> voceTassa;

    static TPostingImpostazioni FromParametriAzienda(const TParametriAzienda& parametri, const QString& utente);
    // The same from a loaded settings object: its company store, user and edition.
    static TPostingImpostazioni FromParametri(const TParametri& parametri);
};

class TAddebitaPensione
{
public:
    struct Opzioni
    {
        bool silenzioso = true;           // false: list the accounts left open
        DataSet* simulazione = nullptr;   // an advance bill: charges go to this dataset
        int codPre = 0;                   // one reservation, up to its departure; 0: all, up to today
        std::optional<TDateTime> oggi;    // the working date; none: the program clock's
        ProgressReporter* progress = nullptr;
        TPostingLock::Attesa attesa;
        // Called with each reservation's code after its charges are written, before they are
        // committed (tests hold or fail a run there).
        std::function<void(int codPre)> dopoPrenotazione;
    };

    struct Esito
    {
        int addebiti = 0;          // charges written (or appended to the simulation)
        QStringList contiAperti;   // "Conto di %s con arrivo il %s e partenza il %s."
        bool annullato = false;    // the wait for the lock was cancelled: nothing was done
    };

    TAddebitaPensione(TdmHotel& dm, TPostingImpostazioni impostazioni);

    Esito addebita_pensione(const Opzioni& opzioni);

    // Declares on an advance bill's dataset the fields the posting fills (room and board,
    // tourist tax and extras); any dataset with some of them works, the others are skipped.
    static void CampiSimulazione(MemoryDataSet& ds);

    // The caption and title of the list of open accounts.
    static QString TitoloContiAperti() { return QStringLiteral("Elenco Conti Aperti"); }
    static QString IntestazioneContiAperti() { return QStringLiteral("Attenzione. I seguenti conti sono rimasti aperti."); }

private:
    struct Run;
    TdmHotel& m_dm;
    TPostingImpostazioni m_imp;
};

// The posting as the windows start it, with the program's settings object (Parametri()):
// all reservations in house up to today (codPre 0), or one up to its departure; into the
// advance bill's dataset when simulazione is given. Raises when no settings are loaded.
TAddebitaPensione::Esito addebita_pensione(TdmHotel& dm, bool silenzioso, DataSet* simulazione, int codPre,
                                           ProgressReporter* progress = nullptr);

} // namespace variz
