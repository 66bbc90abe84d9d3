#include "hotel/fiscal/register/kube.h"
#include "common/core/codepage.h"
#include "hotel/fiscal/register/rccancelsource.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include "hotel/fiscal/register/serialsender.h"
#include <chrono>

namespace variz {

TKube::TKube(const QString& port, int baud, int dataBits, int parity, int stopBits, int flowControl)
    : TRCCoreCustom(port, baud, dataBits, parity, stopBits, flowControl == 1 || flowControl == 2 ? flowControl : 1)
{
}

bool TKube::Send(const QString& text)
{
    if (!Connected())
        return false;
    Operation op(*this);
    const QByteArray frame = BuildFrame(EncodeCodePage(text, CodePage::Windows1252));
    ack = nack = etx = false;
    WriteBytes(frame);
    FCnt = uint8_t((FCnt + 1) % 100);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ReplyWaitMs);
    while (!etx && !nack && Clock::now() < deadline)
        PollInput(StepMs);
    WriteBytes(QByteArray(1, ACK));
    return ack && !nack;
}

void TKube::ReceiveBytes(const QByteArray& data)
{
    NotifyReceived(data);
    for (const char c : data) {
        if (c == ACK) {
            ack = true;
        } else if (c == NAK) {
            nack = true;
        } else if (c == STX) {
            Fbuf.clear();
        } else if (c == ETX) {
            etx = true;
            return;   // what follows in the same read is not looked at
        } else {
            Fbuf.append(c);
        }
    }
}

QString InviaComandiKube(const QStringList& commands, const TRCSendContext& context)
{
    const TCollegamento& l = context.link;
    TKube kube(l.port, l.baud, l.databits, l.parity, l.stopbits, l.flowcontrol);
    OpenSerialSender(kube, context, [&] {
        for (const QString& command : commands)
            if (!kube.Send(command))
                RaiseErroreCollegamentoECR();
    });
    return DecodeCodePage(kube.Fbuf, CodePage::Windows1252);
}

} // namespace variz
