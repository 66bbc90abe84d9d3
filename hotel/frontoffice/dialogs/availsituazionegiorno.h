#pragma once
// TSituazioneGiorno: the situation of the rooms on one day, as the availability window shows
// it beside the period's figures: the rooms arriving, in a stay in progress and departing,
// each with its guest, and the room and guest counters. A stay that starts (or ends) on
// another day than its reservation is a room change, marked " (C)". Guests are counted once
// per reservation from its rate rows (DETTPREN) of the day, every row of the day added.
// Reservations whose state has ESCLUDI_CONTEGGI 'S' are left out. Read only.
#include "common/core/datetime.h"
#include <QString>
#include <vector>

namespace variz {

class TdmHotel;

struct TRigaSituazione
{
    int stato = 0;            // picture index: CAMERE.STATO (the list's default when empty)
    bool presente = false;    // arrivals only: guests already in (a star before the room)
    QString camera;           // "number - type short code - arrangement short code"
    QString ospite;           // surname and first name, " (C)" for a room change
    int codcli = 0;
    int codpre = 0;
    int codcam = 0;
};

struct TSituazioneGiorno
{
    std::vector<TRigaSituazione> arrivi, fermate, partenze;
    int camereArrivo = 0, camereFermata = 0, camerePartenza = 0, camereTotali = 0, camereCambio = 0;
    int paxArrivo = 0, paxFermata = 0, paxPartenza = 0, paxTotali = 0, paxCambio = 0;

    static TSituazioneGiorno Calcola(TdmHotel& dm, TDateTime giorno);
};

} // namespace variz
