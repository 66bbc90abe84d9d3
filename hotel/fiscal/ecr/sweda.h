#pragma once
// The receipts of the registers that take "KX" key commands on a serial line: Sweda
// Micropos (protocol 2, lines ended by CR LF) and RS40 (protocol 6, CR). Each is a pure
// builder (the document is not changed) and a send step through TSwedaMicropos, which waits
// for the register's EOT after every command.
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QStringList>

namespace variz {

class TFattura1;

QStringList ComandiScontrinoSweda(const TFattura1& fattura, const TImpostazioniECR& imp);
QStringList ComandiScontrinoRS40(const TFattura1& fattura, const TImpostazioniECR& imp);

// Registers both receipts.
void RegistraRendererSweda(TTabellaStampaECR& tabella);

} // namespace variz
