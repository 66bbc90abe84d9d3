#pragma once
// A scripted SMTP server on 127.0.0.1 for one client connection; it records the dialogue.
#include <QByteArray>
#include <QList>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class FakeSmtpServer
{
public:
    bool offerAuth = false;
    QByteArray user = "user";
    QByteArray password = "secret";
    int rcptCode = 250;

    QList<QByteArray> commands; // the client's lines, DATA content excluded
    QByteArray data;            // the message as received, without the final "."
    bool connected = false;

    FakeSmtpServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 1);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~FakeSmtpServer()
    {
        finish();
        if (m_listen >= 0)
            ::close(m_listen);
    }
    void start()
    {
        m_thread = std::thread([this] { serve(); });
    }
    // Waits for the dialogue to end; the recorded fields are safe to read afterwards.
    void finish()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    uint16_t port = 0;

    int listenFd() const { return m_listen; }

    // A client connected that nobody has accepted yet.
    bool hasPendingConnection() const
    {
        pollfd p{m_listen, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    void serve()
    {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0)
            return;
        m_fd = ::accept(m_listen, nullptr, nullptr);
        connected = true;
        put("220 fake.test ESMTP pronto");
        QByteArray line;
        while (get(line)) {
            commands << line;
            const QByteArray verb = line.left(4).toUpper();
            if (verb == "EHLO") {
                put("250-fake.test");
                if (offerAuth)
                    put("250-AUTH PLAIN LOGIN");
                put("250 8BITMIME");
            } else if (verb == "HELO") {
                put("250 fake.test");
            } else if (line.toUpper().startsWith("AUTH PLAIN")) {
                QByteArray resp = line.mid(11).trimmed();
                if (resp.isEmpty()) {
                    put("334 ");
                    if (!get(resp))
                        break;
                }
                authResult(QByteArray::fromBase64(resp) == '\0' + user + '\0' + password);
            } else if (line.toUpper().startsWith("AUTH LOGIN")) {
                QByteArray u = line.mid(11).trimmed(), pw;
                if (u.isEmpty()) {
                    put("334 VXNlcm5hbWU6");
                    if (!get(u))
                        break;
                }
                put("334 UGFzc3dvcmQ6");
                if (!get(pw))
                    break;
                authResult(QByteArray::fromBase64(u) == user && QByteArray::fromBase64(pw) == password);
            } else if (verb == "MAIL") {
                put("250 2.1.0 Ok");
            } else if (verb == "RCPT") {
                put(rcptCode == 250 ? "250 2.1.5 Ok" : QByteArray::number(rcptCode) + " 5.1.1 Destinatario sconosciuto");
            } else if (verb == "DATA") {
                put("354 Fine con <CRLF>.<CRLF>");
                QByteArray l;
                while (get(l) && l != ".")
                    data += (l.startsWith("..") ? l.mid(1) : l) + "\r\n";
                put("250 2.0.0 Ok: accodato");
            } else if (verb == "QUIT") {
                put("221 2.0.0 Arrivederci");
                break;
            } else if (verb == "RSET" || verb == "NOOP") {
                put("250 2.0.0 Ok");
            } else {
                put("502 5.5.2 Comando non riconosciuto");
            }
        }
        ::close(m_fd);
    }
    void authResult(bool ok)
    {
        put(ok ? "235 2.7.0 Autenticato" : "535 5.7.8 Credenziali non valide");
    }
    void put(const QByteArray& l)
    {
        const QByteArray out = l + "\r\n";
        [[maybe_unused]] auto n = ::send(m_fd, out.constData(), size_t(out.size()), MSG_NOSIGNAL);
    }
    bool get(QByteArray& line)
    {
        for (;;) {
            const qsizetype eol = m_buffer.indexOf("\r\n");
            if (eol >= 0) {
                line = m_buffer.left(eol);
                m_buffer.remove(0, eol + 2);
                return true;
            }
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                return false;
            char buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            m_buffer.append(buf, n);
        }
    }

    int m_listen = -1;
    int m_fd = -1;
    QByteArray m_buffer;
    std::thread m_thread;
};
