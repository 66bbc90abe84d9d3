#pragma once
// TBkwSorgenteWeb: the pending bookings of the hotel in the web booking database (PRENWEB and
// its rooms, rates, per-guest rates and supplements), read in the exchange's transaction.
#include "hotel/frontoffice/web/bkwimportazione.h"

namespace variz {

class TdmWeb;

class TBkwSorgenteWeb : public IBkwSorgente
{
public:
    explicit TBkwSorgenteWeb(TdmWeb& web) : m_web(web) {}
    std::vector<TBkwPrenotaz> Carica() override;

private:
    TdmWeb& m_web;
};

} // namespace variz
