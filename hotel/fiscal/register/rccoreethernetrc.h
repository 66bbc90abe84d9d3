#pragma once
// TRCCoreEthernetRC: a register link over one TCP connection (the register host program,
// network printers). Connects on demand; every wait is bounded and cancellable (TRCCore).
#include "hotel/fiscal/register/rccore.h"
#include <QString>

namespace variz {

class TRCCoreEthernetRC : public TRCCore
{
public:
    static constexpr int DefaultConnectTimeoutMs = 10000;
    static constexpr int DefaultCommandTimeoutMs = 60000;
    // A reply has no terminator: once data has come, the reply is what arrives until the
    // peer closes or nothing more comes for this long.
    static constexpr int ReplyGapMs = 150;

    // Time-outs in ms; -1 the link's default, -2 the longest wait (TRCCore).
    TRCCoreEthernetRC(const QString& host, int port, int connectionTimeout, int commandTimeout);
    ~TRCCoreEthernetRC() override;

    QString ClassName() const override { return QStringLiteral("TRCCoreEthernetRC"); }
    // Raises "Destinazione remota non settata!" without host or port, and "Impossibile
    // connettersi alla destinazione remota %s:%d : %s" when the attempt fails.
    void Connect() override;
    // Closes the connection when open; a connection closed by the peer is no error.
    void Disconnect() override;
    // False also when the peer has closed the connection.
    bool Connected() const override;

    QString Host() const { return m_host; }
    int Port() const { return m_port; }
    // Raise while connected.
    void SetHost(const QString& host);
    void SetPort(int port);

    int FConnectionTimeout;
    int FCommandTimeout;

protected:
    QString RegisterKey() const override;
    // Writes all bytes within the command time-out (connecting first when needed).
    void WriteData(const QByteArray& data);
    // The reply to what was written: waits for the first bytes up to the command time-out,
    // then reads until the peer closes or ReplyGapMs pass quietly. Empty when nothing came.
    QByteArray ReadReply();

private:
    void CloseSocket();

    QString m_host;
    int m_port;
    int m_fd = -1;
};

} // namespace variz
