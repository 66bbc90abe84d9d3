#pragma once
// AddebitaTassaSoggiornoAgenzia: the tourist tax of a stay whose tax is managed separately,
// posted at check-out as one folio charge, to the agency when one is given. Written in one
// transaction of its own with the rules of every stored charge (TPostingScrittura).
#include "common/core/currency.h"
#include "hotel/frontoffice/operations/postingaddebito.h"
#include "hotel/frontoffice/operations/tassaposting.h"

namespace variz {

class TdmHotel;

// codiceAgenzia below 1 charges the guest (CODAG 0); numeroCamera -1 when there is no room.
// voce and codiceExtra are the tax extra's heading (VoceTassa::DelModulo) and code
// (TassaSoggiorno CodiceExtra); without a heading nothing is written and the error says so.
void AddebitaTassaSoggiornoAgenzia(TdmHotel& dm, const TPostingScrittura::Regole& regole,
                                   const TTassaPosting::VoceTassa& voce, int codiceExtra, int codicePrenotazione,
                                   int codiceAgenzia, int numeroCamera, Currency ImportoTassaSogg);

} // namespace variz
