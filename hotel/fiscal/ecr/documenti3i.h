#pragma once
// The documents of the registers reached through the register host program with the 3I
// command set (3I, protocol 14; DTR, protocol 21, with its own invoice-number suffix and
// heading fields): the pre-bill and the invoice text as non-fiscal text lines between "j"
// and "J", the fiscal invoice with the register's fiscal commands.
#include "hotel/fiscal/ecr/datifatturaecr.h"
#include "hotel/fiscal/ecr/impostazioniecr.h"
#include <QStringList>

namespace variz {

class TFattura1;

struct TDialettoDocumenti3I
{
    QString suffissoNumero = QStringLiteral("19F");     // after the invoice number
    QString prefissoCampo;                               // "@" on DTR
    int campi[4] = {192, 193, 194, 195};                 // the heading field codes
    int campoCodFisc = 196;
};

TDialettoDocumenti3I DialettoDocumentiDtr();

// The text documents of the same family on RCH I-Swing through the host (protocol 15):
// no leading "a", the series suffix after "/", the pre-bill without notes, rounding and
// change but filled to 25 lines, the invoice text ended by five empty lines.
struct TDialettoTesti3I
{
    bool comandoA = true;
    QChar separatoreSerie = u'-';
    bool proformaCompleta = true;   // notes, rounding, cash and change
    bool riempiProforma = false;    // to 25 lines
    bool riempiFattura = true;      // to 25 lines; else five empty lines
    bool cortesiaChiusa = false;    // the courtesy notice closed by an empty line (Xon-Xoff)
};

TDialettoTesti3I DialettoTestiISwing();

// The item lines of these text documents (the Xon-Xoff ones too): quantity, article and
// amount right-aligned in 32 characters, "SCONTO" for a discount; lines of 0 left out.
void RigheVociTesto3I(QStringList& comandi, const TFattura1& fattura, const TImpostazioniECR& imp);
// A label and its amount right-aligned in 32 characters ("T0TALE ... 12,50").
QString RigaImportoTesto3I(const QString& etichetta, Currency importo, const TImpostazioniECR& imp);

QStringList ComandiProforma3I(const TFattura1& fattura, const TImpostazioniECR& imp, const TDialettoTesti3I& dialetto = {});
QStringList ComandiFattura3I(DatiFatturaECR& dati, const TImpostazioniECR& imp, const TDialettoTesti3I& dialetto = {});
// Writes quantity 1 and price = amount into lines without them.
QStringList ComandiFatturaFiscale3I(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp,
                                    const TDialettoDocumenti3I& dialetto = {});

} // namespace variz
