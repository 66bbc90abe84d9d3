#pragma once
// Rules that the register receipts share.
#include "hotel/fiscal/ecr/impostazioniecr.h"

namespace variz {

class IDatiECR;
class TFattura1;

// RT mode: the deposit and advance amounts kept aside while the lines were sent, and the
// coupon of kinds 3 and 4, become the document's amount paid by discount (scontoAPagare).
void SommaScontoAPagare(TFattura1& doc, const TImpostazioniECR& s);

// Whether a printed receipt is printed again ("7Ext_Rc_RistampaAuto" with its kind
// "7Ext_Rc_RistampaAutoTipo"): 0 every receipt; 1 one paid by a card whose payment type has
// nature 2; 2 one left unpaid; any other kind none.
bool RistampaAutoECR(const TFattura1& doc, const TImpostazioniECR& s, IDatiECR& dati);

// A table name that prints ("imm..." tables are immediate bills and print none).
bool TavoloStampabile(const QString& tavolo);

} // namespace variz
