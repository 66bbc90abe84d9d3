#pragma once
// TTotaliAgenzia: three money totals of an agency for the agencies window and the
// statistics - invoiced this calendar year, still to invoice, invoiced and not yet paid. Open
// amounts are read from the open items (SOSPESI); agencies keep no running balance of their
// own. A code below 1 gives 0 without a query.
#include "common/core/currency.h"

namespace variz {

class TdmHotel;

class TTotaliAgenzia
{
public:
    explicit TTotaliAgenzia(TdmHotel& dm);

    // Invoices, and receipts and register receipts fully paid, dated this calendar year.
    Currency getFatturatoAgenzia(int codiceAgenzia);
    // Folio charges the agency pays, plus the open amounts of its suspended receipts.
    Currency getDaFatturareAgenzia(int codiceAgenzia);
    // Open amounts of its invoices.
    Currency getSospesoAgenzia(int codiceAgenzia);

private:
    TdmHotel& m_dm;
};

} // namespace variz
