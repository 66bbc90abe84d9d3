#include "common/net/udpcommsex.h"
#include "common/net/esocketerror.h"
#include "common/net/eudpcommsex.h"
#include "common/net/udpcommsexmessage.h"
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cerrno>
#include <sys/eventfd.h>
#include <unistd.h>

namespace variz {

namespace {

const QString kClass = QStringLiteral("TUDPCommsEx");

} // namespace

TUDPCommsEx::TUDPCommsEx()
{
    m_client.open();
}

TUDPCommsEx::~TUDPCommsEx()
{
    m_client.close();
    stopServer();
}

void TUDPCommsEx::SetLocalPort(uint16_t port)
{
    if (m_serverActive) {
        stopServer();
        m_localPort = port;
        startServer();
    } else {
        m_localPort = port;
    }
}

void TUDPCommsEx::SetServerActive(bool active)
{
    if (active && !m_serverActive)
        startServer();
    else if (!active && m_serverActive)
        stopServer();
}

void TUDPCommsEx::SetAllowedPeers(const QList<QHostAddress>& peers)
{
    std::lock_guard lock(m_peersLock);
    m_allowedPeers = peers;
}

QList<QHostAddress> TUDPCommsEx::AllowedPeers() const
{
    std::lock_guard lock(m_peersLock);
    return m_allowedPeers;
}

void TUDPCommsEx::startServer()
{
    try {
        m_server.bind(m_localPort);
    } catch (const ESocketError& e) {
        m_server.close();
        throw EUDPCommsEx(kClass, QStringLiteral("Impossibile ascoltare sulla porta UDP %1: %2")
                                      .arg(m_localPort)
                                      .arg(e.message()));
    }
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        const int code = errno;
        m_server.close();
        throw ESocketError(QStringLiteral("Errore di sistema #%1: impossibile avviare l'ascolto UDP").arg(code), code);
    }
    if (m_localPort == 0)
        m_localPort = m_server.localPort();
    m_serverActive = true;
    m_serverThread = std::thread([this] { serverLoop(); });
}

void TUDPCommsEx::stopServer()
{
    if (!m_serverActive)
        return;
    const uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(m_wakeFd, &one, sizeof one);
    if (m_serverThread.joinable())
        m_serverThread.join();
    ::close(m_wakeFd);
    m_wakeFd = -1;
    m_server.close();
    m_serverActive = false;
}

void TUDPCommsEx::serverLoop()
{
    QByteArray raw;
    sockaddr_in from{};
    for (;;) {
        try {
            if (m_server.receive(raw, from, -1, m_wakeFd) == UdpSocket::Wait::Woken)
                return;
        } catch (const Exception& e) {
            // A receive error (e.g. an ICMP error for an earlier reply) does not stop listening.
            reportServerError(e);
            continue;
        }
        try {
            handleDatagram(raw, from);
        } catch (const Exception& e) {
            reportServerError(e);
        } catch (const std::exception& e) {
            reportServerError(Exception(QString::fromLocal8Bit(e.what())));
        }
    }
}

void TUDPCommsEx::reportServerError(const Exception& e)
{
    if (OnServerException)
        OnServerException(*this, e);
}

void TUDPCommsEx::handleDatagram(const QByteArray& raw, const sockaddr_in& from)
{
    const TUDPCommsExPeer peer{UdpSocket::hostOf(from), ntohs(from.sin_port)};
    {
        std::lock_guard lock(m_peersLock);
        if (!m_allowedPeers.isEmpty() && !m_allowedPeers.contains(QHostAddress(peer.Host)))
            throw EUDPCommsEx(kClass, QStringLiteral("Pacchetto scartato: l'indirizzo %1 non è autorizzato!")
                                          .arg(peer.Host));
    }
    if (OnPacketReceived)
        OnPacketReceived(*this, peer.Host, peer.Port, raw);

    const auto completed = m_partialMessages.AddDatagram(raw);
    if (!completed || !OnMessageReceived)
        return;

    QByteArray reply;
    OnMessageReceived(*this, peer, completed->Content, reply);
    if (reply.isEmpty())
        return;
    TUDPCommsExMessage answer;
    answer.SetMessageID(completed->MessageID);
    answer.SetEncryption(m_encryption);
    answer.SetMessageContent(reply);
    const sockaddr_in to = from;
    for (uint32_t i = 0; i < answer.TotalPackets(); ++i) {
        const QByteArray bytes = answer.MessagePacket(i)->WrapPacket();
        m_server.sendTo(bytes, to);
        if (OnPacketSent)
            OnPacketSent(*this, peer.Host, peer.Port, bytes);
    }
    if (OnReplySent)
        OnReplySent(*this, peer.Host, peer.Port, reply);
}

QByteArray TUDPCommsEx::sendPackets(const QByteArray& msgData)
{
    TUDPCommsExMessage message;
    message.SetEncryption(m_encryption);
    message.SetMessageContent(msgData);
    m_client.connectTo(UdpSocket::resolve(m_remoteHost, m_remotePort));
    for (uint32_t i = 0; i < message.TotalPackets(); ++i) {
        const QByteArray bytes = message.MessagePacket(i)->WrapPacket();
        m_client.send(bytes);
        if (OnPacketSent)
            OnPacketSent(*this, m_remoteHost, m_remotePort, bytes);
    }
    if (OnMessageSent)
        OnMessageSent(*this, m_remoteHost, m_remotePort, msgData);
    return message.MessageID();
}

bool TUDPCommsEx::SendMessage(const QByteArray& msgData)
{
    try {
        sendPackets(msgData);
        return true;
    } catch (const ESocketError& e) {
        if (e.isConnectionRefused())
            return false;
        throw;
    }
}

bool TUDPCommsEx::SendMessageAndWaitForReply(const QByteArray& msgData, QByteArray& replyData, int customTimeout)
{
    replyData.clear();
    const bool unlimited = customTimeout == -1;
    const qint64 timeout = customTimeout < 1 ? qint64(m_replyTimeout.load()) : qint64(customTimeout);
    try {
        const QByteArray id = sendPackets(msgData);
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<TUDPCommsExMessage> replyMessage;
        QByteArray raw;
        sockaddr_in from{};
        for (;;) {
            int wait = -1;
            if (!unlimited) {
                const qint64 left = timeout - clock.elapsed();
                if (left < 0)
                    break;
                wait = int(left);
            }
            if (m_client.receive(raw, from, wait) != UdpSocket::Wait::Datagram)
                break;
            if (OnPacketReceived)
                OnPacketReceived(*this, m_remoteHost, m_remotePort, raw);
            auto packet = std::make_unique<TUDPCommsExPacket>();
            packet->UnwrapPacket(raw);
            if (packet->MessageID() != id)
                continue;
            QByteArray reply;
            if (!replyMessage) {
                if (packet->TotalPackets() == 1)
                    reply = packet->Payload();
                else
                    replyMessage = std::make_unique<TUDPCommsExMessage>(std::move(packet));
            } else if (packet->TotalPackets() == replyMessage->TotalPackets()) {
                replyMessage->AddPacket(std::move(packet));
                if (replyMessage->IsMessageComplete())
                    reply = replyMessage->MessageContent();
            }
            if (!reply.isEmpty()) {
                if (OnReplyReceived)
                    OnReplyReceived(*this, m_remoteHost, m_remotePort, reply);
                replyData = reply;
                return true;
            }
        }
        return false;
    } catch (const ESocketError& e) {
        if (e.isConnectionRefused())
            return false;
        throw;
    }
}

bool TUDPCommsEx::OpenDynamicPort(uint16_t portRangeFrom, uint16_t portRangeTo)
{
    SetServerActive(false);
    if (portRangeTo < portRangeFrom)
        return false;
    const uint16_t n = uint16_t(portRangeTo - portRangeFrom + 1);
    if (n == 0)
        return false;
    const uint32_t a = QRandomGenerator::global()->bounded(uint32_t(n));
    for (uint32_t k = 1; k <= n; ++k) {
        m_localPort = uint16_t(portRangeFrom + (a + k) % n);
        try {
            startServer();
            return true;
        } catch (const EUDPCommsEx&) {
        }
    }
    return false;
}

} // namespace variz
