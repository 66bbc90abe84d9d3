#pragma once
// FakeHttpServer: an HTTP/1.1 server on 127.0.0.1 for the outside-service clients. It records
// each request and answers by path (the target without its query) with a canned reply, or
// closes the connection without answering. One request per connection.
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace variz::test {

inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "test_common_services";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives for the whole test run
}

class FakeHttpServer
{
public:
    struct Request
    {
        QByteArray method, target;
        std::map<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
        QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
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

    QString url(const QString& path = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void reply(const QByteArray& path, int status, const QByteArray& contentType, const QByteArray& body)
    {
        const QByteArray reason = status == 200 ? "OK" : status == 401 ? "Unauthorized" : "Error";
        m_replies[path] = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + contentType
                          + "\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body;
    }
    // Requests to the path are answered by closing the connection.
    void hangUp(const QByteArray& path) { m_replies[path] = QByteArray(); }
    const std::vector<Request>& requests() const { return m_requests; }

private:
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
        auto it = m_replies.find(r.path());
        if (it != m_replies.end() && !it->second.isEmpty())
            socket->write(it->second);
        else if (it == m_replies.end())
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QByteArray, QByteArray> m_replies;
    std::vector<Request> m_requests;
};

} // namespace variz::test
