#pragma once
// TDisponibilita: the one place where the hotel counts which rooms are free. Everything is
// worked out from the stored room stays (CAMPRE) and requested room types (TIPOCAMPRE), read
// in the transaction the caller gives (so a reservation's unsaved stays count too), never
// from what a window draws. A stay holds its room from its arrival up to the night before
// its departure. Rooms of virtual types (TIP.FITTIZIA 'S') are never counted, listed or
// picked; reservations whose state has ESCLUDI_CONTEGGI 'S' are left out unless a caller asks
// for every stay. The pure routines work on lists already read, so a dialog that adds and
// removes stays in memory counts them with the same rules. Read only.
#include "common/core/datetime.h"
#include <QString>
#include <map>
#include <set>
#include <vector>

namespace variz {

class TdmHotel;
class Transaction;

// One room of the hotel.
struct TCamera
{
    int tipo = 0;
    int numero = 0;
    QString descrizione;
    QString sigla;      // TIP.SIGLA of the room's type
    QString sistemaz;   // SISTCAM.SIGLA of the room's arrangement
    int codSistemaz = 0;
    bool fittizia = false;   // of a virtual type
    bool libera = false;     // work flag of the callers
    bool guasta = false;
    bool pronta = false;
};

// One room stay.
struct TPrenotCam
{
    int codpre = 0;
    bool altraprenot = false;   // not of the reservation the caller works on
    TDateTime arrivo = 0;
    TDateTime partenza = 0;     // not occupied
    int camera = 0;
    int tipocam = 0;
    int sistemaz = 0;
    int agenzia = 0;
    bool allotment = false;
    bool contosep = false;
    QString rifNominativo;
};

// One room type.
struct TTipoCamera
{
    int codice = 0;
    QString descrizione;
    QString sigla;
    bool fittizia = false;
};

// The availability of one room type over a period (codice 0: every real type together).
struct TRigaDisponibilita
{
    int codice = 0;
    QString descrizione;
    QString sigla;
    int totali = 0;
    int libere = 0;
    int allotment = 0;
    int richieste = 0;
    int disponibili() const { return libere - allotment - richieste; }
};

class TDisponibilita
{
public:
    // tr: the transaction to read in (the reservation's); nullptr reads committed rows only.
    explicit TDisponibilita(TdmHotel& dm, Transaction* tr = nullptr);

    // Room types in code order and rooms in number order, virtual ones included (flagged).
    std::vector<TTipoCamera> TipiCamera();
    std::vector<TCamera> Camere();
    // Stays overlapping dal..al (departure exclusive; al <= dal: every stay), of counted
    // reservations unless tuttiGliStati; those not of codpr are marked altraprenot.
    std::vector<TPrenotCam> Soggiorni(int codpr = 0, TDateTime dal = 0, TDateTime al = 0, bool tuttiGliStati = false);

    // Free rooms of a type (0: of every real type) over dal..al.
    int camere_libere(int tipo, TDateTime dal, TDateTime al);
    // Whether no counted stay other than those of codpreEscluso holds the room in dal..al.
    bool camera_libera(int camera, TDateTime dal, TDateTime al, int codpreEscluso = 0);
    // The stays of a reservation that share a room and a night with another stay.
    std::vector<TPrenotCam> soggiorni_sovrapposti(int codpre);
    // One row of every real type together, then one per real type (tipo 0) or only tipo's:
    // rooms, free rooms, allotment rooms not yet used and rooms requested in dal..al.
    std::vector<TRigaDisponibilita> Riepilogo(TDateTime dal, TDateTime al, int tipo = 0);

    // The rules, over lists already read.
    static bool Sovrapposto(const TPrenotCam& s, TDateTime dal, TDateTime al);
    // Rooms held by some stay in dal..al.
    static std::set<int> CamereOccupate(const std::vector<TPrenotCam>& soggiorni, TDateTime dal, TDateTime al);
    // Free rooms by type over dal..al (real types only; a type without free rooms is 0).
    static std::map<int, int> LiberePerTipo(const std::vector<TCamera>& camere,
                                            const std::vector<TPrenotCam>& soggiorni, TDateTime dal, TDateTime al);
    // Stays sharing a night with another stay in the same room; of codpr only when above 0.
    static std::vector<size_t> Sovrapposizioni(const std::vector<TPrenotCam>& soggiorni, int codpr);

private:
    TdmHotel& m_dm;
    Transaction* m_tr;
};

} // namespace variz
