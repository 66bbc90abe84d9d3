#pragma once
// The send step of the renderers that reach their register through the register host
// program: one link per document, the batch sent once and forwarded to the document's
// register (another register of the list when the document chose one with an address).
//
// A failure before the forwarding (no connection, the host refusing the batch) leaves
// nothing printed: EStampaNonEseguita, after asking the host to drop what it queued so
// that the next forwarding cannot print it. A failure after it leaves the outcome unknown.
#include "common/core/errors.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/impostazioniecr.h"
#include "hotel/fiscal/register/ethecrinfo.h"
#include <QStringList>
#include <utility>

namespace variz {

class TRCCoreRegivox;

// Address and port of the register the document chose; "" and 0 for the host's own.
std::pair<QString, int> DestinazioneECR(const TEthECRInfo& info);

// The register's own answer in a host reply: what follows the host's "[code]".
QByteArray RispostaECR(const QByteArray& rispostaHost);

// Connects the link (a failure: EStampaNonEseguita).
void ConnettiHostECR(TRCCoreRegivox& link);

// Sends comandi as one batch and forwards it; raises the link's text for a code other
// than 0 after the forwarding.
void InoltraHostECR(TRCCoreRegivox& link, const QStringList& comandi, const TEthECRInfo& destinazione);

// Sends a receipt batch on a new link of protocol Link to the host of the settings;
// nothing for an empty batch (a document without amounts).
template <typename Link>
void InviaHostECR(const TImpostazioniECR& imp, const QStringList& comandi, const TEthECRInfo& destinazione)
{
    if (comandi.isEmpty())
        return;
    Link link(imp.hostIp, imp.hostPort, -1, imp.hostTimeoutMs);
    ConnettiHostECR(link);
    InoltraHostECR(link, comandi, destinazione);
    link.Disconnect();
}

} // namespace variz
