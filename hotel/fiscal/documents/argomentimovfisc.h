#pragma once
// TArgomentiMovFisc: what the caller tells AggiornaMovFisc beyond the document object
// itself. The defaults are the neutral values most callers pass.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <cstdint>

namespace variz {

struct TArgomentiMovFisc
{
    bool confermato = true;
    int num_cam = 0;                 // room, 0 none
    int codClienteAgenzia = 0;       // the customer or agency the document is written to
    int cameriere = 0;               // waiter id, 0 none
    int idSede = 0;                  // branch office, 0 none
    QString moreContab;              // text appended to the accounting export record
    TDateTime dalle = 0, alle = 0;   // 0: now
    bool docOrlevo = false;          // a document of the point of sale
    int64_t codTessera = 0;
    QString promoCode;
    QString digitalTicketUrl;
    QString tipoPag;
    int ksqOrderId = 0;
    bool externalRiderId = false;
    int orderSource = 0;
    bool reso = false;               // a return
    QString documentTypeExternalAlias;
    int warehouseCauseId = 0;
    Currency goodsTotal;
    int64_t idPrzTLR = 0;
    bool contabilizzaScontrini = true;
    int idScontrino = 0;             // the register receipt this invoice bills
    QString channelDescription;
    QString deliverectPhoneAccessCode;
    QString channelOrderDisplayId;
    QString channelOrderId;
    QString deliverectOrderId;
    int deliverectOrderStatus = -1;
    int ecrAggiuntivo = 0;
};

} // namespace variz
