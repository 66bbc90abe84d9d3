#include "hotel/fiscal/register/rccoreserialrc.h"
#include "common/core/errors.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace variz {

namespace {

struct Speed
{
    int baud;
    speed_t code; // 0 when the line driver has no such speed
};

constexpr Speed speeds[] = {{110, B110},     {300, B300},       {600, B600},   {1200, B1200},
                            {2400, B2400},   {4800, B4800},     {9600, B9600}, {14400, 0},
                            {19200, B19200}, {38400, B38400},   {56000, 0},    {57600, B57600},
                            {115200, B115200}, {128000, 0},     {256000, 0}};

QString sysError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

TRCCoreSerialRC::TRCCoreSerialRC(const QString& port, int baud, int dataBits, int parity,
                                 int stopBits, int flowControl, int sendDelayMs)
    : FSendDelay(sendDelayMs), m_port(port), m_baud(baud), m_dataBits(dataBits),
      m_parity(parity), m_stopBits(stopBits), m_flowControl(flowControl)
{
}

TRCCoreSerialRC::~TRCCoreSerialRC()
{
    Disconnect();
}

QString TRCCoreSerialRC::RegisterKey() const
{
    return QStringLiteral("serial:%1").arg(m_port.trimmed());
}

void TRCCoreSerialRC::Connect()
{
    if (m_port.trimmed().isEmpty())
        Fail(QStringLiteral("Porta COM non settata!"));
    if (m_fd >= 0)
        return;
    auto refuse = [this](const QString& why) {
        Fail(QStringLiteral("Impossibile accedere alla porta %1: %2").arg(m_port, why));
    };
    const QByteArray path = m_port.trimmed().toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        refuse(sysError(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        refuse(QStringLiteral("la porta è in uso da un altro programma"));
    }
    ::ioctl(fd, TIOCEXCL);
    m_fd = fd;
    try {
        Configure();
    } catch (...) {
        Disconnect();
        throw;
    }
}

void TRCCoreSerialRC::Configure()
{
    auto refuse = [this](const QString& why) {
        Fail(QStringLiteral("Impossibile accedere alla porta %1: %2").arg(m_port, why));
    };
    termios t{};
    if (::tcgetattr(m_fd, &t) != 0)
        refuse(sysError(errno));
    ::cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;

    if (m_baud < 0 || m_baud >= int(std::size(speeds)))
        refuse(QStringLiteral("velocità non valida (%1)").arg(m_baud));
    const Speed& s = speeds[m_baud];
    if (s.code == 0)
        refuse(QStringLiteral("velocità %1 non supportata").arg(s.baud));
    ::cfsetispeed(&t, s.code);
    ::cfsetospeed(&t, s.code);

    t.c_cflag &= ~CSIZE;
    switch (m_dataBits) {
    case 1: t.c_cflag |= CS5; break;
    case 2: t.c_cflag |= CS6; break;
    case 3: t.c_cflag |= CS7; break;
    case 4: t.c_cflag |= CS8; break;
    default: refuse(QStringLiteral("numero di bit di dati non supportato (%1)").arg(m_dataBits));
    }

    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (m_parity) {
    case 0: break;
    case 1: t.c_cflag |= PARENB | PARODD; break;
    case 2: t.c_cflag |= PARENB; break;
    case 3: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 4: t.c_cflag |= PARENB | CMSPAR; break;
    default: refuse(QStringLiteral("parità non valida (%1)").arg(m_parity));
    }

    switch (m_stopBits) {
    case 0: t.c_cflag &= ~CSTOPB; break;
    case 2: t.c_cflag |= CSTOPB; break;
    default: refuse(QStringLiteral("bit di stop non supportati (%1)").arg(m_stopBits));
    }

    t.c_cflag &= ~CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    switch (m_flowControl) {
    case 0: break;
    case 1: t.c_cflag |= CRTSCTS; break;
    case 3: t.c_iflag |= IXON | IXOFF; break;
    default: refuse(QStringLiteral("controllo di flusso non supportato (%1)").arg(m_flowControl));
    }

    if (::tcsetattr(m_fd, TCSANOW, &t) != 0)
        refuse(sysError(errno));
    ::tcflush(m_fd, TCIOFLUSH);
}

void TRCCoreSerialRC::Disconnect()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

void TRCCoreSerialRC::WriteBytes(const QByteArray& data)
{
    if (m_fd < 0)
        Connect();
    if (FSendDelay > 0)
        Pause(FSendDelay);
    NotifySent(data);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(WriteTimeoutMs);
    qsizetype sent = 0;
    while (sent < data.size()) {
        ThrowIfCancelled();
        const ssize_t n = ::write(m_fd, data.constData() + sent, size_t(data.size() - sent));
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            Fail(QStringLiteral("Errore di scrittura sulla porta %1: %2").arg(m_port, sysError(errno)));
        if (Clock::now() >= deadline)
            Fail(QStringLiteral("Tempo scaduto durante la scrittura sulla porta %1.").arg(m_port));
        pollfd p{m_fd, POLLOUT, 0};
        ::poll(&p, 1, 20);
    }
}

bool TRCCoreSerialRC::PollInput(int waitMs)
{
    ThrowIfCancelled();
    if (m_fd < 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, std::max(0, waitMs)) <= 0)
        return false;
    if (!(p.revents & POLLIN)) {
        // A line that hangs up answers poll at once: keep the caller's pace.
        ::usleep(useconds_t(std::max(0, waitMs)) * 1000);
        return false;
    }
    char buf[1024];
    const ssize_t n = ::read(m_fd, buf, sizeof buf);
    if (n <= 0)
        return false;
    ReceiveBytes(QByteArray(buf, n));
    return true;
}

void TRCCoreSerialRC::ReceiveBytes(const QByteArray& data)
{
    NotifyReceived(data);
}

} // namespace variz
