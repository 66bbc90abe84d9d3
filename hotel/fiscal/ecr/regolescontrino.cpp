#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/datiecr.h"

namespace variz {

void SommaScontoAPagare(TFattura1& doc, const TImpostazioniECR& s)
{
    if (!s.ModoRT())
        return;
    if (doc.accontoMultiuso > Currency() && s.cardPrepagateGestioneFiscale == 1)
        doc.scontoAPagare = doc.accontoMultiuso;
    if (doc.caparraMultiuso > Currency() && s.caparraGestioneFiscale == 1)
        doc.scontoAPagare += doc.caparraMultiuso;
    if (doc.imp_coupon > Currency() && (doc.couponECRType == 3 || doc.couponECRType == 4))
        doc.scontoAPagare += doc.imp_coupon;
}

bool RistampaAutoECR(const TFattura1& doc, const TImpostazioniECR& s, IDatiECR& dati)
{
    if (!s.ristampaAuto)
        return false;
    switch (s.ristampaAutoTipo) {
    case 0:
        return true;
    case 1:
        return doc.cod_ccr != 0 && dati.NaturaPagamento(doc.cod_ccr).value_or(0) == 2;
    case 2:
        return doc.nonpagato != Currency();
    default:
        return false;
    }
}

bool TavoloStampabile(const QString& tavolo)
{
    return !tavolo.isEmpty() && !tavolo.contains(QStringLiteral("imm"), Qt::CaseInsensitive);
}

} // namespace variz
