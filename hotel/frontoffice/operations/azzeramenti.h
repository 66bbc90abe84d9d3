#pragma once
// TAzzeramentiArchivi: the hotel's archive resets that the company maintenance runs -
// reservations and what hangs on them, guest registrations, fiscal documents with their
// payments and daily totals - either completely (anno 0) or up to 31 December of a year.
// They work in the maintenance's transaction and never commit it, so a failing step leaves
// every archive as it was once the maintenance rolls back. Registered at start-up as the
// maintenance's THotelArchiveResets.
#include "hotel/frontoffice/operations/manutenzione.h"
#include "hotel/settings/company/hotelarchiveresets.h"

namespace variz {

class TAzzeramentiArchivi : public THotelArchiveResets
{
public:
    // The reservations are removed as the maintenance removes one (history settings, user);
    // a reset never keeps a reservation as a finished stay.
    explicit TAzzeramentiArchivi(TImpostazioniManutenzione impostazioni = {});

    void azzera_prenotazioni(Transaction& company, int anno) override;
    void azzera_schedine(Transaction& company, int anno) override;
    void azzera_contab(Transaction& company, int anno) override;

private:
    TImpostazioniManutenzione m_imp;
};

} // namespace variz
