#pragma once
// The Wincor Nixdorf register through its driver program (protocol 16): the receipt as
// comma-separated commands (articles sold by code), handed to InviaComandiFileEseguibile.
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class TFattura1;

// Every number with two decimals and a point, no digit grouping (1234.50).
QString NumeroWincor(Currency valore);
// A field of a comma-separated command: a comma becomes a point, a control character a blank.
QString CampoWincor(const QString& testo);
QStringList ComandiScontrinoWincor(const TFattura1& f, const TImpostazioniECR& imp);
// The pre-bill and one copy of the invoice text (non-fiscal documents); amounts are written
// as NumeroWincor writes them, a comma being the driver's field separator. The invoice text
// gives a line without a price quantity 1 and its amount as price, in the document.
QStringList ComandiProformaWincor(const TFattura1& f, const TImpostazioniECR& imp);
QStringList ComandiFatturaWincor(DatiFatturaECR& dati, const TImpostazioniECR& imp);

void RegistraRendererWincor(TTabellaStampaECR& tabella);

} // namespace variz
