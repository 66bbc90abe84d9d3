#pragma once
// The Custom register renderers, each a pure builder and a send step: the receipt on the
// serial register (protocols 4 and 12) and through the register host program (13: state
// request, cancellation of a receipt left open, one batch forwarded to the chosen register,
// the closure and receipt numbers read back into the document), and the pre-bill, the
// invoice text and the fiscal invoice on both.
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QStringList>

namespace variz {

class TFattura1;
class TRCCoreCustomRegivox;
class TRCCoreFrameRC;

// The receipt batch, from the lottery code to "3013". Writes into the document what the
// receipt print writes (quantity 1 and price = amount on lines without them).
QStringList ComandiScontrinoCustomNet(TFattura1& fattura, const TImpostazioniECR& imp);
// "7007%-20.20s%20.20s": a printed label and its amount text.
QString RigaValoreCustomNet(const QString& etichetta, const QString& valore);

// The send step of the receipt: link is connected by the caller. In RT mode it reads the
// closure and receipt numbers back and, as the settings say (RistampaAutoECR), has the
// default register print the receipt again.
void InviaScontrinoCustomNet(TRCCoreCustomRegivox& link, TFattura1& fattura, const TImpostazioniECR& imp, IDatiECR& dati,
                             const QStringList& comandi);

// The receipt on the serial register (protocols 4 and 12) from "70081" to "3013"; the send
// step opens it with "30161" and the state request "1011" (cancelling a receipt left open).
// The other and pending payments carry the description of their payment type (dati).
QStringList ComandiScontrinoCustom(const TFattura1& fattura, const TImpostazioniECR& imp, IDatiECR& dati);
void InviaScontrinoCustomSeriale(TRCCoreFrameRC& link, const QStringList& comandi);

// The documents as Custom command bodies ("4001" "1", "40031<len><text>" ...), on the
// serial register (protocols 4 and 12) or through the host (13), which differ in a few
// lines. The fiscal invoice writes nothing into the document.
enum class TViaCustom { Seriale, Host };
QStringList ComandiProformaCustom(const TFattura1& fattura, const TImpostazioniECR& imp, TViaCustom via);
QStringList ComandiFatturaCustom(DatiFatturaECR& dati, const TImpostazioniECR& imp, TViaCustom via);
QStringList ComandiFatturaFiscaleCustom(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp, TViaCustom via);

// The serial send of a document: one framed command at a time, each answer checked (the
// first unless checkFirst is off); an error answer stops the document.
void InviaComandiCustomSeriale(TRCCoreFrameRC& link, const QStringList& comandi, bool checkFirst);

// Registers the Custom renderers: the receipt through the host, the documents on both.
void RegistraRendererCustom(TTabellaStampaECR& tabella);

} // namespace variz
