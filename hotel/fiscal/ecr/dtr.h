#pragma once
// The DTR register through the register host program (protocol 21): the receipt, and the
// register's last receipt and closure numbers read back with the status request "2X"; the
// pre-bill, invoice text and fiscal invoice as on 3I (documenti3i.h, DTR dialect).
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class TFattura1;

QStringList ComandiScontrinoDtrNet(TFattura1& fattura, const TImpostazioniECR& imp, const QString& nazione);
// The receipt number (4 characters at 38) and the closure number (at 43, minus 1) of a
// status reply; positions move by 2 when the reply repeats "2X". Unreadable: 0.
void NumeriStatoDtr(const QByteArray& risposta, int& numeroScontrino, int& numeroChiusura);
void RegistraRendererDtr(TTabellaStampaECR& tabella);

} // namespace variz
