#pragma once
// The rows every stored charge brings with it, whoever stores it (the folio window through
// the hotel data module, the nightly posting): the daily-totals row of its day and, for a
// stay-rate charge, the guests its history row covers. Both write in the caller's
// transaction and raise on failure, so the caller rolls back the charge with them.
#include "common/core/variant.h"

namespace variz {

class Connection;
class Transaction;

// Makes sure the TOTGIORN row of the day exists (not definitive, every amount 0).
void PosizionaTotGiorn(Connection& conn, Transaction* transaction, const Variant& giorno);

// Copies the guest lines (DETTPAXRETTA) of the reservation's rate lines that cover the day
// into STOADDEBPAX for history row idStoAddeb. A line covers the nights from DAL up to the
// night before AL, so on the day one line ends and the next begins only the next one counts
// (an inclusive AL would count the guests twice).
void InsertStoAddebPax(Connection& conn, Transaction* transaction, int codpre, int idStoAddeb,
                       const Variant& giorno);

} // namespace variz
