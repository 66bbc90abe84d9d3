#pragma once
// The Wincor Nixdorf register through its driver program (protocol 16): the receipt as
// comma-separated commands (articles sold by code), handed to InviaComandiFileEseguibile.
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class TFattura1;

// Every number with two decimals and a point, no digit grouping (1234.50).
QString NumeroWincor(Currency valore);
QStringList ComandiScontrinoWincor(const TFattura1& f, const TImpostazioniECR& imp);
void RegistraRendererWincor(TTabellaStampaECR& tabella);

} // namespace variz
