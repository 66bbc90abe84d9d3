#pragma once
// The base price of one period of a stay priced by a product or a package of a price list:
// one routine for the rate-detail panel and for the rate rows of a new booking, so that a
// booking and its later re-pricing agree. Missing price rows give 0.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include "hotel/frontoffice/dialogs/prenotaztipi.h"
#include <vector>

namespace variz {

class Connection;
class Transaction;

// So many rooms of a room type (TIP.CODICE): an assigned room counts 1, a request its QTACAM.
struct TCamereTipo
{
    int TipoCam = 0;
    int Quantita = 0;
};
using TListaCamereTipo = std::vector<TCamereTipo>;

// Price kinds: product 0 per person, 1 per room type; package 0 per person, 1 fixed,
// 2 per room. The band is LIST_PRODOTTI.ID or PACCHETTI_PREZZI.ID, the day the period's
// first night. The rooms count only for a product per room type (each room type's price
// times its rooms; a type without a price adds nothing) and a package per room (the
// package price times all the rooms). Runs in tr, or in the connection's default
// transaction when tr is null.
Currency PrezzoBasePeriodo(Connection& conn, Transaction* tr, int codListino, int codItem, int idFascia,
                           bool pacchetto, TDateTime data, int tipoPrezzo, const TListaCamereTipo& camere);

// The rooms of a reservation (CAMPRE, one each, or TIPOCAMPRE with their quantity), in
// table order; with a period (dal < al) only those covering it (ARRIVO <= dal, PARTENZA >= al).
TListaCamereTipo CamerePrenotazione(Connection& conn, Transaction* tr, int codPre, TTipoPrenotaz tipoPre,
                                    TDateTime dal = 0, TDateTime al = 0);

// A day as a bound parameter (no time of day).
Variant GiornoSql(TDateTime d);

// Percent p of an amount, to the cent, halves to even (the split quotas and the reductions
// of a percentage).
Currency PercentoDi(Currency importo, Currency p);

} // namespace variz
