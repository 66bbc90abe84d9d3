#pragma once
// A scripted register host program on 127.0.0.1: for each message it reads up to ETX,
// records it and answers with the next scripted reply (pieces written with pauses
// between them; no pieces means silence until the client goes away).
#include <QByteArray>
#include <QList>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class FakeRegisterHost
{
public:
    struct Piece
    {
        QByteArray bytes;
        int pauseBeforeMs = 0;
    };
    using Reply = QList<Piece>;

    explicit FakeRegisterHost(QList<Reply> replies) : m_replies(std::move(replies))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 4);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeRegisterHost()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listen);
    }

    QList<QByteArray> messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    int connections() const { return m_connections.load(); }

    uint16_t port = 0;

private:
    bool waitReadable(int fd, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0)
                return true;
            if (std::chrono::steady_clock::now() >= end)
                return false;
        }
        return false;
    }

    void serve()
    {
        int next = 0;
        while (!m_stop) {
            if (!waitReadable(m_listen, 60000))
                return;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++m_connections;
            QByteArray pending;
            bool open = true;
            while (open && !m_stop) {
                const int etx = pending.indexOf('\x03');
                if (etx < 0) {
                    if (!waitReadable(fd, 60000))
                        break;
                    char buf[1024];
                    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                    if (n <= 0)
                        break;
                    pending.append(buf, n);
                    continue;
                }
                {
                    std::lock_guard lock(m_mutex);
                    m_messages.append(pending.left(etx + 1));
                }
                pending.remove(0, etx + 1);
                const Reply reply = next < m_replies.size() ? m_replies[next] : Reply{};
                ++next;
                if (reply.isEmpty()) {
                    // Silence: wait until the client gives up.
                    char c;
                    while (!m_stop && waitReadable(fd, 60000) && ::recv(fd, &c, 1, 0) > 0) {}
                    open = false;
                    break;
                }
                for (const Piece& piece : reply) {
                    if (piece.pauseBeforeMs > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(piece.pauseBeforeMs));
                    ::send(fd, piece.bytes.constData(), size_t(piece.bytes.size()), MSG_NOSIGNAL);
                }
            }
            ::close(fd);
        }
    }

    QList<Reply> m_replies;
    int m_listen = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_messages;
};
