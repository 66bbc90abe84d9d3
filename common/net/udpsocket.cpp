#include "common/net/udpsocket.h"
#include "common/net/esocketerror.h"
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace variz {

namespace {

[[noreturn]] void raise(const QString& what, int code)
{
    throw ESocketError(QStringLiteral("Errore di socket #%1 (%2): %3")
                           .arg(code)
                           .arg(what, QString::fromLocal8Bit(std::strerror(code))),
                       code);
}

} // namespace

bool ESocketError::isConnectionRefused() const
{
    return m_code == ECONNREFUSED;
}

UdpSocket::~UdpSocket()
{
    close();
}

void UdpSocket::open()
{
    if (m_fd >= 0)
        return;
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        raise(QStringLiteral("socket"), errno);
}

void UdpSocket::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void UdpSocket::bind(uint16_t port)
{
    open();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    addr.sin_port = htons(port);
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
        raise(QStringLiteral("bind %1").arg(port), errno);
}

uint16_t UdpSocket::localPort() const
{
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return 0;
    return ntohs(addr.sin_port);
}

sockaddr_in UdpSocket::resolve(const QString& host, uint16_t port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    const QByteArray name = host.toUtf8();
    if (!name.isEmpty() && ::inet_pton(AF_INET, name.constData(), &addr.sin_addr) == 1)
        return addr;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = name.isEmpty() ? EAI_NONAME : ::getaddrinfo(name.constData(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        if (found)
            ::freeaddrinfo(found);
        throw ESocketError(QStringLiteral("Host \"%1\" non trovato: %2")
                               .arg(host, QString::fromLocal8Bit(::gai_strerror(rc))),
                           rc);
    }
    addr.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return addr;
}

QString UdpSocket::hostOf(const sockaddr_in& addr)
{
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

void UdpSocket::connectTo(const sockaddr_in& peer)
{
    open();
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0)
        raise(QStringLiteral("connect"), errno);
}

void UdpSocket::send(const QByteArray& data)
{
    if (::send(m_fd, data.constData(), size_t(data.size()), 0) != data.size())
        raise(QStringLiteral("send"), errno);
}

void UdpSocket::sendTo(const QByteArray& data, const sockaddr_in& peer)
{
    if (::sendto(m_fd, data.constData(), size_t(data.size()), 0, reinterpret_cast<const sockaddr*>(&peer),
                 sizeof peer)
        != data.size())
        raise(QStringLiteral("sendto"), errno);
}

UdpSocket::Wait UdpSocket::receive(QByteArray& data, sockaddr_in& from, int timeoutMs, int wakeFd)
{
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        const int rc = ::poll(fds, wakeFd >= 0 ? 2 : 1, timeoutMs < 0 ? -1 : timeoutMs);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0)
            raise(QStringLiteral("poll"), errno);
        if (rc == 0)
            return Wait::Timeout;
        if (wakeFd >= 0 && (fds[1].revents & POLLIN))
            return Wait::Woken;
        break;
    }
    data.resize(BufferSize);
    socklen_t len = sizeof from;
    const ssize_t n = ::recvfrom(m_fd, data.data(), size_t(data.size()), 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0) {
        data.clear();
        raise(QStringLiteral("recv"), errno);
    }
    data.resize(n);
    return Wait::Datagram;
}

} // namespace variz
