#pragma once
// esporta_webvane: one whole exchange with the web booking service. Connects and checks the
// hotel, imports the pending bookings (each committed locally with its service id), then in
// one remote transaction replaces everything the service holds for the hotel (treatments,
// room types, rooms, rates of the published price list, guest types, discounts, supplements,
// stay constraints, occupied periods, footers) and removes from the pending bookings only
// those now on committed reservations. Every value reaches the service as a bound parameter.
// Any failure leaves the service as it was; local reservations already committed stay and
// are recognised by their id at the next exchange.
#include <QString>
#include <array>
#include <cstdint>

namespace variz {

class Connection;
class IBkwSelezione;
class TdmWeb;
struct TImportazioneWeb;

struct TPubblicazioneWeb
{
    uint8_t trattamenti = 0;     // bit n: treatment number n (0 PC, 1 MP, 2 BB, 3 PN, 4 AP)
    uint32_t tipiCamera = 0;     // bit n: room type code n (0..31)
    int listino = 0;             // WBV_Listino
    int colore = 0xFF0000;       // WBV_Colore of the imported reservations
    std::array<QString, 5> descrizioniTrattamenti;
    std::array<QString, 5> footer;
};

// The room types of the published rooms (CAMERE.BKWATTIVA = 'S'), as the timer publishes them.
uint32_t TipiCameraPubblicati(Connection& azienda);
// "0,2,4" -> bits 0, 2, 4 (WBV_Trattamenti); numbers outside 0..7 are ignored.
uint8_t TrattamentiDaImpostazione(const QString& testo);

// The web side's start weekday (Monday 1 .. Sunday 7, -1 none) of a local one (Sunday 1 ..).
int GiornoInizioWeb(int ginizio);

TImportazioneWeb esporta_webvane(TdmWeb& web, Connection& azienda, const TPubblicazioneWeb& pubblicazione,
                                 IBkwSelezione& selezione);

} // namespace variz
