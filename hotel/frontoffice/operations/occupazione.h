#pragma once
// TOccupazione: the small questions about rooms that many windows ask - which in-house
// reservation a room number stands for (positioning the module's guest and reservation
// tables on it), which reservation holds a room in a period, how many rooms are requested by
// type, how many are virtual, how many distinct rooms a reservation has. A room is taken from
// its arrival up to the night before its departure. Read only; database errors reach the caller.
#include "common/core/datetime.h"
#include <QString>
#include <functional>
#include <vector>

namespace variz {

class TdmHotel;

// One line of the choice among a room's separate accounts.
struct TPrCam
{
    int pre = 0;   // reservation
    int cli = 0;   // guest
    QString cliente;
    TDateTime dal = 0, al = 0;
};

class TOccupazione
{
public:
    // Picks one of several in-house reservations of a room (title, lines); the index chosen,
    // or -1 when the user cancels.
    using TSceltaConto = std::function<int(const QString& titolo, const std::vector<TPrCam>& righe)>;

    explicit TOccupazione(TdmHotel& dm);

    // Positions tbClienti and tbPrenotaz on the reservation in house on oggi in room cam;
    // with several (separate accounts) scelta picks one. False when none was chosen.
    // gestAltS: the singular word for the rented unit ("Camera").
    bool controlla_camera(int cam, TDateTime oggi, const TSceltaConto& scelta,
                          const QString& gestAltS = QStringLiteral("Camera"));
    // The reservation of a room row of camera that overlaps dal..al (starts before al, ends
    // after dal), 0 when none; p_dal and p_al receive its arrival and departure.
    int camera_occupata(int camera, TDateTime dal, TDateTime al, TDateTime& p_dal, TDateTime& p_al);
    // Rooms requested by type in the period: of one type (nTipo above 0) and one reservation
    // (idPrz above 0) when given.
    int conta_camere_richieste(int nTipo, TDateTime dal, TDateTime al, int idPrz);
    int conta_camere_fittizie();
    // Distinct rooms of a reservation, of type nTipo when it is 0 or more.
    int conta_camere_prenotaz(int nIdPrenotaz, int nTipo);

private:
    TdmHotel& m_dm;
};

} // namespace variz
