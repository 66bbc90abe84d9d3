#pragma once
// A card terminal on 127.0.0.1 that follows a script: read so many bytes, write these
// bytes, pause. It records every byte the client wrote, how many connections it took and
// whether the client closed the connection at the end.
#include <QByteArray>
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

class FakeIngenico
{
public:
    struct Passo
    {
        enum Tipo { Leggi, Scrivi, Pausa } tipo;
        QByteArray byte;   // Scrivi
        int quanti = 0;    // Leggi: bytes; Pausa: ms
    };
    static Passo leggi(int n) { return {Passo::Leggi, {}, n}; }
    static Passo scrivi(QByteArray b) { return {Passo::Scrivi, std::move(b), 0}; }
    static Passo pausa(int ms) { return {Passo::Pausa, {}, ms}; }

    explicit FakeIngenico(std::vector<Passo> copione) : m_copione(std::move(copione))
    {
        m_ascolto = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_ascolto, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_ascolto, 4);
        socklen_t l = sizeof a;
        ::getsockname(m_ascolto, reinterpret_cast<sockaddr*>(&a), &l);
        m_porta = ntohs(a.sin_port);
        m_thread = std::thread([this] { esegui(); });
    }
    ~FakeIngenico()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_ascolto);
    }

    quint16 porta() const { return m_porta; }
    // Waits for the script to end (at most a few seconds) and gives what the client wrote.
    QByteArray ricevuti()
    {
        for (int i = 0; i < 200 && !m_finito; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::lock_guard g(m_lock);
        return m_ricevuti;
    }
    bool chiusoDalClient() const { return m_chiuso; }
    int connessioni() const { return m_connessioni; }

private:
    // Up to n bytes within ms; false on end of stream.
    bool leggi(int fd, int n, int ms)
    {
        auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (n > 0 && std::chrono::steady_clock::now() < fine) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char buf[512];
            const ssize_t r = ::recv(fd, buf, std::min<int>(n, sizeof buf), 0);
            if (r <= 0)
                return false;
            std::lock_guard g(m_lock);
            m_ricevuti.append(buf, r);
            n -= int(r);
        }
        return true;
    }

    void esegui()
    {
        int fd = -1;
        while (!m_stop && fd < 0) {
            pollfd p{m_ascolto, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0)
                fd = ::accept(m_ascolto, nullptr, nullptr);
        }
        if (fd < 0) {
            m_finito = true;
            return;
        }
        ++m_connessioni;
        for (const Passo& p : m_copione) {
            if (p.tipo == Passo::Leggi && !leggi(fd, p.quanti, 15000))
                break;
            if (p.tipo == Passo::Scrivi)
                ::send(fd, p.byte.constData(), p.byte.size(), MSG_NOSIGNAL);
            if (p.tipo == Passo::Pausa)
                std::this_thread::sleep_for(std::chrono::milliseconds(p.quanti));
        }
        // Whatever the client writes until it closes is recorded too.
        m_chiuso = !leggi(fd, 1 << 20, 5000);
        ::close(fd);
        m_finito = true;
    }

    std::vector<Passo> m_copione;
    int m_ascolto = -1;
    quint16 m_porta = 0;
    std::thread m_thread;
    std::mutex m_lock;
    QByteArray m_ricevuti;
    std::atomic<bool> m_stop{false}, m_finito{false}, m_chiuso{false};
    std::atomic<int> m_connessioni{0};
};

} // namespace variz::test
