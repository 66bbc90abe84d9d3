#include "hotel/fiscal/register/rccoreframerc.h"
#include <chrono>

namespace variz {

TRCCoreFrameRC::TRCCoreFrameRC(const QString& port, int baud, int dataBits, int parity,
                               int stopBits, int flowControl)
    : TRCCoreSerialRC(port, baud, dataBits, parity, stopBits, flowControl, 0)
{
}

QByteArray TRCCoreFrameRC::BuildFrame(const QByteArray& body) const
{
    QByteArray checked = QByteArray::number(FCnt).rightJustified(2, '0');
    checked.append(FrameMarker());
    checked.append(body);
    unsigned sum = 0;
    for (char c : checked)
        sum += uint8_t(c);
    QByteArray frame;
    frame.append(STX);
    frame.append(checked);
    frame.append(QByteArray::number(sum % 100).rightJustified(2, '0'));
    frame.append(ETX);
    return frame;
}

bool TRCCoreFrameRC::SendCommand(const QByteArray& body, int retries, bool waitForReply)
{
    Operation op(*this);
    if (!Connected())
        Connect();
    if (ClearReplyBeforeSend())
        FLastReply.clear();
    const QByteArray frame = BuildFrame(body);
    FWaitForAck = true;
    FWaitForReply = waitForReply;
    bool acked = false;
    const int sends = retries < 0 ? 1 : retries + 1;
    for (int attempt = 0; attempt < sends && !acked; ++attempt) {
        WriteBytes(frame);
        for (int step = 0; step < AckWaitSteps; ++step) {
            PollInput(StepMs);
            if (!FWaitForAck) {
                acked = true;
                break;
            }
        }
    }
    if (!acked)
        return false;
    FCnt = uint8_t((FCnt + 1) % 100);
    if (waitForReply) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(
                                                 EffectiveTimeout(FReplyTimeout, DefaultReplyTimeoutMs));
        while (FWaitForReply) {
            if (Clock::now() >= deadline) {
                FWaitForReply = false;
                Fail(QStringLiteral("Nessuna risposta dal registratore di cassa (attesa massima %1 secondi).")
                         .arg((EffectiveTimeout(FReplyTimeout, DefaultReplyTimeoutMs) + 999) / 1000));
            }
            PollInput(StepMs);
        }
    }
    return true;
}

void TRCCoreFrameRC::ReceiveBytes(const QByteArray& data)
{
    FBuffer.append(data);
    qsizetype i = 0;
    while (i < FBuffer.size()) {
        const char c = FBuffer.at(i);
        if (c == STX && i > 0) {
            NotifyReceived(FBuffer.left(i));
            FBuffer.remove(0, i);
            i = 1;
            continue;
        }
        if (c == ETX) {
            FLastReply = FBuffer.left(i + 1);
            FBuffer.remove(0, i + 1);
            NotifyReceived(FLastReply);
            WriteBytes(QByteArray(1, ACK));
            if (!FWaitForAck)
                FWaitForReply = false;
            i = 0;
            continue;
        }
        if (c == ACK) {
            NotifyReceived(FBuffer.left(i + 1));
            FBuffer.remove(0, i + 1);
            FWaitForAck = false;
            i = 0;
            continue;
        }
        ++i;
    }
}

QByteArray TRCCoreFrameRC::Pdu(int first, int command, const QByteArray& data)
{
    QByteArray number = QByteArray::number(command < 0 ? -command : command).rightJustified(3, '0');
    if (command < 0)
        number.prepend('-');
    return QByteArray::number(first) + number + data;
}

} // namespace variz
