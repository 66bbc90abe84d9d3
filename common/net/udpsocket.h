#pragma once
// A blocking IPv4 UDP socket for the message transport: bind, a remote peer, datagrams in
// and out, and a receive that waits with a timeout and can be woken from another thread.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <netinet/in.h>

namespace variz {

class UdpSocket
{
public:
    // The largest datagram read; the system's socket buffer keeps its own (larger) size so
    // that the packets of a long message sent in a burst are not dropped.
    static constexpr int BufferSize = 8192;

    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    void open();
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // Binds to every local address; port 0 takes a free port. Throws ESocketError.
    void bind(uint16_t port);
    uint16_t localPort() const;

    // Resolves a host name or dotted address. Throws ESocketError.
    static sockaddr_in resolve(const QString& host, uint16_t port);
    static QString hostOf(const sockaddr_in& addr);

    // Fixes the only peer this socket talks to; a refused datagram then shows as an error.
    void connectTo(const sockaddr_in& peer);
    void send(const QByteArray& data);
    void sendTo(const QByteArray& data, const sockaddr_in& peer);

    enum class Wait { Datagram, Timeout, Woken };
    // Waits at most timeoutMs (negative: no limit) for one datagram of at most BufferSize
    // bytes; wakeFd, when readable, ends the wait.
    Wait receive(QByteArray& data, sockaddr_in& from, int timeoutMs, int wakeFd = -1);

private:
    int m_fd = -1;
};

} // namespace variz
