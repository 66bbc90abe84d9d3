#pragma once
// TOperazionePOSDiretta: runs the terminal operations on the caller's thread without a
// window (varizctl, unattended runs). The SMaC card question goes through the prompt
// service.
#include "hotel/payments/terminals/ioperazionepos.h"
#include "hotel/payments/terminals/tingenicoeth.h"

namespace variz {

// One operation on a configured client (the windows' worker runs it too).
std::unique_ptr<TIngenicoEthResult> EseguiOperazionePOS(TIngenicoEth& client, TTipoOperazione op, Currency importo,
                                                        int stan);

class TOperazionePOSDiretta : public IOperazionePOS
{
public:
    std::unique_ptr<TIngenicoEthResult> Esegui(const TImpostazioniPOS& imp, TTipoOperazione op, Currency importo,
                                               int stan) override;
    std::unique_ptr<TIngenicoEthSMACTransactionResult> EseguiSMaC(const TImpostazioniPOS& imp, Currency importo) override;

    // The waits of the link (tests shorten them).
    TTempiIngenicoEth tempi;
};

} // namespace variz
