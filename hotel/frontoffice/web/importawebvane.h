#pragma once
// importa_webvane: turns the chosen web bookings into clients, reservations, room assignments
// and stay details with their per-guest rates and supplements. Each booking is written in one
// local transaction together with its service id (PRENOTAZ.BKWID, IDPRENOTAZIONEWEB); a
// booking whose id is already on a reservation is not written again. The result names the
// bookings that are now on committed reservations (written now or before): only those may be
// removed from the service. A failing booking rolls back alone and raises after the bookings
// before it were committed.
#include "hotel/frontoffice/web/bkwimportazione.h"
#include <cstdint>
#include <vector>

namespace variz {

class Connection;

struct TImportazioneWeb
{
    std::vector<int64_t> importate;   // written by this run
    std::vector<int64_t> presenti;    // already on a reservation
    std::vector<int64_t> daRimuovere() const;
};

TImportazioneWeb importa_webvane(Connection& azienda, IBkwSorgente& sorgente, IBkwSelezione& selezione, int colore);

} // namespace variz
