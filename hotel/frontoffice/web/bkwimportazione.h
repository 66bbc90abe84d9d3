#pragma once
// The two sides of a booking import: where the pending bookings come from (the web booking
// database, or the exchange file of the channel manager) and who picks the ones to import
// (the channel manager's window, or the unattended choice below).
#include "hotel/frontoffice/web/bkwprenotaz.h"
#include <vector>

namespace variz {

class IBkwSorgente
{
public:
    virtual ~IBkwSorgente() = default;
    // The pending bookings; failures raise.
    virtual std::vector<TBkwPrenotaz> Carica() = 0;
};

class IBkwSelezione
{
public:
    virtual ~IBkwSelezione() = default;
    // Ticks the bookings to import and sets codcli/replace; false: import nothing.
    virtual bool Scegli(std::vector<TBkwPrenotaz>& prenotazioni) = 0;
};

// Unattended runs: every pending booking, each as a new client (no known client's data is
// ever replaced without someone deciding it).
class TBkwSelezioneAutomatica : public IBkwSelezione
{
public:
    bool Scegli(std::vector<TBkwPrenotaz>& prenotazioni) override
    {
        for (TBkwPrenotaz& p : prenotazioni) {
            p.scelta = true;
            p.replace = false;
        }
        return true;
    }
};

} // namespace variz
