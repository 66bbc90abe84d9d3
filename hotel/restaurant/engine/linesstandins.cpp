// The line operations' names for the module's checks, list prices and destinations, with
// the list number 0 read as list 1.
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"

namespace variz {

void TdmRist::controllaTavoloAperto()
{
    verifica_tavolo_aperto();
}

void TdmRist::controllaPrenotazioneAperta()
{
    verifica_prenotazione_aperta();
}

Currency TdmRist::prezzoListino(int piatto, int listino)
{
    return getPrezzo(piatto, listino == 0 ? 1 : listino);
}

Currency TdmRist::prezzoPercentuale(int piatto, int listino)
{
    return getPrezzoPercentuale(piatto, listino == 0 ? 1 : listino);
}

void TdmRist::destinazioniPiatto(int piatto, int tavolo, int dest[6])
{
    GetDestinazioni(piatto, tavolo, dest[0], dest[1], dest[2], dest[3], dest[4], dest[5]);
}

} // namespace variz
