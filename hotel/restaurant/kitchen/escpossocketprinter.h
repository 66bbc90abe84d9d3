#pragma once
// TESCPOSSocketPrinter: one ESC/POS printer on a raw TCP connection (the printer's network
// port). It connects on first use, with a bounded connect time, and stays connected until it
// is destroyed. Configuration and connection failures raise ESCPOSException; write errors on
// an open connection raise a plain Exception, which the print manager wraps.
#include "hotel/restaurant/kitchen/escposexception.h"
#include "hotel/restaurant/kitchen/escposprotocol.h"

namespace variz {

class TESCPOSSocketPrinter
{
public:
    TESCPOSSocketPrinter(const QString& remoteHost, int remotePort, const QString& printerDesc,
                         int connectionTimeoutMs, int commandTimeoutMs);
    ~TESCPOSSocketPrinter();
    TESCPOSSocketPrinter(const TESCPOSSocketPrinter&) = delete;
    TESCPOSSocketPrinter& operator=(const TESCPOSSocketPrinter&) = delete;

    bool Connected() const { return FSocket >= 0; }
    const TESCPOSError& LastError() const { return FLastError; }
    const QString& Description() const { return FDescription; }
    const QString& IPAddress() const { return FIPAddress; }
    int Port() const { return FPort; }

    // Writes the bytes (connecting first when needed); with waitForResponse, what arrived
    // within the command time-out, else an empty reply.
    QByteArray SendCommand(const QByteArray& bytes, bool waitForResponse);
    QByteArray SendCommand(const TESCPOSCommand& command, bool waitForResponse);

    bool CheckStatus(uint8_t checkType);
    void InitDocument();
    void PrintLine(const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                   TESCPOSStringJustification justification, bool reverse);
    void PaperCut();
    void PaperFeed(int feedCount);

    void QueueLine(const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                   TESCPOSStringJustification justification, bool reverse);
    void QueuePaperCut();
    void QueuePaperFeed(int feedCount);
    void ClearQueue() { FCommandQueue.Commands.clear(); }
    const TESCPOSCommandQueue& CommandQueue() const { return FCommandQueue; }
    // Status, the queue as one document, status again; false (queue kept) when a check fails.
    bool SendQueue();

private:
    void Connect();
    void Disconnect();

    int FSocket = -1;
    int FConnectionTimeout;
    int FCommandTimeout;
    TESCPOSError FLastError;
    QString FIPAddress;
    int FPort;
    QString FDescription;
    TESCPOSCommandQueue FCommandQueue;
};

} // namespace variz
