#pragma once
// FakeEscPosPrinter: an ESC/POS network printer on 127.0.0.1 for the tests and the bench. It
// keeps the bytes of each connection (one document per connection), answers every status
// request (DLE EOT n) with its status byte after an optional delay, or not at all when
// silent. Stop() closes the port so that the printer becomes unreachable; Start() takes the
// same port again.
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
#include <vector>

namespace variz::test {

class FakeEscPosPrinter
{
public:
    explicit FakeEscPosPrinter(int port = 0) { Start(port); }
    ~FakeEscPosPrinter() { Stop(); }

    void Start(int port = -1)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port < 0 ? m_port : port));
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 8);
        socklen_t len = sizeof a;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        m_stop = false;
        m_thread = std::thread([this] { Run(); });
    }

    void Stop()
    {
        if (!m_thread.joinable())
            return;
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }

    int port() const { return m_port; }
    void setStatus(char status) { m_status = status; }
    void setSilent(bool silent) { m_silent = silent; }
    void setReplyDelayMs(int ms) { m_delayMs = ms; }

    // The bytes of each finished or open connection, in connection order.
    QList<QByteArray> documents() const
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_documents;
    }
    int statusRequests() const { return m_statusRequests; }

private:
    void Run()
    {
        std::vector<pollfd> fds;
        std::vector<int> docIndex;
        while (!m_stop) {
            fds.assign(1, pollfd{m_listen, POLLIN, 0});
            for (int c : m_clients)
                fds.push_back(pollfd{c, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (c >= 0) {
                    std::lock_guard<std::mutex> g(m_lock);
                    m_clients.push_back(c);
                    m_docOf.push_back(int(m_documents.size()));
                    m_documents.append(QByteArray());
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP)))
                    continue;
                const size_t k = i - 1;
                char buf[4096];
                const ssize_t n = ::recv(m_clients[k], buf, sizeof buf, 0);
                if (n <= 0) {
                    ::close(m_clients[k]);
                    m_clients[k] = -1;
                    continue;
                }
                QByteArray chunk(buf, n);
                {
                    std::lock_guard<std::mutex> g(m_lock);
                    m_documents[m_docOf[k]].append(chunk);
                }
                for (qsizetype p = chunk.indexOf("\x10\x04"); p >= 0; p = chunk.indexOf("\x10\x04", p + 2)) {
                    ++m_statusRequests;
                    if (m_silent)
                        continue;
                    if (m_delayMs > 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(int(m_delayMs)));
                    const char s = m_status;
                    ::send(m_clients[k], &s, 1, MSG_NOSIGNAL);
                }
            }
            for (size_t k = m_clients.size(); k-- > 0;)
                if (m_clients[k] < 0) {
                    m_clients.erase(m_clients.begin() + long(k));
                    m_docOf.erase(m_docOf.begin() + long(k));
                }
        }
        for (int c : m_clients)
            ::close(c);
        m_clients.clear();
        m_docOf.clear();
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<char> m_status{0x12};
    std::atomic<bool> m_silent{false};
    std::atomic<int> m_delayMs{0};
    std::atomic<int> m_statusRequests{0};
    std::vector<int> m_clients;
    std::vector<int> m_docOf;
    mutable std::mutex m_lock;
    QList<QByteArray> m_documents;
    std::thread m_thread;
};

} // namespace variz::test
