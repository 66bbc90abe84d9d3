#pragma once
// The Olivetti registers driven through the maker's ELA control (protocols 3 and 7): the
// receipt in the standard dialect and in the "E_" management dialect, as tag commands
// handed to InviaComandiELA, and the DirectIO commands of a QR picture. The control itself
// exists only on Windows (see inviacomandiela.h): here the commands are built and tested.
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class IDatiECR;
class TFattura1;

// A text placed inside a tag: '<', '>' and control characters become blanks.
QString TestoELA(const QString& testo);
// Every command as the register receives it: upper-case plain ASCII.
QString ComandoELA(const QString& comando);

// The receipt in the dialect the settings choose (elaGestionale).
QStringList ComandiScontrinoELA(const TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati);
// The customer (and operator) display rows of the total: protocol 3 two rows, the others one
// "TOT" row with a decimal point, the total right-aligned in larghezza (7 receipts, 6 documents).
QStringList DisplayTotaleELA(Currency totale, const TImpostazioniECR& imp, int larghezza = 7);

// A QR picture (hexadecimal text, width and height in pixels) as DirectIO commands: "#150"
// with the sizes, then the text in pieces of 200, each headed by its length.
QStringList DirectIOQRCodeELA(const QString& esadecimale, int larghezza, int altezza);

// The pre-bill (its ordering QR picture goes through DirectIOProformaELA), one copy of the
// invoice text, and the fiscal invoice in the dialect the settings choose. The fiscal
// invoice gives a line of quantity 0 quantity 1, in the document.
QStringList ComandiProformaELA(const TFattura1& f, const TImpostazioniECR& imp);
QStringList DirectIOProformaELA(const TFattura1& f, const TImpostazioniECR& imp);
QStringList ComandiFatturaELA(DatiFatturaECR& dati, const TImpostazioniECR& imp);
QStringList ComandiFatturaFiscaleELA(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp);

void RegistraRendererELA(TTabellaStampaECR& tabella);

} // namespace variz
