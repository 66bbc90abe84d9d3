#pragma once
// TOperazionePOSFinestra: the card-payment routines' terminal operations run in the
// terminal windows (the back office and the point of sale install it).
#include "hotel/payments/terminals/ioperazionepos.h"
#include "hotel/payments/terminals/tingenicoeth.h"

class QWidget;

namespace variz {

class TOperazionePOSFinestra : public IOperazionePOS
{
public:
    explicit TOperazionePOSFinestra(QWidget* parent = nullptr) : m_parent(parent) {}
    std::unique_ptr<TIngenicoEthResult> Esegui(const TImpostazioniPOS& imp, TTipoOperazione op, Currency importo,
                                               int stan) override;
    std::unique_ptr<TIngenicoEthSMACTransactionResult> EseguiSMaC(const TImpostazioniPOS& imp, Currency importo) override;

    TTempiIngenicoEth tempi;

private:
    QWidget* m_parent;
};

} // namespace variz
