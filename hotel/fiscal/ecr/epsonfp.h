#pragma once
// The Epson FP fiscal printer on a serial line (protocol 9, over TRCCoreEpsonFP). Every
// builder returns the command bodies as texts: the flag digit, the command in three digits
// and the data ("1080..."); the send steps frame them one at a time.
//
// The receipt is checked command by command with InviaComandoEpsonFP (off-line printers
// asked about, other errors raised), then in RT mode the receipt and closure numbers are
// read back into the document and the receipt may be reprinted. The documents (pre-bill,
// invoice text, fiscal invoice) are not checked answer by answer, but a command the
// printer never acknowledges stops them with the connection error.
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QStringList>

namespace variz {

class IDatiECR;
class TFattura1;
class TRCCoreEpsonFP;

// Writes into the document's lines what the printer is sent (quantity 1 for 0, the amount
// as price for a price of 0, a negative quantity of a line of 0 made positive).
QStringList ComandiScontrinoEpsonFP(TFattura1& fattura, const TImpostazioniECR& imp, IDatiECR& dati);
// Sends the receipt on a connected link; in RT mode (unless the references are ignored)
// reads fiscalReceiptNumber and ZReportNumber into the document and reprints as the
// settings say.
void InviaScontrinoEpsonFP(TRCCoreEpsonFP& link, TFattura1& fattura, const TImpostazioniECR& imp, IDatiECR& dati,
                           const QStringList& comandi);

QStringList ComandiProformaEpsonFP(const TFattura1& fattura, const TImpostazioniECR& imp);
QStringList ComandiFatturaEpsonFP(DatiFatturaECR& dati, const TImpostazioniECR& imp);
QStringList ComandiFatturaFiscaleEpsonFP(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp);
// A document's commands on a connected link, each acknowledged or the connection error.
void InviaDocumentoEpsonFP(TRCCoreEpsonFP& link, const QStringList& comandi);

void RegistraRendererEpsonFP(TTabellaStampaECR& tabella);

} // namespace variz
