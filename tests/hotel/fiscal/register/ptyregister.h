#pragma once
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <chrono>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal: the link opens the device path, the test plays the register on the
// other side.
class PtyRegister
{
public:
    PtyRegister()
    {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&m_master, &slave, name, nullptr, nullptr) != 0)
            return;
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
        ::close(slave); // the link opens its own descriptor
        path = QString::fromLocal8Bit(name);
    }
    ~PtyRegister() { ::close(m_master); }

    // Bytes from the link until the frame end (ETX), a lone ACK, or ms pass.
    QByteArray readFrame(int ms = 2000)
    {
        QByteArray got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char c;
            if (::read(m_master, &c, 1) == 1) {
                got.append(c);
                if (c == '\x03' || (got.size() == 1 && c == '\x06'))
                    break;
            }
        }
        return got;
    }
    // n bytes from the link, or fewer when ms pass first.
    QByteArray readBytes(qsizetype n, int ms = 2000)
    {
        QByteArray got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (got.size() < n && std::chrono::steady_clock::now() < end) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char buf[256];
            const ssize_t r = ::read(m_master, buf, size_t(std::min<qsizetype>(n - got.size(), sizeof buf)));
            if (r > 0)
                got.append(buf, r);
        }
        return got;
    }
    void write(const QByteArray& bytes) { (void)!::write(m_master, bytes.constData(), size_t(bytes.size())); }

    QString path;

private:
    int m_master = -1;
};
