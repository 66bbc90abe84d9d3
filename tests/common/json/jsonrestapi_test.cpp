#include "common/json/jsonrestapi.h"

#include "support/fakehttpserver.h"
#include "support/printers.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace variz;

namespace {

using variz::test::FakeHttpServer;

class JsonRestApiTest : public ::testing::Test
{
protected:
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

TEST_F(JsonRestApiTest, ConnectionClosedWithoutAReply)
{
    server.hangUp("/RestApi/ChannelManager/");
    TJsonRestApi api(server.host(), user, password, false);
    EXPECT_THROW(api.PostJsonRequest(QStringLiteral("RestApi/ChannelManager"), QStringLiteral("{}")),
                 EHTTPConnectionError);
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
