#include "hotel/fiscal/register/rccoremicrelec.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <chrono>
#include <optional>

namespace variz {

namespace {

using Clock = std::chrono::steady_clock;

class RefusedError : public Exception
{
public:
    using Exception::Exception;
};

bool validFilePath(const QString& path)
{
    return !path.trimmed().isEmpty() && !QFileInfo(path).fileName().isEmpty() && !path.contains(QChar(0));
}

} // namespace

TRCCoreMicrelec::TRCCoreMicrelec(const QString& inputFile, const QString& outputFile,
                                 int timeoutInput, int timeoutOutput)
    : FInputFile(inputFile), FOutputFile(outputFile), FTimeoutInput(timeoutInput),
      FTimeoutOutput(timeoutOutput)
{
    if (!validFilePath(inputFile) || !validFilePath(outputFile))
        Fail(QStringLiteral("Configurazione del registratore di cassa incompleta o errata!"));
}

QString TRCCoreMicrelec::RegisterKey() const
{
    return QStringLiteral("files:%1").arg(QFileInfo(FInputFile).absoluteFilePath());
}

bool TRCCoreMicrelec::WaitWhileExists(const QString& path, int timeoutMs) const
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (QFileInfo::exists(path)) {
        if (Clock::now() >= deadline)
            return false;
        Pause(PollMs);
    }
    return true;
}

void TRCCoreMicrelec::SendCommandQueue()
{
    m_refused = false;
    FReplyReceived = false;
    FLastReply.clear();
    if (FCommandQueue.isEmpty())
        return;
    std::optional<Operation> op;
    try {
        op.emplace(*this);
    } catch (...) {
        ClearCommandQueue();
        throw;
    }
    try {
        Exchange();
    } catch (const EAbort&) {
        ClearCommandQueue();
        throw;
    } catch (const RefusedError& e) {
        ClearCommandQueue();
        m_refused = true;
        Fail(QStringLiteral("Errore durante la comunicazione col registratore di cassa: %1").arg(e.message()));
    } catch (const Exception& e) {
        ClearCommandQueue();
        Fail(QStringLiteral("Errore durante la comunicazione col registratore di cassa: %1").arg(e.message()));
    }
    ClearCommandQueue();
}

void TRCCoreMicrelec::Exchange()
{
    const int inputWait = FTimeoutInput > 0 ? FTimeoutInput : LongestWaitMs;
    const int outputWait = FTimeoutOutput > 0 ? std::min(FTimeoutOutput, LongestWaitMs) : 0;

    // Another program of ours may be sending to the same driver.
    QLockFile lock(FInputFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    const auto lockDeadline = Clock::now() + std::chrono::milliseconds(FBusyTimeout);
    while (!lock.tryLock(0)) {
        if (Clock::now() >= lockDeadline)
            throw Exception(QStringLiteral("il registratore di cassa è impegnato in un'altra operazione; riprovare."));
        Pause(PollMs);
    }

    QFile::remove(FOutputFile);
    if (!WaitWhileExists(FInputFile, inputWait))
        throw Exception(QStringLiteral("driver non in funzione o bloccato."));

    QByteArray content;
    for (const QByteArray& line : FCommandQueue) {
        content.append(line);
        content.append("\r\n");
    }
    NotifySent(content);
    QSaveFile file(FInputFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Exception(QStringLiteral("impossibile scrivere il file di input del driver (%1).").arg(file.errorString()));

    if (!WaitWhileExists(FInputFile, inputWait)) {
        QFile::remove(FInputFile);
        throw Exception(QStringLiteral("driver non in funzione o bloccato."));
    }

    const auto replyStart = Clock::now();
    const auto replyDeadline = replyStart + std::chrono::milliseconds(outputWait);
    while (!QFileInfo::exists(FOutputFile)) {
        if (Clock::now() >= replyDeadline)
            return;
        Pause(PollMs);
    }
    QByteArray reply;
    for (;;) {
        QFile out(FOutputFile);
        if (out.open(QIODevice::ReadOnly)) {
            reply = out.readAll();
            break;
        }
        if (Clock::now() >= replyDeadline)
            throw Exception(QStringLiteral("impossibile accedere al file di output del driver."));
        Pause(PollMs);
    }
    FReplyReceived = true;
    NotifyReceived(reply);
    if (reply.isEmpty())
        return;
    FLastReply = DecodeCodePage(reply, CodePage::Windows1252);
    CheckReply(reply);
}

void TRCCoreMicrelec::CheckReply(const QByteArray& bytes)
{
    const QString nonConforme = QStringLiteral("Ricevuta risposta non conforme dal registratore di cassa!");
    if (!FLastReply.startsWith(QStringLiteral("<?xml"), Qt::CaseInsensitive))
        throw Exception(nonConforme);

    QXmlStreamReader xml(bytes);
    bool hasEsito = false;
    QString esito;
    QString message;
    int depthInEccezione = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (depthInEccezione > 0) {
                ++depthInEccezione;
                if (name == u"NUMERO_RIGA_ECCEZIONE") {
                    message += QStringLiteral("[%1] ").arg(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                    --depthInEccezione;
                } else if (name == u"DESC_ERRORE_ECCEZIONE") {
                    message += xml.readElementText(QXmlStreamReader::IncludeChildElements) + QStringLiteral("\r\n");
                    --depthInEccezione;
                }
            } else if (name == u"ECCEZIONE") {
                depthInEccezione = 1;
            } else if (name == u"ESITO" && !hasEsito) {
                hasEsito = true;
                esito = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            }
        } else if (xml.isEndElement() && depthInEccezione > 0) {
            --depthInEccezione;
        }
    }
    // An answer that cannot be read, or says nothing of the outcome, is not a success.
    if (xml.hasError() || !hasEsito)
        throw Exception(nonConforme);
    if (esito.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0)
        return;
    if (message.isEmpty())
        message = QStringLiteral("esito \"%1\" senza descrizione dell'errore.").arg(esito);
    throw RefusedError(QStringLiteral("\r\n") + message);
}

TRCSendResult TRCCoreMicrelec::Send(const QStringList& lines)
{
    ClearCommandQueue();
    for (const QString& line : lines)
        QueueCommand(line);
    TRCSendResult result;
    try {
        SendCommandQueue();
        result.ok = true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        if (!m_refused)
            throw;
        result.message = e.message();
    }
    result.reply = EncodeCodePage(FLastReply, CodePage::Windows1252);
    return result;
}

} // namespace variz
