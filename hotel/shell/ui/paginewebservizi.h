#pragma once
// The pages of the table-booking and cloud-hub services open in the desktop's browser (no
// embedded browser here). The service's web address is the company setting
// HR_Tablora_IndirizzoWeb / HR_Nimbara_IndirizzoWeb; the page signs the user in by itself:
// no token is ever put into the address.
#include <QString>

namespace variz {

class TParametriAzienda;

namespace shell {

// The table-booking planner (the tab layout unless HR_Tablora_ModalitaWebView is 0). Raises
// "Indirizzo web del servizio non impostato!" without an address; false when the desktop
// could not open it.
bool ApriTablora(const TParametriAzienda& parametri);
// A cloud-hub page by its path ("facilitated_ordering_from_suppliers/12").
bool ApriPaginaNimbara(const TParametriAzienda& parametri, const QString& percorso);

} // namespace shell
} // namespace variz
