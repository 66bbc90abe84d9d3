#pragma once
// TRCCoreRegivox: the link to the cash-register host program over TCP. Commands are queued
// locally (as Windows-1252 bytes) and sent as one message: the lines joined by the unit
// separator (31) and ended by ETX (3). The host answers "[<code>]..." with 0 for success.
//
// A reply that is not of that form, or no reply within the bound, is a failure with its own
// text (LastErrorMessage): whatever a fiscal device sends must not pass for a success.
#include "hotel/fiscal/register/rccoreethernetrc.h"
#include "hotel/fiscal/register/rclinelink.h"
#include <QByteArray>
#include <QList>

namespace variz {

class TPostazione;

class TRCCoreRegivox : public TRCCoreEthernetRC, public TRCLineLink
{
public:
    static constexpr char UnitSeparator = 31;
    static constexpr char EndOfText = 3;
    static constexpr int DefaultHostPort = 21928;

    TRCCoreRegivox(const QString& host, int port, int connectionTimeout, int commandTimeout);
    // Host and port of the workstation settings "7Ext_Rc_HostIP" (default "127.0.0.1") and
    // "7Ext_Rc_HostPort" (default 21928); connect time-out -1, reply time-out -2.
    static QString HostFromSettings(const TPostazione& postazione);
    static int PortFromSettings(const TPostazione& postazione);

    QString ClassName() const override { return QStringLiteral("TRCCoreRegivox"); }

    // Appends one line, reduced to Windows-1252 (characters it lacks become "?").
    void QueueCommand(const QString& line);
    void QueueCommandBytes(const QByteArray& line);
    void ClearCommandQueue() { FCommandQueue.clear(); }
    int CommandCount() const { return int(FCommandQueue.size()); }

    // Sends the queue (left as it was) and judges the reply: true when it is "[0]...".
    // False with nothing sent when the queue is empty.
    bool SendCommandQueue();
    // Asks the host to pass what it has queued to the register at ip:port (its own register
    // with an empty address and port 0).
    bool SendQueueToECR(const QString& ecrIp, int ecrPort);
    // The host drops its queue.
    bool SendClearQueueRequest();
    // The host program ends.
    bool SendKillRequest();

    // The text of the last failure: the link's own text for a missing or malformed reply,
    // otherwise the protocol's text for FLastErrorCode.
    QString LastErrorMessage() const;
    virtual QString BuildLastErrorMessage() const;

    TRCSendResult Send(const QStringList& lines) override;

    QList<QByteArray> FCommandQueue;
    QByteArray FLastReply;
    int FLastErrorCode = 0;
    QString FLastFailure;   // empty unless the reply was missing or malformed

private:
    bool SendSingle(const QByteArray& line);
    bool ParseReply();
};

} // namespace variz
