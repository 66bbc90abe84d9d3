#pragma once
// TSwedaMicropos: the plain serial sender of the Sweda Micropos (protocol 2) and RS40 (6)
// registers. A text goes out as it is (Windows-1252); the register acknowledges with EOT,
// awaited at most AckWaitMs.
#include "hotel/fiscal/register/rccoreserialrc.h"
#include <QStringList>

namespace variz {

struct TRCSendContext;

class TSwedaMicropos : public TRCCoreSerialRC
{
public:
    static constexpr char EOT = 0x04;
    static constexpr int AckWaitMs = 10000;

    TSwedaMicropos(const QString& port, int baud, int dataBits, int parity, int stopBits);
    QString ClassName() const override { return QStringLiteral("TSwedaMicropos"); }
    using TRCCore::Operation;

    // True when EOT came in time; false also when the port is not open.
    bool Send(const QString& text);

    bool ack = false;

protected:
    void ReceiveBytes(const QByteArray& data) override;
};

// Each command followed by CR LF (Sweda Micropos) or by CR (RS40); a command not
// acknowledged raises "Si è verificato un errore durante il collegamento con il
// registratore di cassa" and nothing more is sent.
void InviaComandiSwedaCRLF(const QStringList& commands, const TRCSendContext& context);
void InviaComandiSwedaCR(const QStringList& commands, const TRCSendContext& context);

} // namespace variz
