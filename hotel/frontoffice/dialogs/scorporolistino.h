#pragma once
// CalcolaScorporoListino: a daily rate split into rooms, food and beverage and other revenue
// by the price list's quotas (SCORPORI) for the row's treatment. The list's TIPOSCORPORI
// says whether the quotas are percentages of the rate (non-zero) or amounts per person (0 or
// null); whatever the quotas leave goes to rooms, also when they exceed the rate.
#include "hotel/frontoffice/dialogs/prenotaztipi.h"

namespace variz {

class Connection;
class Transaction;

// An empty treatment or a negative list gives three zeros; a list without positive quotas
// for the treatment gives the whole amount to rooms. Per person, each occupant entry counts
// its Quantita, a child reduction (ScontoPerc > 0) lowering its quota by that percentage.
uDettaglioRettaShared::TRicaviScorporo CalcolaScorporoListino(Connection& conn, Transaction* tr, Currency importo,
                                                              int codListino, const QString& trattamento,
                                                              const uDettaglioRettaShared::TListaTipoPax& occupanti);

} // namespace variz
