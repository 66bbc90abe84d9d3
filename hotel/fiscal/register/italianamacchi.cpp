#include "hotel/fiscal/register/italianamacchi.h"
#include "common/core/errors.h"
#include <QString>

namespace variz {

void ControllaRispostaItalianaMacchi(IItalianaMacchiLink& link, int code, bool recoveryN, bool recoveryP)
{
    const QString head = QStringLiteral("Errore durante la comunicazione col registratore di cassa!\r\n");
    switch (code) {
    case 0:
        return;
    case 1:
        throw Exception(head + QStringLiteral("(NACK = errore fisico)"));
    case 2:
        throw Exception(head + QStringLiteral("(CR = registratore non pronto a ricevere comandi)"));
    case 3:
        try {
            if (recoveryN)
                link.SendCommand('N', QByteArray(), 0);
            else if (recoveryP)
                link.SendCommand('p', "03" + QByteArray(24, ' ') + "0", ItalianaMacchiRecoveryResends);
        } catch (const EAbort&) {
            throw;
        } catch (...) {
        }
        throw Exception(head + QStringLiteral("(LF+ACK = errore logico gestito sul registratore)"));
    case 4:
        throw Exception(head + QStringLiteral("(LF = errore logico non gestito sul registratore)"));
    case 5:
        throw Exception(head + QStringLiteral("(Nessuna risposta ricevuta)"));
    default:
        return;
    }
}

void InviaComandoItalianaMacchi(IItalianaMacchiLink& link, char command, const QByteArray& data,
                                bool recoveryN, bool recoveryP)
{
    ControllaRispostaItalianaMacchi(link, link.SendCommand(command, data, 0), recoveryN, recoveryP);
}

void InviaTestoItalianaMacchi(IItalianaMacchiLink& link, const QByteArray& frame, bool recoveryN, bool recoveryP)
{
    ControllaRispostaItalianaMacchi(link, link.SendFrame(frame, 0), recoveryN, recoveryP);
}

} // namespace variz
