#pragma once
// The Italiana Macchi register (protocol 10, over TRCCoreItalianaMacchi): the receipt,
// the pre-bill and the invoice text. Each builder returns the coded commands as texts, the
// command letter first ("R01PIZZA ..."); the send step opens the register with its raw
// frame, resets the frame counter and sends each command, stopping at the first answer
// that is not an ACK (a handled logical error first cancels the receipt with "N", or
// closes the non-fiscal document).
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QStringList>

namespace variz {

class TFattura1;
class TRCCoreItalianaMacchi;

QStringList ComandiScontrinoItalianaMacchi(const TFattura1& fattura, const TImpostazioniECR& imp);
QStringList ComandiProformaItalianaMacchi(const TFattura1& fattura, const TImpostazioniECR& imp);
QStringList ComandiFatturaItalianaMacchi(DatiFatturaECR& dati, const TImpostazioniECR& imp);

enum class TDocumentoMacchi { Scontrino, NonFiscale };
// On a connected link.
void InviaComandiItalianaMacchi(TRCCoreItalianaMacchi& link, const QStringList& comandi, TDocumentoMacchi tipo);

void RegistraRendererItalianaMacchi(TTabellaStampaECR& tabella);

} // namespace variz
