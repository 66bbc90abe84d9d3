#pragma once
// TRCCoreMicrelec: the link to the Micrelec driver program through exchange files. The
// queue is written to the input file (one command a line, CR LF, Windows-1252); the driver
// takes the file away, prints, and may leave its XML answer in the output file.
//
// Every wait is bounded (an input time-out of 0 or less waits at most
// TRCCore::LongestWaitMs) and cancellable. The input file appears whole (written aside
// and renamed), and a lock file next to it keeps two programs from sending at once.
#include "hotel/fiscal/register/rccorecommandqueuerc.h"
#include "hotel/fiscal/register/rclinelink.h"
#include <QString>

namespace variz {

class TRCCoreMicrelec : public TRCCoreCommandQueueRC, public TRCLineLink
{
public:
    static constexpr int PollMs = 100;

    // Raises "Configurazione del registratore di cassa incompleta o errata!" when a path is
    // empty or names no file.
    TRCCoreMicrelec(const QString& inputFile, const QString& outputFile, int timeoutInput,
                    int timeoutOutput);

    QString ClassName() const override { return QStringLiteral("TRCCoreMicrelec"); }
    void Connect() override {}
    void Disconnect() override {}
    bool Connected() const override { return true; }

    // Sends the queue (nothing for an empty one) and empties it in every case. Raises
    // "Errore durante la comunicazione col registratore di cassa: %s" for every failure,
    // EAbort when cancelled. No answer within the output time-out is no error
    // (FReplyReceived stays false).
    void SendCommandQueue();

    TRCSendResult Send(const QStringList& lines) override;

    QString FInputFile;
    QString FOutputFile;
    int FTimeoutInput;
    int FTimeoutOutput;
    QString FLastReply;
    bool FReplyReceived = false;

protected:
    QString RegisterKey() const override;

private:
    void Exchange();
    bool WaitWhileExists(const QString& path, int timeoutMs) const;
    void CheckReply(const QByteArray& bytes);

    bool m_refused = false;   // the last failure was the register's own answer
};

} // namespace variz
