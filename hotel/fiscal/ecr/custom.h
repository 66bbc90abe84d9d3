#pragma once
// The Custom register renderers: the receipt through the register host program (protocol
// 13) as one batch of Custom commands, built by a pure builder and sent by its own step
// (state request, cancellation of a receipt left open, the batch forwarded to the chosen
// register, then the closure and receipt numbers read back into the document).
#include "hotel/fiscal/ecr/stampaecr.h"
#include <QStringList>

namespace variz {

class TFattura1;
class TRCCoreCustomRegivox;

// The receipt batch, from the lottery code to "3013". Writes into the document what the
// receipt print writes (quantity 1 and price = amount on lines without them).
QStringList ComandiScontrinoCustomNet(TFattura1& fattura, const TImpostazioniECR& imp);
// "7007%-20.20s%20.20s": a printed label and its amount text.
QString RigaValoreCustomNet(const QString& etichetta, const QString& valore);

// The send step of the receipt: link is connected by the caller.
void InviaScontrinoCustomNet(TRCCoreCustomRegivox& link, TFattura1& fattura, const TImpostazioniECR& imp,
                             const QStringList& comandi);

// Registers the Custom host renderers.
void RegistraRendererCustom(TTabellaStampaECR& tabella);

} // namespace variz
