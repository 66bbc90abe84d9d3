#pragma once
// The 3I register through the register host program (protocol 14): the receipt, and the
// pre-bill, invoice text and fiscal invoice of documenti3i.h.
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class TFattura1;

QStringList ComandiScontrino3INet(TFattura1& fattura, const TImpostazioniECR& imp, const QString& nazione);
void RegistraRenderer3I(TTabellaStampaECR& tabella);

} // namespace variz
