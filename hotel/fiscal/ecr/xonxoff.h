#pragma once
// The Xon-Xoff register (protocol 5, a serial line without answers, sent through
// TSarema): the receipt in the five command variants of "7Ext_Rc_TipoXonXoff" as a pure
// builder and its send step, and the documents: the pre-bill and the invoice text as
// printed lines between "j" and "J", the fiscal invoice in the opening, number and heading
// commands of each variant. Quoted commands carry a text between double quotes and a
// suffix ("@" a printed line, "...R" a sale); numeric commands carry amounts in cents.
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QStringList>

namespace variz {

class TFattura1;

// The variant of the settings; a value that is not a whole number raises before anything
// is built.
int VarianteXonXoff(const TImpostazioniECR& imp);

// The receipt commands. In RT mode writes caparraMultiuso, accontoMultiuso and
// scontoAPagare into the document. Empty when no line has an amount (nothing is sent).
QStringList ComandiScontrinoXonXoff(TFattura1& fattura, const TImpostazioniECR& imp);

QStringList ComandiProformaXonXoff(const TFattura1& fattura, const TImpostazioniECR& imp);
QStringList ComandiFatturaXonXoff(DatiFatturaECR& dati, const TImpostazioniECR& imp);
// Refuses a variant outside 1 to 5. A line without quantity and price is given quantity 1
// and its amount as price, in the document too; a line with a quantity and no price is
// sent as one unit at its amount, so that no amount is lost or multiplied. In variant 3 a
// line without quantity is given quantity 1.
QStringList ComandiFatturaFiscaleXonXoff(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp);

void RegistraRendererXonXoff(TTabellaStampaECR& tabella);

} // namespace variz
