#include "recordingrequestmanager.h"

#include "common/core/clock.h"
#include "host/core/znhhttpserver.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

using namespace znh;

namespace {

JsonValue J(const QString& text)
{
    return JsonValue::parse(text);
}

QString Req(int id, const char* method, int sender, const QString& checksum = QString(), const QString& more = QString())
{
    return QStringLiteral(R"({"jsonrpc":"2.0","id":%1,"method":"%2","params":{"senderid":%3,"datachecksum":"%4"%5}})")
        .arg(id)
        .arg(QLatin1String(method))
        .arg(sender)
        .arg(checksum, more.isEmpty() ? QString() : u',' + more);
}

class HostRequestRoad : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_host_core";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override
    {
        variz::ProgramClock::setMachineClock([] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)); });
        m_manager = std::make_unique<TRecordingRequestManager>(TRequestManagerConfig(), m_dir.path());
        m_server = std::make_unique<TZNHHttpServer>(*m_manager);
        m_port = m_server->Start(QStringLiteral("127.0.0.1"), 0);
        ASSERT_GT(m_port, 0);
    }
    void TearDown() override
    {
        m_server->Stop();
        variz::ProgramClock::setMachineClock({});
    }

    // Runs an HTTP exchange on another thread while this (the owning) thread serves it.
    template <class Fn>
    httplib::Result Exchange(Fn&& call)
    {
        auto future = std::async(std::launch::async, [&] {
            httplib::Client client("127.0.0.1", m_port);
            client.set_url_encode(false);
            return call(client);
        });
        while (future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return future.get();
    }
    QString Post(const QString& body, const char* path = "/ZVRPCFrontEnd")
    {
        httplib::Result r = Exchange([&](httplib::Client& c) {
            return c.Post(path, body.toUtf8().toStdString(), "application/json");
        });
        EXPECT_TRUE(r);
        if (!r)
            return QString();
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*");
        return QString::fromLatin1(r->body);
    }
    JsonValue Call(const QString& body) { return J(Post(body)); }
    static JsonValue Error(int id, int code, const QString& message)
    {
        return J(QStringLiteral(R"({"jsonrpc":"2.0","id":%1,"error":{"code":%2,"message":%3,"data":{}}})")
                     .arg(id)
                     .arg(code)
                     .arg(variz::JsonQuote(message, variz::JsonEscape::Plain)));
    }
    int Register()
    {
        return int(JsonToInt(Call(Req(1, "ztpc_register", 0)).find(u"result")->find(u"clientid")));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TRecordingRequestManager> m_manager;
    std::unique_ptr<TZNHHttpServer> m_server;
    int m_port = 0;
};

} // namespace

TEST_F(HostRequestRoad, EmptyAndUnreadableRequestsAreAnsweredWithIdMinusOne)
{
    EXPECT_EQ(Call(QString()), Error(-1, -32008, QStringLiteral("Richiesta non valida: (Empty request)")));
    EXPECT_EQ(Call(QStringLiteral("{")), Error(-1, -32700, QStringLiteral("Invalid content [{]")));
}

TEST_F(HostRequestRoad, SendersAndMethodsAreChecked)
{
    EXPECT_EQ(Call(Req(5, "ztpc_getalllists", 0)), Error(5, -32004, QStringLiteral("Client non identificato [Req.:5, Client:0]")));
    EXPECT_EQ(Call(Req(6, "ztpc_register", -3)), Error(6, -32005, QStringLiteral("Client id non valido [Req.:6, Client:-3]")));
    EXPECT_EQ(Call(Req(7, "ZTPC_GETALLLISTS", 0)), Error(7, -32010, QStringLiteral("Applicazione sconosciuta: ZTPC_GETALLLISTS")));
    EXPECT_EQ(Call(Req(8, "zqcr_foo", 0)), Error(8, -32007, QStringLiteral("Richiesta sconosciuta: zqcr_foo")));
    EXPECT_EQ(Call(Req(9, "ztpc_logout", 4)), Error(9, -32001, QStringLiteral("Client non registrato o non abilitato [Req.:9, Client:4]")));
    const int client = Register();
    EXPECT_EQ(Call(Req(10, "ztpc_opentakeawaysession", client)),
              Error(10, -32007, QStringLiteral("Richiesta sconosciuta: ztpc_opentakeawaysession")));
}

TEST_F(HostRequestRoad, RegistrationAndDuplicateRequests)
{
    EXPECT_EQ(*Call(Req(1, "ztpc_register", 0)).find(u"result"),
              J(R"({"clientid":1,"clientalias":"Client1","lastrequestid":0})"));
    EXPECT_TRUE(Call(Req(7, "ztpc_logout", 1)).find(u"result"));
    EXPECT_EQ(Call(Req(7, "ztpc_logout", 1)), Error(7, -32006, QStringLiteral("Richiesta già processata [Req.:7, Client:1]")));
    // A second device (registered from another address) may use the same request id.
    m_manager->Storage().Clients().RegisterClient(2, QStringLiteral("Client2"), QStringLiteral("10.0.0.2"), true);
    EXPECT_TRUE(Call(Req(7, "ztpc_logout", 2)).find(u"result"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Call(Req(3, "ztpc_getclients", 0)).find(u"result")->find(u"clients")->count(), 2);
}

TEST_F(HostRequestRoad, AFailedRequestMayBeSentAgain)
{
    const int client = Register();
    m_manager->FailingList = ltOperators;
    EXPECT_TRUE(Call(Req(4, "ztpc_getoperators", client)).find(u"error"));
    m_manager->FailingList = ltCount;
    EXPECT_TRUE(Call(Req(4, "ztpc_getoperators", client)).find(u"result"));
}

TEST_F(HostRequestRoad, QueryTextAndFormPostAnswerLikeThePostOfTheText)
{
    const int client = Register();
    const QString checksum = m_manager->GetListCheckSum();
    const QString text = Req(2, "ztpc_getoperators", client, checksum);
    const QString viaPost = Post(text);
    const httplib::Result get = Exchange([&](httplib::Client& c) {
        return c.Get(("/ZVRPCFrontEnd?" + Req(3, "ztpc_getoperators", client, checksum)).toStdString());
    });
    ASSERT_TRUE(get);
    JsonValue expectedGet = J(viaPost);
    expectedGet.at(1) = JsonValue::number(int64_t(3));
    EXPECT_EQ(J(QString::fromLatin1(get->body)), expectedGet);
    const httplib::Result form = Exchange([&](httplib::Client& c) {
        return c.Post("/ZVRPCFrontEnd", ("json_string=" + Req(4, "ztpc_getoperators", client, checksum)).toStdString(),
                      "application/x-www-form-urlencoded");
    });
    ASSERT_TRUE(form);
    EXPECT_TRUE(J(QString::fromLatin1(form->body)).find(u"result"));
    for (const char* path : {"/zvrpcfrontend", "/", "/ZVRPCFrontEnd/"})
        EXPECT_TRUE(Post(Req(9, "ztpc_getoperators", client), path).isEmpty()) << path;
}

TEST_F(HostRequestRoad, ChecksumIsTheLocalClockReadAsUnixTime)
{
    Call(Req(1, "zqcr_validateqrcode", 0, QString(), QStringLiteral(R"("qrcode":"1")")));
    EXPECT_TRUE(m_manager->GetListCheckSum().isEmpty());
    const int client = Register();
    EXPECT_EQ(m_manager->GetListCheckSum(), QStringLiteral("1704067200"));
    EXPECT_EQ(*Call(Req(2, "ztpc_getalllists", client, "1704067200")).find(u"result")->find(u"datachecksum"),
              JsonValue::string(QStringLiteral("1704067200")));
    EXPECT_EQ(*Call(Req(3, "ztpc_getoperators", client, "old")).find(u"result")->find(u"datachecksum"),
              JsonValue::string(QString()));
    EXPECT_EQ(Call(Req(4, "ztpc_getresourcesstates", client, "old")),
              Error(4, -32003, QStringLiteral("Archivio dati non allineato [Req.:4, Client:%1]").arg(client)));
    const JsonValue close = Call(Req(5, "ztpc_closeresourcesession", client, "old", QStringLiteral(R"("resourceid":5)")));
    EXPECT_TRUE(JsonToText(close.find(u"result")->find(u"servermessage"))
                    .startsWith(QStringLiteral("Archivio dati non allineato [Req.:5, Client:%1]").arg(client)));
    EXPECT_TRUE(m_manager->Calls.contains(QStringLiteral("CloseResourceSession")));
}

TEST_F(HostRequestRoad, AFailingListStopsTheLaterOnesAndOptimisedSyncPassesTheLastTime)
{
    const int client = Register();
    const QString checksum = m_manager->GetListCheckSum();
    m_manager->FailingList = ltOperators;
    EXPECT_EQ(Call(Req(2, "ztpc_getalllists", client, checksum)), Error(2, -32000, QStringLiteral("Lettura operatori fallita")));
    EXPECT_EQ(m_manager->Calls.last(), QStringLiteral("GetList %1").arg(ltOperators));
    m_manager->FailingList = ltCount;
    m_manager->ListSyncTimes.clear();
    Call(Req(3, "ztpc_getoperators", client, checksum));
    EXPECT_EQ(m_manager->ListSyncTimes.back(), variz::ToDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
}

TEST_F(HostRequestRoad, CloseSendsOnlyWhatWasAddedSinceTheDeviceLastRead)
{
    const int client = Register();
    const QString checksum = m_manager->GetListCheckSum();
    auto line = [](int id, int amount) {
        return CreateOrderLine(id, 12, 0, 0, "A", Currency::fromUnits(amount), Currency::fromUnits(1), 1, oltItem, 0,
                               false, 0, QString(), 0, QString(), 0, 0);
    };
    m_manager->ContentOrders = {line(1, 2), line(2, 1)};
    Call(Req(2, "ztpc_getresourcecontent", client, checksum, QStringLiteral(R"("resourceid":5)")));
    // Another device reading the same table does not change what this device's close sends.
    m_manager->Storage().Clients().RegisterClient(9, QStringLiteral("Other"), QStringLiteral("10.0.0.9"), true);
    m_manager->ContentOrders = {line(1, 7)};
    Call(Req(3, "ztpc_getresourcecontent", 9, checksum, QStringLiteral(R"("resourceid":5)")));

    TCloseResourceSessionRequest close;
    close.UID = 4;
    close.SenderID = client;
    close.DataChecksum = checksum;
    close.ResourceId = 5;
    close.Orders = {line(1, 3), line(2, 1), line(3, 4)};
    Call(WriteRequest(close));
    ASSERT_EQ(m_manager->ClosedDelta.size(), 3u);
    EXPECT_EQ(m_manager->ClosedDelta[0].Amount, Currency::fromUnits(1));
    EXPECT_EQ(m_manager->ClosedDelta[1].Amount, Currency());
    EXPECT_EQ(m_manager->ClosedDelta[2].Amount, Currency::fromUnits(4));
}

TEST_F(HostRequestRoad, AReservationOpensATakeAwayOrderAndLeavesTheCacheAlone)
{
    const int client = Register();
    const JsonValue answer = Call(Req(2, "ztpc_openresourcesession", client, m_manager->GetListCheckSum(),
                                      QStringLiteral(R"("resourceid":5,"reservation":true)")));
    EXPECT_EQ(m_manager->TakeAwayShipping, stCollectFromStore);
    EXPECT_EQ(m_manager->TakeAwayPayment, 255);
    EXPECT_EQ(*answer.find(u"result")->find(u"reservationid"), JsonValue::number(int64_t(55)));
    EXPECT_EQ(m_manager->CachedOrders(client, 5), nullptr);
}

TEST_F(HostRequestRoad, QRCodeValidationAnswersStatusInResultOrInErrorData)
{
    const QString text = Req(1, "zqcr_validateqrcode", 0, QString(), QStringLiteral(R"("qrcode":"000123")"));
    EXPECT_EQ(*Call(text).find(u"result"), J(R"({"servermessage":"Validazione completa.","status":0})"));
    const JsonValue refused = Call(text);
    EXPECT_EQ(refused.find(u"result"), nullptr);
    EXPECT_EQ(*refused.find(u"error"),
              J(R"({"code":-32000,"message":"QRCode già validato o non validabile.","data":{"status":2}})"));
}

TEST_F(HostRequestRoad, ABodyAboveFourMegabytesIsRefusedAsTooLarge)
{
    const httplib::Result r = Exchange([](httplib::Client& c) {
        return c.Post("/ZVRPCFrontEnd", std::string(TZNHHttpServer::MaxBodyBytes + 1, ' '), "application/json");
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
    EXPECT_EQ(J(QString::fromLatin1(r->body)), Error(-1, -32008, QStringLiteral("Richiesta non valida: (Richiesta troppo grande)")));
}

TEST_F(HostRequestRoad, ClientManagementIsRefusedFromOtherAddresses)
{
    const QString answer = m_manager->HandleRequest(TSVCustomInfo(), QStringLiteral("/ZVRPCFrontEnd"),
                                                    Req(3, "ztpc_deleteclient", 0, QString(), QStringLiteral(R"("clientid":1)")),
                                                    QStringLiteral("192.0.2.5"));
    EXPECT_EQ(J(answer), Error(3, -32001, QStringLiteral("Client non autorizzato alla gestione [Req.:3, Client:0]")));
}

TEST_F(HostRequestRoad, ARegistrationReplacesOnlyTheDeviceOfTheSameConnectionAddress)
{
    m_manager->Storage().Clients().RegisterClient(7, QStringLiteral("Other"), QStringLiteral("10.0.0.9"), true);
    Call(Req(1, "ztpc_register", 0, QString(), QStringLiteral(R"("ipaddress":"10.0.0.9")")));
    EXPECT_TRUE(m_manager->Storage().Clients().ClientIdExists(7));
    EXPECT_EQ(m_manager->Storage().Clients().GetClient(8).IpAddress, QStringLiteral("127.0.0.1"));
}

TEST_F(HostRequestRoad, AnUnreadableLoginNeverReachesTheLog)
{
    QStringList log;
    m_manager->SetOnLog([&log](const QString& line) { log << line; });
    const QString text = QStringLiteral(R"({"method":"ztpc_login","params":{"password":"segreta")");
    EXPECT_EQ(Call(text), Error(-1, -32700, QStringLiteral("Invalid content [") + text + u']'));
    ASSERT_EQ(log.size(), 1);
    EXPECT_FALSE(log.first().contains(QStringLiteral("segreta")));
}
