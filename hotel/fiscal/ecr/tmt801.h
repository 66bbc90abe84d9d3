#pragma once
// The Epson TM-T801FV fiscal printer (protocol 17, over TRCCoreEpsonTMT801FV): the
// receipt and the fiscal invoice, each a pure builder of command bodies (numeric
// parameters, "$" identifier, texts ended by CR) and a send step that sends each once and
// checks what the printer answers.
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QStringList>

namespace variz {

class IDatiECR;
class TFattura1;
class TRCCoreEpsonTMT801FV;

QStringList ComandiScontrinoTMT801FV(const TFattura1& fattura, const TImpostazioniECR& imp, IDatiECR& dati);
// The document's discounts are taken off the sold lines of their own VAT rate (then off
// any line), so that the printed lines and total are the document's.
QStringList ComandiFatturaFiscaleTMT801FV(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp, IDatiECR& tabelle);
// On a connected link.
void InviaComandiTMT801FV(TRCCoreEpsonTMT801FV& link, const QStringList& comandi);

void RegistraRendererTMT801FV(TTabellaStampaECR& tabella);

} // namespace variz
