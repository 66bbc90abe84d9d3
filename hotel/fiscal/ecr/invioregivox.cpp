#include "hotel/fiscal/ecr/invioregivox.h"
#include "hotel/fiscal/register/rccoreregivox.h"
#include "hotel/fiscal/register/registerreplychecks.h"

namespace variz {

std::pair<QString, int> DestinazioneECR(const TEthECRInfo& info)
{
    if (info.ecrId >= 2 && !info.ecrIP.isEmpty())
        return {info.ecrIP, info.ecrPort};
    return {QString(), 0};
}

QByteArray RispostaECR(const QByteArray& rispostaHost)
{
    const qsizetype chiusa = rispostaHost.indexOf(']');
    return rispostaHost.startsWith('[') && chiusa > 0 ? rispostaHost.mid(chiusa + 1) : rispostaHost;
}

void ConnettiHostECR(TRCCoreRegivox& link)
{
    try {
        link.Connect();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw EStampaNonEseguita(e.message());
    }
}

void InoltraHostECR(TRCCoreRegivox& link, const QStringList& comandi, const TEthECRInfo& destinazione)
{
    link.ClearCommandQueue();
    for (const QString& s : comandi)
        link.QueueCommand(s);
    if (!link.SendCommandQueue()) {
        const QString errore = link.LastErrorMessage();
        try {
            link.SendClearQueueRequest();
        } catch (const Exception&) {
            // The refusal is what the user must see.
        }
        throw EStampaNonEseguita(errore);
    }
    const auto [ip, porta] = DestinazioneECR(destinazione);
    link.SendQueueToECR(ip, porta);
    ControllaErroreHost(link);
}

} // namespace variz
