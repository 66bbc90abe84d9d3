#pragma once
// FakeHttpServer: an HTTP/1.1 server on 127.0.0.1 for the clients of outside services. It
// records each request and answers with a canned reply: the one set for the request's path
// (the target without its query), else the default reply, else 404. It can also close the
// connection without answering (hangUp) or never answer at all (setSilent). One request
// per connection.
#include "support/coreapplication.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace variz::test {

class FakeHttpServer
{
public:
    struct Request
    {
        QByteArray method, target;
        std::map<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
        QByteArray path() const
        {
            const qsizetype query = target.indexOf('?');
            return query < 0 ? target : target.left(query);
        }
        QByteArray header(const QByteArray& name) const
        {
            auto it = headers.find(name);
            return it == headers.end() ? QByteArray() : it->second;
        }
        bool hasHeader(const QByteArray& name) const { return headers.count(name) != 0; }
    };

    FakeHttpServer()
    {
        ensureCoreApplication();
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    handle(socket, *buffer);
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // "127.0.0.1:<port>", and the URL of a path on it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    QString url(const QString& path = {}) const { return QStringLiteral("http://") + host() + path; }

    // The reply to requests for path.
    void reply(const QByteArray& path, int status, const QByteArray& contentType, const QByteArray& body,
               const QByteArray& extraHeaders = {})
    {
        m_replies[path] = response(status, reasonOf(status), contentType, body, extraHeaders);
    }
    // The reply to requests for any path without one of its own. extraHeaders are whole
    // header lines, each ended by CR LF.
    void setReply(int status, const QByteArray& reason, const QByteArray& contentType, const QByteArray& body,
                  const QByteArray& extraHeaders = {})
    {
        m_defaultReply = response(status, reason, contentType, body, extraHeaders);
    }
    // Requests to the path are answered by closing the connection.
    void hangUp(const QByteArray& path) { m_replies[path] = QByteArray(); }
    // Requests are recorded and never answered: the connection stays open.
    void setSilent(bool silent) { m_silent = silent; }
    const std::vector<Request>& requests() const { return m_requests; }

private:
    static QByteArray reasonOf(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        default: return "Error";
        }
    }

    static QByteArray response(int status, const QByteArray& reason, const QByteArray& contentType,
                               const QByteArray& body, const QByteArray& extraHeaders)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + contentType
               + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders
               + "Connection: close\r\n\r\n" + body;
    }

    void handle(QTcpSocket* socket, const QByteArray& buffer)
    {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request r;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.front().trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            r.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const qsizetype length = r.headers.count("content-length") ? r.headers["content-length"].toLongLong() : 0;
        if (buffer.size() < end + 4 + length)
            return;
        r.body = buffer.mid(end + 4, length);
        m_requests.push_back(r);
        if (m_silent)
            return;
        auto it = m_replies.find(r.path());
        if (it != m_replies.end())
            socket->write(it->second); // empty: hang up
        else if (m_defaultReply)
            socket->write(*m_defaultReply);
        else
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QByteArray, QByteArray> m_replies;
    std::optional<QByteArray> m_defaultReply;
    bool m_silent = false;
    std::vector<Request> m_requests;
};

} // namespace variz::test
