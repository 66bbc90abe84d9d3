#pragma once
// AddebitaTassaSoggiornoAgenzia: the tourist tax of a stay whose tax is managed separately,
// posted at check-out as one folio charge, to the agency when one is given. Written in one
// transaction of its own with the rules of every stored charge (TPostingScrittura).
#include "common/core/currency.h"
#include "hotel/frontoffice/operations/postingaddebito.h"

namespace variz {

class TdmHotel;

// codiceAgenzia below 1 charges the guest (CODAG 0); numeroCamera -1 when there is no room.
// codiceExtra is the tax's extra (TassaSoggiorno CodiceExtra).
void AddebitaTassaSoggiornoAgenzia(TdmHotel& dm, const TPostingScrittura::Regole& regole, int codicePrenotazione,
                                   int codiceAgenzia, int numeroCamera, Currency ImportoTassaSogg, int codiceExtra);

} // namespace variz
