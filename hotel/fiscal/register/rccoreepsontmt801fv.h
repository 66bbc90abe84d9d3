#pragma once
// TRCCoreEpsonTMT801FV: the serial link of the Epson TM-T801FV fiscal printer (protocol
// 17). A command goes out as ESC "P", the body, two hexadecimal digits of 255 XOR-ed with
// every body byte, ESC "\"; the printer acknowledges nothing, so each command is sent once,
// followed by a short pause in which whatever the printer answers is kept (FLastReply, the
// last frame from STX to ETX) and checked by InviaComandoTMT801FV.
#include "hotel/fiscal/register/rccoreserialrc.h"
#include <QStringList>

namespace variz {

class TRCCoreEpsonTMT801FV : public TRCCoreSerialRC
{
public:
    static constexpr char ESC = 27;
    static constexpr int PauseMs = 50;

    using TRCCoreSerialRC::TRCCoreSerialRC;
    QString ClassName() const override { return QStringLiteral("TRCCoreEpsonTMT801FV"); }
    using TRCCore::Operation;

    // The numeric parameters joined with ";", the identifier, then each text followed by a
    // CR unless the body so far ends with "/" (amount groups such as "A/12.5/25/").
    static QString Pdu(const QStringList& numerici, const QString& identificatore, const QStringList& testi);
    static QByteArray BuildFrame(const QByteArray& pdu);
    // Connects when needed, sends once and keeps what comes during the pause; true.
    bool SendCommand(const QByteArray& pdu);

    QByteArray FLastReply;

protected:
    void ReceiveBytes(const QByteArray& data) override;

private:
    QByteArray m_buffer;
};

// The printer's text for an error code of its answer; empty for a code without one.
QString TestoErroreTMT801FV(int code);
// One command: a port that fails (closed, not taking the bytes) raises the register
// connection error; an error answer raises its text and "\r\nImpossibile effettuare la
// stampa.".
// The body goes out in Windows-1252.
void InviaComandoTMT801FV(TRCCoreEpsonTMT801FV& link, const QString& pdu);

} // namespace variz
