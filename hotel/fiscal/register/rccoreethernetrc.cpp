#include "hotel/fiscal/register/rccoreethernetrc.h"
#include "common/core/errors.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace variz {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int SliceMs = 50;

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : int(left);
}

QString sysError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

TRCCoreEthernetRC::TRCCoreEthernetRC(const QString& host, int port, int connectionTimeout,
                                     int commandTimeout)
    : FConnectionTimeout(connectionTimeout), FCommandTimeout(commandTimeout), m_host(host),
      m_port(port)
{
}

TRCCoreEthernetRC::~TRCCoreEthernetRC()
{
    CloseSocket();
}

QString TRCCoreEthernetRC::RegisterKey() const
{
    return QStringLiteral("tcp:%1:%2").arg(m_host.trimmed().toLower()).arg(m_port);
}

void TRCCoreEthernetRC::SetHost(const QString& host)
{
    if (Connected())
        Fail(QStringLiteral("Impossibile modificare la destinazione remota mentre è attiva una connessione!"));
    m_host = host;
}

void TRCCoreEthernetRC::SetPort(int port)
{
    if (Connected())
        Fail(QStringLiteral("Impossibile modificare la destinazione remota mentre è attiva una connessione!"));
    m_port = port;
}

void TRCCoreEthernetRC::Connect()
{
    if (m_host.trimmed().isEmpty() || m_port <= 0 || m_port > 65535)
        Fail(QStringLiteral("Destinazione remota non settata!"));
    if (Connected())
        return;
    CloseSocket();
    ThrowIfCancelled();

    auto refuse = [this](const QString& why) {
        Fail(QStringLiteral("Impossibile connettersi alla destinazione remota %1:%2 : %3")
                 .arg(m_host).arg(m_port).arg(why));
    };

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const QByteArray host = m_host.trimmed().toUtf8();
    const QByteArray service = QByteArray::number(m_port);
    if (int rc = ::getaddrinfo(host.constData(), service.constData(), &hints, &list); rc != 0)
        refuse(QString::fromLocal8Bit(::gai_strerror(rc)));

    const auto deadline = Clock::now() + std::chrono::milliseconds(
                                             EffectiveTimeout(FConnectionTimeout, DefaultConnectTimeoutMs));
    QString lastError = QStringLiteral("indirizzo non raggiungibile");
    for (addrinfo* a = list; a; a = a->ai_next) {
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = sysError(errno);
            continue;
        }
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            for (;;) {
                if (CancelRequested()) {
                    ::close(fd);
                    ::freeaddrinfo(list);
                    ThrowIfCancelled();
                }
                const int left = remainingMs(deadline);
                if (left == 0) {
                    errno = ETIMEDOUT;
                    rc = -1;
                    break;
                }
                pollfd p{fd, POLLOUT, 0};
                const int n = ::poll(&p, 1, std::min(left, SliceMs));
                if (n > 0) {
                    int err = 0;
                    socklen_t len = sizeof err;
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                    errno = err;
                    rc = err == 0 ? 0 : -1;
                    break;
                }
                if (n < 0 && errno != EINTR) {
                    rc = -1;
                    break;
                }
            }
        }
        if (rc == 0) {
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            m_fd = fd;
            break;
        }
        lastError = errno == ETIMEDOUT ? QStringLiteral("tempo scaduto") : sysError(errno);
        ::close(fd);
    }
    ::freeaddrinfo(list);
    if (m_fd < 0)
        refuse(lastError);
}

void TRCCoreEthernetRC::Disconnect()
{
    CloseSocket();
}

void TRCCoreEthernetRC::CloseSocket()
{
    if (m_fd >= 0) {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_fd = -1;
    }
}

bool TRCCoreEthernetRC::Connected() const
{
    if (m_fd < 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return true;
    if (p.revents & (POLLERR | POLLNVAL))
        return false;
    char c;
    const ssize_t n = ::recv(m_fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

void TRCCoreEthernetRC::WriteData(const QByteArray& data)
{
    if (!Connected())
        Connect();
    NotifySent(data);
    const auto deadline = Clock::now() + std::chrono::milliseconds(
                                             EffectiveTimeout(FCommandTimeout, DefaultCommandTimeoutMs));
    qsizetype sent = 0;
    while (sent < data.size()) {
        ThrowIfCancelled();
        const ssize_t n = ::send(m_fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            const int left = remainingMs(deadline);
            if (left == 0) {
                CloseSocket();
                Fail(QStringLiteral("Tempo scaduto durante l'invio al registratore di cassa."));
            }
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, std::min(left, SliceMs));
            continue;
        }
        const QString why = sysError(errno);
        CloseSocket();
        Fail(QStringLiteral("Errore durante l'invio al registratore di cassa: %1").arg(why));
    }
}

QByteArray TRCCoreEthernetRC::ReadReply()
{
    QByteArray reply;
    if (m_fd < 0)
        return reply;
    const auto deadline = Clock::now() + std::chrono::milliseconds(
                                             EffectiveTimeout(FCommandTimeout, DefaultCommandTimeoutMs));
    auto quietUntil = deadline;
    for (;;) {
        if (CancelRequested()) {
            // The exchange is left half-way: a late answer must not meet the next message.
            CloseSocket();
            ThrowIfCancelled();
        }
        const auto limit = reply.isEmpty() ? deadline : std::min(deadline, quietUntil);
        const int left = remainingMs(limit);
        if (left == 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        const int n = ::poll(&p, 1, std::min(left, SliceMs));
        if (n < 0 && errno != EINTR)
            break;
        if (n <= 0)
            continue;
        char buf[4096];
        const ssize_t got = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
        if (got > 0) {
            reply.append(buf, got);
            quietUntil = Clock::now() + std::chrono::milliseconds(ReplyGapMs);
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        // Closed by the peer (or broken): what came so far is the reply.
        CloseSocket();
        break;
    }
    if (reply.isEmpty()) {
        // No answer in time: an answer arriving later would be taken for the reply to the
        // next message, so the connection is dropped.
        CloseSocket();
    }
    NotifyReceived(reply);
    return reply;
}

} // namespace variz
