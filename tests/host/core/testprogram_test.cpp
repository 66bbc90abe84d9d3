#include "host/protocol/znhjson.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

using namespace znh;

namespace {

// The test program serving the road from its own process, with its clock at local
// 2024-01-01 00:00:00.
class HostTestProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        m_process.start(QStringLiteral(HOST_TEST_SERVER),
                        {m_dir.path(), QStringLiteral("--clock"), QStringLiteral("2024-01-01T00:00:00")});
        ASSERT_TRUE(m_process.waitForStarted(10000));
        ASSERT_TRUE(m_process.waitForReadyRead(10000)) << m_process.readAllStandardError().toStdString();
        const QString line = QString::fromLatin1(m_process.readLine()).trimmed();
        ASSERT_TRUE(line.startsWith(QLatin1String("port "))) << line.toStdString();
        m_port = line.mid(5).toInt();
    }
    void TearDown() override
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    JsonValue Post(const std::string& body)
    {
        httplib::Client client("127.0.0.1", m_port);
        const httplib::Result r = client.Post("/ZVRPCFrontEnd", body, "application/json");
        EXPECT_TRUE(r);
        if (!r)
            return JsonValue();
        EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*");
        return JsonValue::parse(QString::fromLatin1(r->body));
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

JsonValue J(const char* text)
{
    return JsonValue::parse(QString::fromUtf8(text));
}

} // namespace

TEST_F(HostTestProgram, ServesTheRoadOverHttpFromItsOwnProcess)
{
    EXPECT_EQ(Post(""),
              J(R"x({"jsonrpc":"2.0","id":-1,"error":{"code":-32008,"message":"Richiesta non valida: (Empty request)","data":{}}})x"));
    EXPECT_EQ(Post(R"({"jsonrpc":"2.0","id":1,"method":"ztpc_register","params":{"senderid":0,"datachecksum":""}})"),
              J(R"({"jsonrpc":"2.0","id":1,"result":{"clientid":1,"clientalias":"Client1","lastrequestid":0}})"));
    const JsonValue lists =
        Post(R"({"jsonrpc":"2.0","id":2,"method":"ztpc_getalllists","params":{"senderid":1,"datachecksum":""}})");
    EXPECT_EQ(*lists.find(u"result")->find(u"datachecksum"), JsonValue::string(QStringLiteral("1704067200")));
    EXPECT_EQ(lists.find(u"result")->find(u"operators")->count(), 1);

    const std::string logout =
        R"({"jsonrpc":"2.0","id":7,"method":"ztpc_logout","params":{"senderid":1,"datachecksum":"","username":"Mario"}})";
    EXPECT_EQ(Post(logout), J(R"({"jsonrpc":"2.0","id":7,"result":{}})"));
    EXPECT_EQ(*Post(logout).find(u"error")->find(u"message"),
              JsonValue::string(QStringLiteral("Richiesta già processata [Req.:7, Client:1]")));
}

TEST_F(HostTestProgram, AKilledProgramKeepsItsClientsForTheNextStart)
{
    Post(R"({"jsonrpc":"2.0","id":1,"method":"ztpc_register","params":{"senderid":0,"datachecksum":""}})");
    m_process.kill();
    ASSERT_TRUE(m_process.waitForFinished(10000));
    SetUp();
    const JsonValue again =
        Post(R"({"jsonrpc":"2.0","id":1,"method":"ztpc_register","params":{"senderid":0,"datachecksum":""}})");
    EXPECT_EQ(*again.find(u"result")->find(u"clientid"), JsonValue::number(int64_t(2)));
}
