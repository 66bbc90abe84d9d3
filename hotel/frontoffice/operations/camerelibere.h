#pragma once
// TCamereLibere: the free-room reports of a period, one row per day and one column group per
// room type: rooms booked, held by agency allotments, requested without a room (second form)
// and still free (negative when overbooked). The first form also gives the allotment
// situation of one agency or of all. They write nothing; each report goes to the output the
// caller gives (the printer, or the preview).
#include "common/core/datetime.h"
#include <QString>
#include <functional>

namespace variz {

class TdmHotel;
class TrptCamereDisponibili;

class TCamereLibere
{
public:
    // Receives each report filled (the second form sends one per page of 8 room types);
    // stampa: print rather than preview.
    using TUscita = std::function<void(TrptCamereDisponibili& report, bool stampa)>;

    // gestAltP: the plural word for the rented unit ("Camere"). Without an output a report
    // is printed on its printer.
    TCamereLibere(TdmHotel& dm, TUscita uscita = {}, QString gestAltP = QStringLiteral("Camere"));

    // situaz_allotment: the allotment situation of agency cod_agenzia (-1: all agencies),
    // without the free column; otherwise the free rooms of all bookings. A booking whose type
    // or room is unknown to the hotel's tables is passed by.
    void elenco_camere_disponibili(TDateTime da_data, TDateTime a_data, int cod_agenzia, bool situaz_allotment,
                                   bool stampa);
    // Virtual room types left out; 8 types a page, the totals of all types on the last page.
    void elenco_camere_disponibili(TDateTime da_data, TDateTime a_data, bool stampa);

private:
    void consegna(TrptCamereDisponibili& report, bool stampa);

    TdmHotel& m_dm;
    TUscita m_uscita;
    QString m_gestAltP;
};

} // namespace variz
