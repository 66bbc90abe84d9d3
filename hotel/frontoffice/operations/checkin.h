#pragma once
// TCheckIn: marks a reservation as arrived (check-in) or takes the arrival back, marks its
// rooms, logs the step and tells the building's room-control system about arrivals, room
// changes and key copies. Each operation runs in one transaction of its own on the module's
// company connection; the log line and the room-control messages follow the commit, so a
// failed step leaves the reservation, its rooms and its charges as they were and tells no
// one. A reservation that the module's tbPrenotaz is editing gets its check-in fields on the
// edited row, which the caller stores; otherwise an open tbPrenotaz is read again.
#include "hotel/frontoffice/operations/manutenzione.h"

namespace variz {

class TdmHotel;
class TParametri;
class TBuildingAutomationManager;

struct TImpostazioniCheckIn
{
    int statoPrenotazDefaultCheckin = -1;       // state given at check-in; none below 0
    int motivazioneStorniAnnullaCheckIn = -1;   // reversal reason of the charges the undo removes
    bool automazioneEdificio = false;           // the workstation's room-control link is on
    int codiceExtraTassa = -1;                  // the tourist tax's extra
    int voceTassa = -1;                         // and its charge heading
    TImpostazioniManutenzione manutenzione;

    static TImpostazioniCheckIn FromParametri(const TParametri& p, const TdmHotel& dm);
};

class TCheckIn
{
public:
    // automazione: the room-control manager; nullptr takes the program's (BuildingAutomation()).
    TCheckIn(TdmHotel& dm, TImpostazioniCheckIn impostazioni, TBuildingAutomationManager* automazione = nullptr);

    // A code below 1 means the reservation tbPrenotaz stands on. Raises "Prenotazione non
    // trovata." when there is none.
    void assegna_camere(int codicePrenotazione = -1);
    // Refused with "Addebiti Extra presenti nella prenotazione. Annullamento Interrotto." while
    // the reservation has charges other than room and board, the tourist tax and charges
    // without an extra; otherwise every charge is removed with its reversal.
    void annullaAssegna_Camere(int codicePrenotazione = -1);

    void roomChange(int oldRoomNumber, int newRoomNumber, int idCliente);
    // -1 without a room-control system.
    int roomSatus(int roomNumber);
    void duplicateKey(int roomNumber, int idCliente);

private:
    struct Prenotazione;
    Prenotazione posiziona(int codice);
    TBuildingAutomationManager* automazione() const;
    void log(const char* testo, const Prenotazione& p);
    // After the commit: the module's reservation table, when it shows rows and is not being
    // edited, reads them again and stands on the reservation.
    void aggiornaModulo(const Prenotazione& p);

    TdmHotel& m_dm;
    TImpostazioniCheckIn m_imp;
    TBuildingAutomationManager* m_automazione;
};

} // namespace variz
