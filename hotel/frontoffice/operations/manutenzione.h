#pragma once
// TManutenzionePrenotazioni: removing and storing reservations and removing guest-folio
// charges, with their history rows (STOPRES, STOADDEB), and the small questions the
// reservation, folio and group windows ask before they change data. Every writing call works
// in the transaction it is given and never commits it: the caller's operation (a check-in
// undo, an archive reset, a window's delete) commits or rolls back the whole. Errors reach the
// caller, so a failed removal leaves nothing half done once the caller rolls back.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include <QString>
#include <optional>

namespace variz {

class TParametri;
class TdmHotel;
class Transaction;

struct TImpostazioniManutenzione
{
    int storicopresenze = 1;                      // 0: no stay history
    bool lasciaprenotazioni = false;              // keep reservations that have a document
    bool liberaCamNonAutomaticamente = false;     // this workstation does not free rooms
    int esitoPrenotazioneCheckout = 0;            // outcome set on a kept reservation when above 0
    bool motivazioneStorniObbligatoria = false;   // reversals carry their reason
    bool modchiusure = true;                      // closed days may still be changed
    bool obbNome = false, obbDataNascita = false, obbCodFiscale = false, obbCellulare = false,
         obbEmail = false, obbTelefono = false, obbCitta = false, obbIndirizzo = false;
    int idSettore = -1;                           // the workstation's sector (HR_Settore)
    QString utente;                               // the logged-in user's name

    static TImpostazioniManutenzione FromParametri(const TParametri& p);
};

// The mandatory guest data missing among the values of NOME, DATANASCITA, CODFISC, CELLULARE,
// EMAIL, TELEFONO, CITTA and INDIRIZZO (in that order), one message and "\r\n" each: for a
// guest being typed, not stored yet.
QString DatiObbligatoriMancanti(const TImpostazioniManutenzione& imp, const Variant (&valori)[8]);

class TManutenzionePrenotazioni
{
public:
    TManutenzionePrenotazioni(Transaction& tr, TImpostazioniManutenzione impostazioni);

    // Deletes charge idAddebito; with storico it first writes its reversal into STOADDEB
    // (the guest's name, or the agency's for a hall charge; note, else "Storno " and the
    // charge's note, cut to 18 characters).
    void cancella_addebito(int idAddebito, bool storico, bool qstorno, int idMotivazStorno, const QString& note);
    // Removes reservation codice: its charges (with reversals when storicoAdd), cards, rooms,
    // stay rows and requested types; a reservation with a document is kept as a finished
    // stay when lasciaprenotazioni is on. storico asks for the stay-history row, whose totals
    // are written when given.
    void cancella_prenotazione(int codice, bool storico, bool storicoAdd,
                               std::optional<Currency> totSoggiorno = std::nullopt,
                               std::optional<Currency> totExtra = std::nullopt);
    // A discount line in the charge history; -1 (or 0) leaves a reference empty.
    void AddScontoStoAddebiti(int codVoce, const QString& trattamento, Currency totaleSconto, int idMotivazStorno,
                              const QString& nominativo = {}, const QString& descrizione = {}, int idcentroricavo = -1,
                              int idsegmercato = -1, int idcanalevendita = -1, int camera = -1, int prodotto = -1);
    // Moves the persons of charge idAddebito from its board treatment to nuovoTratt in the
    // day totals of its date (and of every further day of a package); days without a
    // TOTGIORN row are passed by. An unknown treatment is refused. The charge is not changed.
    void cambia_trattamento(int idAddebito, const QString& nuovoTratt);
    // Makes sure the TOTGIORN row of day d exists (not definitive, every amount 0).
    void posiziona_totgiorn(TDateTime d);
    // Adds the amounts (those not 0) to the TOTVOC row of the day and heading, creating it.
    void add_totvoc(TDateTime d, int voce, Currency totale, Currency sconto, Currency diversi);
    // True when data of that date may still be changed (no definitive TOTGIORN row).
    bool ConsentiModificheChiusureContabili(TDateTime dataArrivo);
    // The mandatory guest data that client codcli lacks, one message and "\r\n" each.
    QString ControllaDatiObbligatori(int codcli);
    // A charge exists for the group master and/or the reservation (those above 0).
    bool EsistonoAddebiti(int idmaster, int codpre);
    int cliente_prenotazione(int codpre);
    int cliente_prztav(int codpre);

    // Stores the reservation the module's tbPrenotaz is editing. One without rooms and
    // without requested room types is never stored and never deleted with what hangs on it:
    // a new one is discarded, an existing one is refused with an error.
    static void salva_prenotazione(TdmHotel& dm, const QString& utente);

private:
    Transaction& m_tr;
    TImpostazioniManutenzione m_imp;
};

} // namespace variz
