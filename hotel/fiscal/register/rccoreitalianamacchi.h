#pragma once
// TRCCoreItalianaMacchi: the serial link of the Italiana Macchi register (protocol 10).
// A command goes out as STX, the count of frames acknowledged since the last reset in
// three digits, the command letter, the data, the XOR of the bytes before it in two
// hexadecimal digits and ETX; the register answers one byte: ACK, NAK, CR (not ready), or
// LF (a logical error) followed by ACK when the register handled it.
#include "hotel/fiscal/register/italianamacchi.h"
#include "hotel/fiscal/register/rccoreserialrc.h"

namespace variz {

class TRCCoreItalianaMacchi : public TRCCoreSerialRC, public IItalianaMacchiLink
{
public:
    static constexpr char STX = 2, ETX = 3, ACK = 6, LF = 10, CR = 13, NAK = 21;
    static constexpr int StepMs = 50;
    static constexpr int UnboundedResends = 5;   // resends < 0: at most this many more

    TRCCoreItalianaMacchi(int nakTimeoutMs, const QString& port, int baud, int dataBits, int parity, int stopBits,
                          int flowControl);
    QString ClassName() const override { return QStringLiteral("TRCCoreItalianaMacchi"); }
    using TRCCore::Operation;

    int SendCommand(char command, const QByteArray& data, int resends) override;
    int SendFrame(const QByteArray& frame, int resends) override;
    QByteArray BuildFrame(char command, const QByteArray& data) const;
    void ResetFreeCount() { FFreeCount = 0; }

    // A text of the same length in printable ASCII: accented letters to their base letter,
    // the euro sign to "E", anything else (control characters included) to a blank.
    static QByteArray ClearString(const QString& text);

    int FNakTimeout;              // ms to wait for the ACK after an LF
    int FReplyWaitMs = 10000;     // ms to wait for the first answer byte of each send
    int FFreeCount = 0;
    QByteArray FBuffer;

protected:
    void ReceiveBytes(const QByteArray& data) override;

private:
    // The first answer byte within ms (0: none).
    char WaitByte(int ms, qsizetype from = 0);
};

} // namespace variz
