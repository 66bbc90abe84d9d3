#include "hotel/fiscal/register/registerreplychecks.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "hotel/fiscal/register/rccorecustomregivox.h"
#include "hotel/fiscal/register/rccoreepsonfp.h"

namespace variz {

QString ErroreCollegamentoECR(const QString& detail)
{
    QString text = QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa");
    if (!detail.isNull())
        text += QStringLiteral(": ") + detail;
    return text;
}

void RaiseErroreCollegamentoECR(const QString& detail)
{
    throw Exception(ErroreCollegamentoECR(detail));
}

void ControllaErroreHost(const TRCCoreRegivox& link)
{
    if (!link.FLastFailure.isEmpty())
        RaiseErroreCollegamentoECR(link.FLastFailure);
    if (link.FLastErrorCode == 0)
        return;
    QString text = link.BuildLastErrorMessage();
    if (link.ClassName() == QLatin1String("TRCCoreMicrelecRegivox"))
        text = QStringLiteral("Impossibile completare l'operazione sul registratore di cassa:\r\n\r\n") + text;
    throw Exception(text);
}

void ControllaErroreCustomHost(TRCCoreCustomRegivox& link, const QString& ecrIp, int ecrPort)
{
    if (!link.FLastFailure.isEmpty())
        RaiseErroreCollegamentoECR(link.FLastFailure);
    if (link.FLastErrorCode == 0)
        return;
    if (link.FLastErrorCode != 16)
        throw Exception(link.BuildLastErrorMessage());
    const QString text = link.BuildLastErrorMessage();
    // The link keeps its queue after a send: it holds the batch the register may have
    // printed in part, which must not go out again.
    link.ClearCommandQueue();
    if (!link.SendClearQueueRequest())
        ControllaErroreHost(link);
    link.QueueCommand(QStringLiteral("3013"));
    bool sent = false;
    try {
        sent = link.SendCommandQueue();
    } catch (...) {
        link.ClearCommandQueue();
        throw;
    }
    link.ClearCommandQueue();
    if (!sent || !link.SendQueueToECR(ecrIp, ecrPort))
        ControllaErroreHost(link);
    Messaggio(text);
}

int CodiceErroreCustom(const QByteArray& reply)
{
    if (reply.size() != 12 || reply[0] != '\x02' || reply.mid(4, 3) != "ERR" || reply[11] != '\x03')
        return 0;
    bool ok = false;
    const int code = reply.mid(7, 2).toInt(&ok);
    return ok ? code : 0;
}

void ControllaRispostaCustom(const TRCCoreFrameRC& link)
{
    const int code = CodiceErroreCustom(link.FLastReply);
    if (code > 0)
        throw Exception(QStringLiteral("Si è verificato un errore durante l'invio dei dati al registratore di cassa (Errore %1)").arg(code));
}

int CodiceErroreEpsonFP(const QByteArray& reply)
{
    if (reply.isEmpty())
        return -1;
    if (reply.size() != 14 || reply[0] != '\x02' || reply[3] != 'E' || reply.mid(4, 3) != "ERR" || reply[13] != '\x03')
        return 0;
    bool ok = false;
    const int code = reply.mid(9, 2).toInt(&ok);
    return ok ? code : 0;
}

namespace {

struct EpsonStatus
{
    QString text;      // empty: the command is done
    bool offLine = false;
    bool reset = false;   // the printer is reset, then the command is sent again
};

EpsonStatus classifyEpson(int code)
{
    switch (code) {
    case -1: return {QStringLiteral("Stampante off-line (Stampante spenta)!"), true};
    case 3: return {QStringLiteral("Stampante off-line (coperchio aperto o carta esaurita)!"), true};
    case 7: case 29:
        return {QStringLiteral("Errore hardware della stampante (codice %1)!").arg(code), false};
    case 17:
        return {QStringLiteral("Inviati dati errati alla stampante (codice errore %1)!\r\nVerrà inviato il comando di reset "
                               "stampante. Premere Ok per proseguire.").arg(code),
                true, true};
    case 8: case 11: case 12: case 15: case 18: case 22: case 26:
        return {QStringLiteral("Inviati comandi errati alla stampante (codice errore %1)!").arg(code), false};
    case 9: case 10: case 13: case 16: case 19: case 20: case 21: case 23: case 24: case 25: case 27: case 30:
        return {QStringLiteral("Inviati dati errati alla stampante (codice errore %1)!").arg(code), false};
    case 14: return {QStringLiteral("Stampante non immatricolata!"), false};
    default: return {};
    }
}

} // namespace

void InviaComandoEpsonFP(TRCCoreEpsonFP& link, int flag, int command, const QByteArray& data,
                         TEpsonFPForm form)
{
    const bool stampa = form == TEpsonFPForm::Stampa;
    const QString resolve = stampa
        ? QStringLiteral("\r\nRisolvere il problema e premere Ok per proseguire con la stampa.")
        : QStringLiteral("\r\nRisolvere il problema e premere Ok per proseguire.");
    const QString resolveOrCancel = stampa
        ? QStringLiteral("\r\nRisolvere il problema e premere Ok per proseguire con la stampa, oppure selezionare Annulla per annullarla.")
        : QStringLiteral("\r\nRisolvere il problema e premere Ok per proseguire con l'avvio dell'applicazione, oppure selezionare Annulla per annullarla.");
    const QString firstError = stampa ? QStringLiteral("\r\nImpossibile effettuare la stampa.")
                                      : QStringLiteral("\r\nImpossibile avviare l'applicazione.");
    const QString laterError = stampa ? QStringLiteral("\r\nImpossibile effettuare la stampa.")
                                      : QStringLiteral("\r\nImpossibile proseguire con l'avvio dell'applicazione.");
    const QByteArray body = TRCCoreEpsonFP::Pdu(flag, command, data);
    bool wasOffLine = false;
    for (;;) {
        try {
            link.SendCommand(body, 3, true);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception&) {
            // No answer in time: the printer is as good as off (the answer stays empty).
            link.FLastReply.clear();
        }
        const EpsonStatus status = classifyEpson(CodiceErroreEpsonFP(link.FLastReply));
        if (status.text.isEmpty())
            return;
        if (status.reset) {
            // Data the printer could not take: after the user's OK the printer is reset
            // (its own answer checked the same way) and the command goes again.
            if (Prompts().messageDlg(status.text, MsgDlgType::Warning, mbOK | mbCancel) != mrOk)
                throw Exception(status.text + firstError);
            InviaComandoEpsonFP(link, 1, 88, "01", form);
            continue;
        }
        if (status.offLine) {
            wasOffLine = true;
            // The loop has no end of its own: the user (or the unattended policy, which
            // answers Annulla) decides whether to send again.
            if (Prompts().messageDlg(status.text + resolveOrCancel, MsgDlgType::Warning, mbOK | mbCancel) != mrOk)
                throw Exception(status.text + firstError);
            continue;
        }
        if (wasOffLine) {
            Prompts().messageDlg(status.text + resolve, MsgDlgType::Information, mbOK);
            throw Exception(status.text + laterError);
        }
        throw Exception(status.text + firstError);
    }
}

} // namespace variz
