#pragma once
// The command and text senders of the Italiana Macchi register (protocol 10) and their
// answer check. The serial link itself offers IItalianaMacchiLink: one send, without or
// with resends, answering the register's code (0 ACK, 1 NAK, 2 CR, 3 LF then ACK, 4 LF
// without ACK, 5 no answer).
#include <QByteArray>

namespace variz {

class IItalianaMacchiLink
{
public:
    virtual ~IItalianaMacchiLink() = default;
    // Builds the frame from the command character and the data; resends < 0: until the
    // register answers, within the link's own bound.
    virtual int SendCommand(char command, const QByteArray& data, int resends) = 0;
    virtual int SendFrame(const QByteArray& frame, int resends) = 0;
};

// How often the "p" recovery resends before it gives up (the register never answered).
inline constexpr int ItalianaMacchiRecoveryResends = 5;

// Codes 1 to 5 raise their texts; code 3 first runs the recovery asked for: "N" without
// data, else "p" with "03", 24 blanks and "0" (resent at most ItalianaMacchiRecoveryResends
// times). Failures of the recovery itself are not reported; a cancellation is.
void ControllaRispostaItalianaMacchi(IItalianaMacchiLink& link, int code, bool recoveryN, bool recoveryP);
// One command (or a whole frame), sent once, checked as above. The data are Windows-1252.
void InviaComandoItalianaMacchi(IItalianaMacchiLink& link, char command, const QByteArray& data,
                                bool recoveryN, bool recoveryP);
void InviaTestoItalianaMacchi(IItalianaMacchiLink& link, const QByteArray& frame, bool recoveryN, bool recoveryP);

} // namespace variz
