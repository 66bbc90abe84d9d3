#include "hotel/payments/terminals/toperazioneposdiretta.h"
#include "common/core/prompt.h"
#include "hotel/payments/terminals/impostazionipos.h"

namespace variz {

std::unique_ptr<TIngenicoEthResult> EseguiOperazionePOS(TIngenicoEth& client, TTipoOperazione op, Currency importo,
                                                        int stan)
{
    switch (op) {
    case toPagamento: return client.Payment(importo, ictAuto);
    case toAnnullamento: return client.Void(stan);
    case toChiusura: return client.Closure();
    case toNonSpecificata: break;
    }
    auto r = std::make_unique<TIngenicoEthPaymentVoidResult>();
    r->ErrorMessage = QStringLiteral("Operazione POS non specificata");
    return r;
}

std::unique_ptr<TIngenicoEthResult> TOperazionePOSDiretta::Esegui(const TImpostazioniPOS& imp, TTipoOperazione op,
                                                                  Currency importo, int stan)
{
    TIngenicoEth client;
    imp.Applica(client);
    client.Tempi = tempi;
    return EseguiOperazionePOS(client, op, importo, stan);
}

std::unique_ptr<TIngenicoEthSMACTransactionResult> TOperazionePOSDiretta::EseguiSMaC(const TImpostazioniPOS& imp,
                                                                                    Currency importo)
{
    const bool conCard = Prompts().messageDlg(QStringLiteral("Il cliente presenta la card SMaC?"),
                                              MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
    TIngenicoEth client;
    imp.Applica(client);
    client.Tempi = tempi;
    return client.SMACTransaction(importo, conCard ? QStringLiteral("F1") : QStringLiteral("F0"));
}

} // namespace variz
