#include "hotel/fiscal/register/rccoreregivox.h"
#include "common/core/codepage.h"
#include "hotel/settings/params/postazione.h"

namespace variz {

TRCCoreRegivox::TRCCoreRegivox(const QString& host, int port, int connectionTimeout,
                               int commandTimeout)
    : TRCCoreEthernetRC(host, port, connectionTimeout, commandTimeout)
{
}

QString TRCCoreRegivox::HostFromSettings(const TPostazione& postazione)
{
    return postazione.GetStringParam(QStringLiteral("7Ext_Rc_HostIP"), QStringLiteral("127.0.0.1"));
}

int TRCCoreRegivox::PortFromSettings(const TPostazione& postazione)
{
    return postazione.GetIntParam(QStringLiteral("7Ext_Rc_HostPort"), DefaultHostPort);
}

void TRCCoreRegivox::QueueCommand(const QString& line)
{
    FCommandQueue.append(EncodeCodePage(line, CodePage::Windows1252));
}

void TRCCoreRegivox::QueueCommandBytes(const QByteArray& line)
{
    FCommandQueue.append(line);
}

bool TRCCoreRegivox::SendCommandQueue()
{
    Operation op(*this);
    FLastReply.clear();
    FLastErrorCode = 0;
    FLastFailure.clear();
    if (FCommandQueue.isEmpty()) {
        FLastFailure = QStringLiteral("Nessun comando da inviare al registratore di cassa.");
        return false;
    }
    QByteArray message;
    for (const QByteArray& line : FCommandQueue) {
        if (line.isEmpty())
            continue;
        if (!message.isEmpty())
            message.append(UnitSeparator);
        message.append(line);
    }
    message.append(EndOfText);

    WriteData(message);
    FLastReply = ReadReply();
    if (FLastReply.isEmpty()) {
        FLastFailure = QStringLiteral("Nessuna risposta dal registratore di cassa (attesa massima %1 secondi).")
                           .arg((EffectiveTimeout(FCommandTimeout, DefaultCommandTimeoutMs) + 999) / 1000);
        return false;
    }
    return ParseReply();
}

bool TRCCoreRegivox::ParseReply()
{
    // "[" then a decimal code (blanks and a sign allowed) then "]"; anything else is not
    // an answer of the host program and must not pass for success.
    const int close = FLastReply.indexOf(']');
    bool valid = FLastReply.startsWith('[') && close > 1;
    int code = 0;
    if (valid) {
        const QByteArray number = FLastReply.mid(1, close - 1).trimmed();
        code = number.toInt(&valid, 10);
    }
    if (!valid) {
        QString shown = DecodeCodePage(FLastReply.left(80), CodePage::Windows1252);
        FLastFailure = QStringLiteral("Risposta non valida dal registratore di cassa: %1").arg(shown);
        return false;
    }
    FLastErrorCode = code;
    return code == 0;
}

bool TRCCoreRegivox::SendSingle(const QByteArray& line)
{
    Operation op(*this);
    ClearCommandQueue();
    FCommandQueue.append(line);
    bool ok = false;
    try {
        ok = SendCommandQueue();
    } catch (...) {
        ClearCommandQueue();
        throw;
    }
    ClearCommandQueue();
    return ok;
}

bool TRCCoreRegivox::SendQueueToECR(const QString& ecrIp, int ecrPort)
{
    QByteArray line("__SENDTOECR");
    line.append(UnitSeparator);
    line.append(EncodeCodePage(ecrIp, CodePage::Windows1252));
    line.append(UnitSeparator);
    line.append(QByteArray::number(ecrPort));
    return SendSingle(line);
}

bool TRCCoreRegivox::SendClearQueueRequest()
{
    return SendSingle(QByteArrayLiteral("__CLEARQUEUE"));
}

bool TRCCoreRegivox::SendKillRequest()
{
    return SendSingle(QByteArrayLiteral("__KILL"));
}

QString TRCCoreRegivox::LastErrorMessage() const
{
    return FLastFailure.isEmpty() ? BuildLastErrorMessage() : FLastFailure;
}

QString TRCCoreRegivox::BuildLastErrorMessage() const
{
    return QStringLiteral("Errore del registratore di cassa. (Errore %1)").arg(FLastErrorCode);
}

TRCSendResult TRCCoreRegivox::Send(const QStringList& lines)
{
    Operation op(*this);
    ClearCommandQueue();
    for (const QString& line : lines)
        QueueCommand(line);
    TRCSendResult result;
    try {
        result.ok = SendCommandQueue();
    } catch (...) {
        ClearCommandQueue();
        throw;
    }
    ClearCommandQueue();
    result.errorCode = FLastErrorCode;
    result.reply = FLastReply;
    if (!result.ok)
        result.message = LastErrorMessage();
    return result;
}

} // namespace variz
