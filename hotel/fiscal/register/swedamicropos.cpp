#include "hotel/fiscal/register/swedamicropos.h"
#include "common/core/codepage.h"
#include "hotel/fiscal/register/serialsender.h"
#include <chrono>

namespace variz {

TSwedaMicropos::TSwedaMicropos(const QString& port, int baud, int dataBits, int parity, int stopBits)
    : TRCCoreSerialRC(port, baud, dataBits, parity, stopBits, 0)
{
}

bool TSwedaMicropos::Send(const QString& text)
{
    if (!Connected())
        return false;
    Operation op(*this);
    ack = false;
    WriteBytes(EncodeCodePage(text, CodePage::Windows1252));
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(AckWaitMs);
    while (!ack && Clock::now() < deadline)
        PollInput(50);
    return ack;
}

void TSwedaMicropos::ReceiveBytes(const QByteArray& data)
{
    NotifyReceived(data);
    if (data.contains(EOT))
        ack = true;
}

namespace {

void sendSweda(const QStringList& commands, const TRCSendContext& context, const QString& end)
{
    const TCollegamento& l = context.link;
    TSwedaMicropos sweda(l.port, l.baud, l.databits, l.parity, l.stopbits);
    OpenSerialSender(sweda, context, [&] {
        for (const QString& command : commands)
            if (!sweda.Send(command + end))
                RaiseErroreCollegamentoECR();
    });
}

} // namespace

void InviaComandiSwedaCRLF(const QStringList& commands, const TRCSendContext& context)
{
    sendSweda(commands, context, QStringLiteral("\r\n"));
}

void InviaComandiSwedaCR(const QStringList& commands, const TRCSendContext& context)
{
    sendSweda(commands, context, QStringLiteral("\r"));
}

} // namespace variz
