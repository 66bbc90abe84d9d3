#pragma once
// TRCCoreSerialRC: a register link over a serial line (a tty device). The settings are the
// system's indexes: speed 0-14 = 110 ... 256000 baud, data bits 0-4 = 4-8, parity 0-4 =
// none, odd, even, mark, space, stop bits 0-2 = 1, 1.5, 2, flow control 0-3 = none,
// RTS/CTS, DTR/DSR, XON/XOFF. Values the line driver cannot set are refused at Connect
// with a clear message. The port is opened exclusively (another program cannot share it).
#include "hotel/fiscal/register/rccore.h"
#include <QByteArray>
#include <QString>

namespace variz {

class TRCCoreSerialRC : public TRCCore
{
public:
    TRCCoreSerialRC(const QString& port, int baud, int dataBits, int parity, int stopBits,
                    int flowControl, int sendDelayMs = 0);
    ~TRCCoreSerialRC() override;

    QString ClassName() const override { return QStringLiteral("TRCCoreSerialRC"); }
    // Raises "Porta COM non settata!" without a port and "Impossibile accedere alla porta
    // %s: %s" when it cannot be opened or set up.
    void Connect() override;
    void Disconnect() override;
    bool Connected() const override { return m_fd >= 0; }

    QString Port() const { return m_port; }
    // Milliseconds to wait before each write.
    int FSendDelay;

protected:
    QString RegisterKey() const override;
    // Writes all bytes (connecting first when needed), bounded by WriteTimeoutMs.
    void WriteBytes(const QByteArray& data);
    // Waits up to waitMs for input and hands what came to ReceiveBytes. True when bytes came.
    bool PollInput(int waitMs);
    // Default: reports the bytes to FOnDataReceived.
    virtual void ReceiveBytes(const QByteArray& data);

    static constexpr int WriteTimeoutMs = 10000;

private:
    void Configure();

    QString m_port;
    int m_baud, m_dataBits, m_parity, m_stopBits, m_flowControl;
    int m_fd = -1;
};

} // namespace variz
