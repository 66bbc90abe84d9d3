#pragma once
// TRigheRetta: the rate rows of a reservation just written (DETTPREN with its occupant and
// supplement details) and, for a booking made from a quote, its automatic charges (ADDAUTO).
// Everything is written in the caller's transaction, which the new-booking writer owns
// together with the guest, the reservation and its rooms: a failure raises and the caller
// rolls the whole booking back.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/frontoffice/dialogs/prenotaztipi.h"
#include "hotel/frontoffice/dialogs/prezzobaseretta.h"
#include <optional>
#include <vector>

namespace variz {

class IStagioni;
class TFascie;
class Transaction;

// What the new-booking dialog chose, for its rate rows.
struct TDatiRigheRetta
{
    TDateTime firstDate = 0;            // arrival
    TDateTime lastDate = 0;             // departure
    int adulti = 0;                     // ADULTI1 of every row
    int bambini = 0;                    // BAMBINI1 of every row
    int tipo = 0;                       // the room's type (per-room-type prices without a grid)
    bool usaPacchetto = false;          // the package is used, else the product
    int idProdotto = 0;                 // the chosen product
    int idPacchetto = 0;                // the chosen package
    // The occupant grid in its order: occupant type and count (rows of count 0 are skipped).
    std::vector<SharedPrenotaz::TNumTipoPax> pax;
    // Rooms per room type of a group or quote booking; absent for one room.
    std::optional<TListaCamereTipo> grigliaQuant;
    // The quote the booking comes from, or none.
    const TDatiPrenotazione* datiPreventivo = nullptr;
};

class TRigheRetta
{
public:
    // codPre: the reservation (PRENOTAZ.CODICE) already written in tr.
    TRigheRetta(Transaction& tr, int codPre);

    // One DETTPREN row per period of the stay (seasons and bands of stagioni, cut into
    // package blocks for a package), with its occupant and supplement details and its
    // daily rate. Returns the new rows' ids in period order.
    std::vector<int> ValorizzaDettPren(TFascie& fascie, const IStagioni& stagioni, const TDatiRigheRetta& dati);
    // The same over the seasons of the reservation's list for the chosen product or package,
    // read from the price-list tables.
    std::vector<int> ValorizzaDettPren(const TDatiRigheRetta& dati);

    // The quote's automatic charges of positive quantity, in order; nothing without a quote.
    void ValorizzaAddebitiAutomatici(const TDatiPrenotazione* datiPreventivo);

    // The base price of one period: per room type, with the grid's rooms or one room of
    // tipoCam; per package room, the grid's rooms or one.
    Currency CalcolaPrezzoBase(int codListino, int codItem, int idFasciaPrezzo, bool usaPacchetto, TDateTime data,
                               int tipoPrezzo, int tipoCam, const TListaCamereTipo* grigliaQuant);

    // The band's reduction for an occupant type: the amount (importo) or the percentage
    // (10 for 10 %); 0 without a row.
    Currency GetRiduzione(int codListino, int idFascia, int idTipoPax, bool importo);

private:
    Transaction& m_tr;
    int m_codPre;
};

} // namespace variz
