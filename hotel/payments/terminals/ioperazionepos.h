#pragma once
// IOperazionePOS: runs one card-terminal operation for the card-payment routines. The
// windows run it while showing the amount (TformPOSIngenicoTrans, TformSMACTransaction);
// unattended callers run the client directly (TOperazionePOSDiretta).
#include "common/core/currency.h"
#include "hotel/payments/terminals/tingenicoethresult.h"
#include <memory>

namespace variz {

struct TImpostazioniPOS;

// The operations of the terminal transaction window, in the system's order.
enum TTipoOperazione : int { toPagamento = 0, toAnnullamento = 1, toChiusura = 2, toNonSpecificata = 3 };

class IOperazionePOS
{
public:
    virtual ~IOperazionePOS() = default;
    // Payment of importo, void of the transaction stan (importo shown), or day closure.
    // Never null; a failure is a result that is not Successful, with its ErrorMessage.
    virtual std::unique_ptr<TIngenicoEthResult> Esegui(const TImpostazioniPOS& imp, TTipoOperazione op,
                                                       Currency importo, int stan) = 0;
    // A SMaC loyalty transaction of importo; the cashier tells whether the customer
    // presents the card.
    virtual std::unique_ptr<TIngenicoEthSMACTransactionResult> EseguiSMaC(const TImpostazioniPOS& imp,
                                                                          Currency importo) = 0;
};

} // namespace variz
