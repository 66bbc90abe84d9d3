#pragma once
// Who pays a charge of a reservation: the agency or the guest. The single rule for the
// agency code (ADDEBITI.CODAG) of every charge, from the reservation's credit kind, its price
// list and agency, and the price list's full-credit marks (DESCLIST.FULLCREDIT2..14).
#include "common/db/transaction.h"

namespace variz {

class Connection;

// Credit kinds of PRENOTAZ.TIPOCREDITO.
enum TTipoCredito : int { tcNessuno = 0, tcMezzo = 1, tcPieno = 2 };

// True when the price list charges the heading fully to the agency: heading 1 always;
// headings 2 to 14 when the list's FULLCREDIT<n> is "S"; a missing list gives false. A
// heading without a column (above 14) raises the database error.
bool check_voce_fullcredit(Connection& conn, int codLis, int codVoce, Transaction* transaction = nullptr);

// The agency to store on a charge, or 0 (the guest pays): credit kind 2 always the agency,
// kind 1 when the heading is full credit in the price list, any other kind never.
int get_codag_addebito(Connection& conn, int tipoCredito, int codLis, int codVoce, int codAg,
                       Transaction* transaction = nullptr);

} // namespace variz
