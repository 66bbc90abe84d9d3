#include "hotel/payments/terminals/ui/toperazioneposfinestra.h"
#include "hotel/payments/terminals/ui/tformposingenicotrans.h"
#include "hotel/payments/terminals/ui/tformsmactransaction.h"

namespace variz {

std::unique_ptr<TIngenicoEthResult> TOperazionePOSFinestra::Esegui(const TImpostazioniPOS& imp, TTipoOperazione op,
                                                                   Currency importo, int stan)
{
    TformPOSIngenicoTrans w(m_parent);
    w.Imposta(imp);
    w.Tempi = tempi;
    switch (op) {
    case toPagamento: w.EseguiTransazione(importo); break;
    case toAnnullamento: w.StornaTransazione(importo, stan); break;
    case toChiusura: w.EseguiChiusura(); break;
    case toNonSpecificata: w.exec(); break;
    }
    std::unique_ptr<TIngenicoEthResult> r = w.TakePOSResult();
    if (!r) {
        r = std::make_unique<TIngenicoEthPaymentVoidResult>();
        r->ErrorMessage = w.ReturnPOSData();
    }
    return r;
}

std::unique_ptr<TIngenicoEthSMACTransactionResult> TOperazionePOSFinestra::EseguiSMaC(const TImpostazioniPOS& imp,
                                                                                     Currency importo)
{
    TformSMACTransaction w(m_parent);
    w.Imposta(imp);
    w.Tempi = tempi;
    w.SetAmount(importo);
    w.exec();
    std::unique_ptr<TIngenicoEthSMACTransactionResult> r = w.TakeSMACResult();
    if (!r) {
        r = std::make_unique<TIngenicoEthSMACTransactionResult>();
        r->ErrorMessage = QStringLiteral("Operazione annullata!");
    }
    return r;
}

} // namespace variz
