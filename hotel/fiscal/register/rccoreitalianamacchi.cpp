#include "hotel/fiscal/register/rccoreitalianamacchi.h"
#include <chrono>

namespace variz {

TRCCoreItalianaMacchi::TRCCoreItalianaMacchi(int nakTimeoutMs, const QString& port, int baud, int dataBits, int parity,
                                             int stopBits, int flowControl)
    : TRCCoreSerialRC(port, baud, dataBits, parity, stopBits, flowControl), FNakTimeout(nakTimeoutMs)
{
}

QByteArray TRCCoreItalianaMacchi::BuildFrame(char command, const QByteArray& data) const
{
    QByteArray f;
    f += STX;
    f += QByteArray::number(FFreeCount % 1000).rightJustified(3, '0');
    f += command;
    f += data;
    uint8_t x = 0;
    for (char c : f)
        x ^= uint8_t(c);
    f += QByteArray::number(x, 16).toUpper().rightJustified(2, '0');
    f += ETX;
    return f;
}

int TRCCoreItalianaMacchi::SendCommand(char command, const QByteArray& data, int resends)
{
    return SendFrame(BuildFrame(command, data), resends);
}

char TRCCoreItalianaMacchi::WaitByte(int ms, qsizetype from)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (FBuffer.size() <= from) {
        if (Clock::now() >= deadline)
            return 0;
        PollInput(StepMs);
    }
    return FBuffer[from];
}

int TRCCoreItalianaMacchi::SendFrame(const QByteArray& frame, int resends)
{
    if (!Connected())
        Connect();
    Operation op(*this);
    const int attempts = resends < 0 ? UnboundedResends + 1 : resends + 1;
    for (int i = 0; i < attempts; ++i) {
        FBuffer.clear();
        WriteBytes(frame);
        switch (WaitByte(FReplyWaitMs)) {
        case ACK:
            ++FFreeCount;
            return 0;
        case NAK:
            return 1;
        case CR:
            return 2;
        case LF:
            return WaitByte(FNakTimeout, 1) == ACK ? 3 : 4;
        default:
            break;   // silence: send again while attempts remain
        }
    }
    return 5;
}

void TRCCoreItalianaMacchi::ReceiveBytes(const QByteArray& data)
{
    NotifyReceived(data);
    for (char c : data)
        if (c == ACK || c == LF || c == CR || c == NAK)
            FBuffer += c;
}

QByteArray TRCCoreItalianaMacchi::ClearString(const QString& text)
{
    static const struct
    {
        char16_t from, to;
        char as;
    } ranges[] = {
        {0x20AC, 0x20AC, 'E'}, {0x0160, 0x0160, 'S'}, {0x017D, 0x017D, 'Z'}, {0x0161, 0x0161, 's'},
        {0x017E, 0x017E, 'z'}, {0x00A3, 0x00A3, 'L'}, {0x00A9, 0x00A9, 'c'}, {0x00B4, 0x00B4, '\''},
        {0x00C0, 0x00C4, 'A'}, {0x00C6, 0x00C6, 'E'}, {0x00C7, 0x00C7, 'C'}, {0x00C8, 0x00CB, 'E'},
        {0x00CC, 0x00CF, 'I'}, {0x00D1, 0x00D1, 'N'}, {0x00D2, 0x00D6, 'O'}, {0x00D9, 0x00DC, 'U'},
        {0x00DD, 0x00DD, 'Y'}, {0x00DF, 0x00DF, 'B'}, {0x00E0, 0x00E4, 'a'}, {0x00E6, 0x00E6, 'e'},
        {0x00E7, 0x00E7, 'c'}, {0x00E8, 0x00EB, 'e'}, {0x00EC, 0x00EF, 'i'}, {0x00F1, 0x00F1, 'n'},
        {0x00F2, 0x00F6, 'o'}, {0x00F9, 0x00FC, 'u'}, {0x00FD, 0x00FD, 'y'}, {0x00FF, 0x00FF, 'y'},
    };
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char c = ' ';
        if (u >= 32 && u <= 126) {
            c = char(u);
        } else {
            for (const auto& r : ranges)
                if (u >= r.from && u <= r.to) {
                    c = r.as;
                    break;
                }
        }
        out += c;
    }
    return out;
}

} // namespace variz
