#pragma once
// TKube: the Custom frame sender of the list sender InviaComandiKube (protocols 4 and 12:
// closure and time change). Each text goes out once as STX, the two-digit counter, "0",
// the text, the two-digit checksum and ETX (the Custom frame of TRCCoreCustom); then the
// sender waits, at most ReplyWaitMs, for the reply frame or a NAK, and acknowledges
// whatever came with ACK. The counter starts at 00 for each sender and wraps after 99.
#include "hotel/fiscal/register/rccorecustom.h"
#include <QStringList>

namespace variz {

struct TRCSendContext;

class TKube : public TRCCoreCustom
{
public:
    static constexpr char NAK = 0x15;
    static constexpr int ReplyWaitMs = 10000;

    // Serial settings as in the register link record; flow control RTS/CTS unless the
    // record asks for DTR/DSR.
    TKube(const QString& port, int baud, int dataBits, int parity, int stopBits, int flowControl);
    QString ClassName() const override { return QStringLiteral("TKube"); }
    using TRCCore::Operation;

    // Sends one text (Windows-1252). True when the register acknowledged it and did not
    // refuse it (NAK); false also when the port is not open.
    bool Send(const QString& text);

    QByteArray Fbuf;   // body of the last reply frame
    bool ack = false, nack = false, etx = false;

protected:
    void ReceiveBytes(const QByteArray& data) override;
};

// Sends every command with a TKube on the register link's port; the first one that fails
// raises "Si è verificato un errore durante il collegamento con il registratore di cassa".
// Returns the body of the last reply frame.
QString InviaComandiKube(const QStringList& commands, const TRCSendContext& context);

} // namespace variz
