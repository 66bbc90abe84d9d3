#pragma once
// Rules that the register receipts share.
#include "hotel/fiscal/ecr/impostazioniecr.h"

namespace variz {

class TFattura1;

// RT mode: the deposit and advance amounts kept aside while the lines were sent, and the
// coupon of kinds 3 and 4, become the document's amount paid by discount (scontoAPagare).
void SommaScontoAPagare(TFattura1& doc, const TImpostazioniECR& s);

// A table name that prints ("imm..." tables are immediate bills and print none).
bool TavoloStampabile(const QString& tavolo);

} // namespace variz
