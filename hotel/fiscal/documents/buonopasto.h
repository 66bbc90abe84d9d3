#pragma once
// TBuonoPasto: one kind of meal voucher handed over with a document and how many of it.
#include "common/core/currency.h"
#include <QString>

namespace variz {

struct TBuonoPasto
{
    int id = 0;           // BUONI.ID
    int id_ditta = 0;     // the company the vouchers belong to
    QString descr;
    int quant = 0;        // number of vouchers
    Currency valore;      // face value of one voucher
    bool qodeUp = false;  // paid through the QR ordering service
};

} // namespace variz
