#pragma once
// A UDP message endpoint: a client that sends messages (and may wait for the reply) and a
// server that listens on a local port, reassembles the messages that arrive, hands each to
// a handler and sends the handler's reply back. The server side runs on its own thread and
// calls the receiving handlers there.
#include "common/core/errors.h"
#include "common/net/udpcommsexpacket.h"
#include "common/net/udpcommsexpartialmessages.h"
#include "common/net/udpsocket.h"
#include <QHostAddress>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace variz {

class TUDPCommsEx;

// Where a received message came from; a reply goes back there.
struct TUDPCommsExPeer
{
    QString Host;
    uint16_t Port = 0;
};

using TUDPCommsExOnPacketExchange =
    std::function<void(TUDPCommsEx& sender, const QString& remoteHost, uint16_t remotePort, const QByteArray& rawData)>;
using TUDPCommsExOnMessageReceived =
    std::function<void(TUDPCommsEx& sender, const TUDPCommsExPeer& msgSource, const QByteArray& msgData, QByteArray& reply)>;
using TUDPCommsExOnMessageExchange =
    std::function<void(TUDPCommsEx& sender, const QString& remoteHost, uint16_t remotePort, const QByteArray& msgData)>;
using TUDPCommsExOnServerException = std::function<void(TUDPCommsEx& sender, const Exception& error)>;

class TUDPCommsEx
{
public:
    static constexpr uint32_t DefaultReplyTimeout = 10000;

    TUDPCommsEx();
    ~TUDPCommsEx();
    TUDPCommsEx(const TUDPCommsEx&) = delete;
    TUDPCommsEx& operator=(const TUDPCommsEx&) = delete;

    // The server's port. Changed while listening, the server restarts on the new port.
    // Port 0 listens on a free port, which LocalPort then reports.
    uint16_t LocalPort() const { return m_localPort; }
    void SetLocalPort(uint16_t port);
    bool ServerActive() const { return m_serverActive; }
    void SetServerActive(bool active);

    const QString& RemoteHost() const { return m_remoteHost; }
    void SetRemoteHost(const QString& host) { m_remoteHost = host; }
    uint16_t RemotePort() const { return m_remotePort; }
    void SetRemotePort(uint16_t port) { m_remotePort = port; }
    TUDPCommsExEncryption Encryption() const { return m_encryption; }
    void SetEncryption(TUDPCommsExEncryption e) { m_encryption = e; }
    uint32_t ReplyTimeout() const { return m_replyTimeout; }
    void SetReplyTimeout(uint32_t ms) { m_replyTimeout = ms; }

    // Addresses whose datagrams the server accepts; empty accepts every address. Others are
    // dropped before any handler sees them and reported to OnServerException.
    void SetAllowedPeers(const QList<QHostAddress>& peers);
    QList<QHostAddress> AllowedPeers() const;

    // Handlers; set them before the server starts listening.
    TUDPCommsExOnPacketExchange OnPacketReceived;
    TUDPCommsExOnPacketExchange OnPacketSent;
    TUDPCommsExOnMessageReceived OnMessageReceived;
    TUDPCommsExOnMessageExchange OnReplySent;
    TUDPCommsExOnMessageExchange OnMessageSent;
    TUDPCommsExOnMessageExchange OnReplyReceived;
    TUDPCommsExOnServerException OnServerException;

    // Sends to RemoteHost:RemotePort without waiting; false when the peer's port refused it.
    bool SendMessage(const QByteArray& msgData);
    // Sends and waits for the reply: customTimeout -1 waits without limit, below 1 waits
    // ReplyTimeout, otherwise that many milliseconds. True with the reply in replyData.
    bool SendMessageAndWaitForReply(const QByteArray& msgData, QByteArray& replyData, int customTimeout = 0);
    // Listens on a free port of the range, tried from a random point; false when none is free.
    bool OpenDynamicPort(uint16_t portRangeFrom, uint16_t portRangeTo);

private:
    QByteArray sendPackets(const QByteArray& msgData);
    void startServer();
    void stopServer();
    void serverLoop();
    void handleDatagram(const QByteArray& raw, const sockaddr_in& from);
    void reportServerError(const Exception& e);

    UdpSocket m_client;
    UdpSocket m_server;
    std::thread m_serverThread;
    int m_wakeFd = -1;

    uint16_t m_localPort = 0;
    bool m_serverActive = false;
    QString m_remoteHost;
    uint16_t m_remotePort = 0;
    std::atomic<TUDPCommsExEncryption> m_encryption{uceeNoEncryption};
    std::atomic<uint32_t> m_replyTimeout{DefaultReplyTimeout};

    // Messages being reassembled; used by the server thread only.
    TUDPCommsExPartialMessages m_partialMessages;

    mutable std::mutex m_peersLock;
    QList<QHostAddress> m_allowedPeers;
};

} // namespace variz
