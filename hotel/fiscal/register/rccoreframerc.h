#pragma once
// TRCCoreFrameRC: the framed serial protocol shared by the Custom and Epson FP printers.
// A command goes out as STX, a two-digit frame counter, the link's marker character, the
// body, a two-digit checksum (sum of the bytes of counter, marker and body, modulo 100) and
// ETX; the register acknowledges with ACK and may answer with a frame of its own, which the
// link acknowledges in turn. The wait for that answer is bounded by FReplyTimeout.
#include "hotel/fiscal/register/rccoreserialrc.h"
#include <cstdint>

namespace variz {

class TRCCoreFrameRC : public TRCCoreSerialRC
{
public:
    static constexpr char STX = 2;
    static constexpr char ETX = 3;
    static constexpr char ACK = 6;
    static constexpr int AckWaitSteps = 20;   // of StepMs each, per send
    static constexpr int StepMs = 50;
    static constexpr int DefaultReplyTimeoutMs = 30000;

    TRCCoreFrameRC(const QString& port, int baud, int dataBits, int parity, int stopBits,
                   int flowControl);

    // Sends the body, again while no ACK comes (retries + 1 sends in all), then, when
    // acknowledged and asked, waits for the answer frame (FLastReply). True when
    // acknowledged; an answer that does not come in time raises.
    bool SendCommand(const QByteArray& body, int retries, bool waitForReply);
    // The whole frame for a body with the current counter.
    QByteArray BuildFrame(const QByteArray& body) const;
    // The command body of both printers: the first number, the command in at least three
    // digits (sign first), the data.
    static QByteArray Pdu(int first, int command, const QByteArray& data);

    int FReplyTimeout = DefaultReplyTimeoutMs;  // ms; -1 default, -2 the longest wait
    uint8_t FCnt = 0;
    bool FWaitForAck = false;
    bool FWaitForReply = false;
    QByteArray FBuffer;
    QByteArray FLastReply;    // the last answer frame, STX to ETX included

protected:
    virtual char FrameMarker() const = 0;
    // Whether FLastReply is emptied before each command.
    virtual bool ClearReplyBeforeSend() const { return false; }
    void ReceiveBytes(const QByteArray& data) override;
};

} // namespace variz
