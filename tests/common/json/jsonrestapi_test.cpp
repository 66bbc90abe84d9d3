#include "common/json/jsonrestapi.h"

#include "printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <map>

using namespace variz;

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_common_json";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives for the whole test run
}

// An HTTP/1.1 server on 127.0.0.1 that records each request and answers with a canned reply
// (or never answers), one request per connection.
class FakeHttpServer
{
public:
    struct Request
    {
        QByteArray method, target;
        std::map<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    FakeHttpServer()
    {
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

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    void setReply(int status, const QByteArray& reason, const QByteArray& contentType, const QByteArray& body,
                  const QByteArray& extraHeaders = {})
    {
        m_reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + contentType
                  + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders
                  + "Connection: close\r\n\r\n" + body;
    }
    void setSilent(bool silent) { m_silent = silent; }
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
        if (!m_silent) {
            socket->write(m_reply);
            socket->disconnectFromHost();
        }
    }

    QTcpServer m_server;
    QByteArray m_reply;
    bool m_silent = false;
    std::vector<Request> m_requests;
};

class JsonRestApiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    FakeHttpServer server;
    const QString user = QStringLiteral("hotel");
    const QString password = QString::fromUtf16(u"p\u00E0ss:w");
    QByteArray expectedAuthorization() const { return "Basic " + (user + ':' + password).toUtf8().toBase64(); }
};

} // namespace

TEST_F(JsonRestApiTest, BaseUrlKeepsThePort)
{
    EXPECT_EQ(TJsonRestApi(QStringLiteral("cm.example.it:8080"), user, password, false).BaseUrl(),
              QStringLiteral("http://cm.example.it:8080/"));
    EXPECT_EQ(TJsonRestApi(QStringLiteral("cm.example.it"), user, password, true).BaseUrl(),
              QStringLiteral("https://cm.example.it/"));
}

TEST_F(JsonRestApiTest, PostSendsUtf8JsonWithCredentialsAtOnce)
{
    server.setReply(200, "OK", "application/json; charset=utf-8", QString::fromUtf16(u"{\"esito\":\"\u00E8 ok\"}").toUtf8());
    TJsonRestApi api(server.host(), user, password, false);
    const QString reply = api.PostJsonRequest(QStringLiteral("RestApi/ChannelManager"),
                                              QString::fromUtf16(u"{\"camera\":\"Caff\u00E8\"}"));
    EXPECT_EQ(reply, QString::fromUtf16(u"{\"esito\":\"\u00E8 ok\"}"));

    ASSERT_EQ(server.requests().size(), 1u);
    const auto& r = server.requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/RestApi/ChannelManager/");
    EXPECT_EQ(r.headers.at("authorization"), expectedAuthorization());
    EXPECT_EQ(r.headers.at("accept"), "application/json");
    EXPECT_EQ(r.headers.at("content-type"), "application/json");
    EXPECT_EQ(r.headers.at("content-encoding"), "utf-8");
    EXPECT_EQ(r.body, QString::fromUtf16(u"{\"camera\":\"Caff\u00E8\"}").toUtf8());
}

TEST_F(JsonRestApiTest, ActionEndingInASlashAndEmptyBody)
{
    server.setReply(200, "OK", "application/json", "[]");
    TJsonRestApi api(server.host(), user, password, false);
    EXPECT_EQ(api.PostJsonRequest(QStringLiteral("RestApi/Rates/"), QString()), QStringLiteral("[]"));
    ASSERT_EQ(server.requests().size(), 1u);
    const auto& r = server.requests().front();
    EXPECT_EQ(r.target, "/RestApi/Rates//");
    EXPECT_EQ(r.headers.at("content-length"), "0");
    EXPECT_EQ(r.headers.at("content-type"), "application/json");
    EXPECT_EQ(r.headers.at("content-encoding"), "utf-8");
    EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(JsonRestApiTest, GetOfTheExactUrlDecodedByItsCharset)
{
    server.setReply(200, "OK", "text/html; charset=ISO-8859-1", QByteArray("{\"n\":\"perch\xE9\"}"));
    TJsonRestApi api(QStringLiteral("unused.invalid"), user, password, false);
    const QString url = QStringLiteral("http://%1/api/rates?from=2024-01-31&to=2024-02-01").arg(server.host());
    EXPECT_EQ(api.RequestJSONFromUrl(url), QString::fromUtf16(u"{\"n\":\"perch\u00E9\"}"));
    ASSERT_EQ(server.requests().size(), 1u);
    const auto& r = server.requests().front();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/api/rates?from=2024-01-31&to=2024-02-01");
    EXPECT_EQ(r.headers.at("accept"), "text/html");
    EXPECT_EQ(r.headers.at("authorization"), expectedAuthorization());
}

TEST_F(JsonRestApiTest, ErrorAndRedirectStatusesRaiseWithTheirBody)
{
    struct Case
    {
        int status;
        QByteArray reason, extra;
    } cases[] = {{500, "Internal Server Error", {}},
                 {401, "Unauthorized", "WWW-Authenticate: Basic realm=\"cm\"\r\n"},
                 {404, "Not Found", {}},
                 {302, "Found", "Location: http://127.0.0.1:1/elsewhere\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        FakeHttpServer s;
        s.setReply(c.status, c.reason, "application/json", "{\"errore\":\"no\"}", c.extra);
        TJsonRestApi api(s.host(), user, password, false);
        try {
            api.PostJsonRequest(QStringLiteral("RestApi/ChannelManager"), QStringLiteral("{}"));
            ADD_FAILURE() << "no exception";
        } catch (const EHTTPProtocolError& e) {
            EXPECT_EQ(e.ErrorCode(), c.status);
            EXPECT_EQ(e.message(), QStringLiteral("HTTP/1.1 %1 %2").arg(c.status).arg(QString::fromLatin1(c.reason)));
            EXPECT_EQ(e.ErrorMessage(), QStringLiteral("{\"errore\":\"no\"}"));
        }
        EXPECT_EQ(s.requests().size(), 1u); // neither a challenge round nor a followed redirect
    }
}

TEST_F(JsonRestApiTest, RefusedConnection)
{
    quint16 port;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    TJsonRestApi api(QStringLiteral("127.0.0.1:%1").arg(port), user, password, false);
    EXPECT_THROW(api.PostJsonRequest(QStringLiteral("x"), QStringLiteral("{}")), EHTTPConnectionError);
}

TEST_F(JsonRestApiTest, SilentServerTimesOut)
{
    server.setSilent(true);
    TJsonRestApi api(server.host(), user, password, false);
    api.SetTimeout(300);
    QElapsedTimer timer;
    timer.start();
    try {
        api.RequestJSONFromUrl(QStringLiteral("http://%1/slow").arg(server.host()));
        ADD_FAILURE() << "no exception";
    } catch (const EHTTPConnectionError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Tempo scaduto"))) << e.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(server.requests().size(), 1u);
}
