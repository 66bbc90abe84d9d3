#pragma once
// The Ditron register through its driver program (protocol 1): the receipt as Ditron key
// commands handed to InviaComandiFileScambio; on an RT register the receipt's references
// read back from the driver's "Ultimo_Sco.txt".
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class TFattura1;

// A text between apostrophes: an apostrophe, a control character or a line break becomes a
// blank, an accented letter its plain letter ("Caffè" -> "Caffe").
QString TestoDitron(const QString& testo);

QStringList ComandiScontrinoDitron(TFattura1& f, const TImpostazioniECR& imp);
// Sends the commands; on an RT register (unless told to ignore them) reads the references.
void InviaScontrinoDitron(TFattura1& f, const TImpostazioniECR& imp, const QStringList& comandi);
// Reads closure and receipt number from the first line of the references file into the
// document; false (the user is told) when the closure number is not a number.
bool RiferimentiDitron(TFattura1& f, const QStringList& righe);

// The pre-bill, the invoice text (one copy) and the fiscal invoice; each is sent after the
// reset exchange ("CLEAR", "CHIAVE REG", "INP TERM=37"). The fiscal invoice gives a line
// without quantity and price quantity 1 and its amount as price, in the document.
QStringList ComandiProformaDitron(const TFattura1& f, const TImpostazioniECR& imp);
QStringList ComandiFatturaDitron(DatiFatturaECR& dati, const TImpostazioniECR& imp);
QStringList ComandiFatturaFiscaleDitron(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp);

void RegistraRendererDitron(TTabellaStampaECR& tabella);

} // namespace variz
