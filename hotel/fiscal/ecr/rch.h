#pragma once
// The RCH register through its driver program (protocol 0): the receipt as RCH records,
// handed to InviaComandiRCH; on an RT register the receipt's references read back (the
// "<</?7" query and the driver's "ECRData.out") and the automatic reprint.
#include "hotel/fiscal/ecr/stampaecr.h"
#include "common/core/datetime.h"

namespace variz {

class IDatiECR;
class TFattura1;

// The receipt's records; changes the document as the register books it (deposit and
// advance amounts kept aside, the discount to pay).
QStringList ComandiScontrinoRCH(TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati);

// Sends the records; on an RT register (unless told to ignore them) reads the receipt
// number and the closure number into the document and reprints when the settings ask.
// Every failure after the receipt printed raises too: the receipt exists, nothing is resent.
void InviaScontrinoRCH(TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati, const QStringList& comandi);

// A text inside an RCH text field "(...)": parentheses removed, control characters blanks.
QString CampoRCH(const QString& testo);

// The pre-bill, the invoice text (non-fiscal documents) and the fiscal invoice. The
// invoices give a line without a price quantity 1 and its amount as price, in the document.
QStringList ComandiProformaRCH(const TFattura1& f, const TImpostazioniECR& imp);
QStringList ComandiFatturaRCH(DatiFatturaECR& dati, const TImpostazioniECR& imp);
QStringList ComandiFatturaFiscaleRCH(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp);

// The closure number of "ECRData.out": its second line (its first when it has one line)
// without the first character, plus one. Raises when there is none or it is not a number.
int ChiusuraECRDataRCH(const QStringList& righe);
// The reprint of receipt numero printed on the day given.
QString RistampaRCH(TDateTime giorno, int numero);

void RegistraRendererRCH(TTabellaStampaECR& tabella);

} // namespace variz
