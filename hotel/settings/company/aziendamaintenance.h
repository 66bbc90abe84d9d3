#pragma once
// TAziendaMaintenance: the company's maintenance operations run by the reset windows of the
// back office: yearly, accounting, guest-registration, daily and card-movement resets, the
// purge of customers and of service orders, and the request that ends the cash-register host.
//
// Every reset follows one order: the questions are asked first; then the numbering and
// series locks are taken (each committed on its own, so other workstations see them); then
// the work runs in one transaction on the company database and one on the configuration
// database, committed in that order only when all of it succeeded; the locks are released
// in every case. A failure before the commits leaves both databases as they were.
#include "common/core/datetime.h"
#include <QString>

namespace variz {

class TAzienda;
class ProgressReporter;

class TAziendaMaintenance
{
public:
    explicit TAziendaMaintenance(TAzienda& azienda) : m_azienda(azienda) {}

    // Reservations, guest forms and accounts of the year (0: all) through the hotel data
    // module, every number series from 1 and the hotel counters back to their start. False,
    // after the message "Funzione temporaneamente non disponibile in quanto altri utenti
    // stanno utilizzando i valori richiesti.", when other users hold number series: then
    // nothing is changed.
    bool Azzera_Annuale(ProgressReporter* pb, int anno);
    // Accounts of the year through the hotel data module, every series and the delivery-note
    // counter from 1.
    void Azzera_Contab(ProgressReporter* pb, int anno);
    // Guest forms of the year and their four counters.
    void Azzera_Schedine(ProgressReporter* pb, int anno);
    // The restaurant's daily reset. False when a module's question was refused (nothing
    // changed).
    bool Azzera_Giornaliero();
    // Closes one year's movements of the credit and prepaid cards into one balance line per
    // card, dated now. The year must be earlier than the current one ("L'anno impostato deve
    // essere inferiore all'anno corrente!"). Running it again for the same year adds nothing.
    void Azzera_MovimentiCard(ProgressReporter* pb, int anno);
    // Deletes the customers that match a criterion and are not in use; returns how many.
    // A customer named by any fiscal document or by an open item is never deleted.
    int Elimina_Clienti(ProgressReporter* pb, const QString& codcorr, TDateTime datareg,
                        bool senzacitta, bool senzaindir, bool privacy);
    // Deletes the service orders of a state (below 0: all); returns how many.
    int Elimina_ODS(int nStato);
    // Asks the cash-register host program to quit.
    void KillRegivox();

private:
    TAzienda& m_azienda;
};

} // namespace variz
