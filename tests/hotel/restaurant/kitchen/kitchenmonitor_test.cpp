// The kitchen-monitor client: the device list, the JSON-RPC requests as they go on the wire
// to a fake central device on 127.0.0.1, and the replies read back.
#include "common/json/jsonvalue.h"
#include "hotel/restaurant/kitchen/tkitchenmonitormanager.h"
#include "support/fakehttpserver.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::comande;
using variz::test::FakeHttpServer;

namespace {

class KitchenMonitorTest : public ::testing::Test
{
protected:
    TKitchenMonitorManager manager()
    {
        TKitchenMonitorDeviceList devices;
        const QStringList hostPort = server.host().split(u':');
        devices.push_back({1, QStringLiteral("Bar"), QStringLiteral("10.9.9.9"), 1, false});
        devices.push_back({2, QStringLiteral("Cucina"), hostPort[0], hostPort[1].toInt(), true});
        devices.push_back({3, QStringLiteral("Altra centrale"), QStringLiteral("10.9.9.9"), 1, true});
        return TKitchenMonitorManager(devices);
    }

    // The one request's body as a parsed value.
    JsonValue request() const
    {
        EXPECT_EQ(server.requests().size(), 1u);
        return JsonValue::parse(QString::fromUtf8(server.requests().back().body));
    }

    static QString at(const JsonValue& v, std::initializer_list<const char*> path)
    {
        const JsonValue* cur = &v;
        for (const char* name : path) {
            cur = cur->find(QString::fromLatin1(name));
            if (!cur)
                return QStringLiteral("<missing>");
        }
        return cur->isNull() ? QStringLiteral("null") : cur->isObject() ? cur->toJSON() : cur->valueText();
    }

    FakeHttpServer server;
};

TEST(KitchenMonitorDevicesTest, ParsesThreeAndFiveFieldItemsAndSkipsTheRest)
{
    const auto list = ParseKitchenMonitorDevices(
        QStringLiteral("Bar,10.0.0.1,8190;4,Forno,10.0.0.2, ,0;3,Pizzeria,10.0.0.3,9000,1;5,Grill,10.0.0.4,abc,1;x,y"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id, 1);
    EXPECT_EQ(list[0].Description, QStringLiteral("Bar"));
    EXPECT_EQ(list[0].Port, 8190);
    EXPECT_FALSE(list[0].IsCentral);
    EXPECT_EQ(list[1].Id, 3);
    EXPECT_EQ(list[1].Port, 9000);
    EXPECT_TRUE(list[1].IsCentral);
    EXPECT_EQ(list[2].Id, 5);
    EXPECT_EQ(list[2].Port, 8182);
    EXPECT_EQ(list.FindCentral().Id, 3);
    EXPECT_EQ(list.FindByDesc(QStringLiteral("bar")).Id, 0);
    EXPECT_EQ(list.FindById(5).Description, QStringLiteral("Grill"));
}

TEST_F(KitchenMonitorTest, TableOrderCarriesItsNumbersAndQuantitiesInTenThousandths)
{
    server.setReply(200, "OK", "application/json", "{\"jsonrpc\":\"2.0\",\"result\":\"ok\",\"id\":1}");
    TOrder o(40, 12, 5, QStringLiteral("T5"), QStringLiteral("Mario \"Zio\""), TDateTimeValue(EncodeDate(2026, 3, 14)),
             TDateTimeValue(), TDateTimeValue(), 0, 0, 1, 2, QString(), 7, QString(), 0, QStringLiteral("ab-12"));
    o.KmDeviceId = 2;
    o.OrderLines.push_back(TOrderLine(100, 40, 33, TDecimalValue(20000), QStringLiteral("Pasta\\r\\nsenza sale"), 0, 1,
                                      7, false, 5, 0, 9, QStringLiteral("A"), 0));
    o.OrderLines.push_back(TOrderLine(101, 40, 34, TDecimalValue(10000), QStringLiteral("Vino"), 0, 1, 8, false, 0, 0,
                                      0, QString(), 0));
    auto m = manager();
    EXPECT_EQ(m.SendNewOrder(o), QStringLiteral("ok"));
    EXPECT_EQ(m.LastReply(), QStringLiteral("ok"));

    const auto& r = server.requests().back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/");
    EXPECT_EQ(r.header("content-type"), "text/html");
    EXPECT_TRUE(r.body.startsWith("{\"jsonrpc\":\"2.0\",\"method\":\"new_order\",\"params\":{\"order\":{\"id\":40,"
                                  "\"completionDateTime\":\"\",\"creationDateTime\":\"20260314000000000\","
                                  "\"deliveryDateTime\":\"18991230000000000\",\"destinationId\":2,"
                                  "\"operatorName\":\"Mario \\\"Zio\\\"\","))
        << r.body.toStdString();
    EXPECT_TRUE(r.body.endsWith(",\"id\":1}"));
    EXPECT_TRUE(r.body.contains("\"description\":\"Pasta\\r\\nsenza sale\""));

    const JsonValue v = request();
    const JsonValue& lines = *v.find(u"params")->find(u"orderLines");
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(at(lines.at(0), {"quantity"}), QStringLiteral("20000"));
    EXPECT_EQ(at(lines.at(0), {"isNotification"}), QStringLiteral("false"));
    EXPECT_EQ(at(lines.at(1), {"isNotification"}), QStringLiteral("true"));
    EXPECT_EQ(at(lines.at(0), {"billReference"}), QStringLiteral("A"));
    EXPECT_EQ(at(v, {"params", "fulfillment", "type"}), QStringLiteral("EAT_IN"));
    EXPECT_EQ(at(v, {"params", "fulfillment", "numbers", "command"}), QStringLiteral("12"));
    EXPECT_EQ(at(v, {"params", "fulfillment", "customer"}), QStringLiteral("null"));
    EXPECT_EQ(at(v, {"params", "fulfillment", "pickupToken"}), QStringLiteral("null"));
    EXPECT_EQ(at(v, {"params", "fulfillment", "source", "system"}), QStringLiteral("ORLEVO"));
    EXPECT_EQ(at(v, {"params", "fulfillment", "source", "externalOrderId"}), QString());
    EXPECT_EQ(at(v, {"params", "fulfillment", "source", "externalCommandId"}), QStringLiteral("12"));
}

TEST_F(KitchenMonitorTest, TakeAwayOrderWithMobileAndPager)
{
    TOrder o;
    o.Target = 1;
    o.TakeAwayOrderId = 77;
    o.CustomerName = QStringLiteral("Rossi");
    o.CustomerPhone = QStringLiteral("333123");
    o.CustomerPager = 4;
    const JsonValue f = *TKitchenMonitorManager::NewOrderParams(o).find(u"fulfillment");
    EXPECT_EQ(at(f, {"type"}), QStringLiteral("TAKE_AWAY"));
    EXPECT_EQ(at(f, {"numbers"}), QStringLiteral("{\"takeAway\":\"77\"}"));
    EXPECT_EQ(f.find(u"customer")->find(u"phones")->toJSON(), QStringLiteral("[{\"type\":\"MOBILE\",\"number\":\"333123\"}]"));
    EXPECT_EQ(at(f, {"pickupToken"}), QStringLiteral("{\"kind\":\"GENERIC\",\"value\":\"4\"}"));
    EXPECT_EQ(at(f, {"source", "externalOrderId"}), QStringLiteral("77"));
    o.Target = 5;
    const JsonValue other = *TKitchenMonitorManager::NewOrderParams(o).find(u"fulfillment");
    EXPECT_EQ(at(other, {"type"}), QString());
    EXPECT_EQ(at(other, {"numbers"}), QStringLiteral("null"));
}

TEST_F(KitchenMonitorTest, MessageGoesToTheNamedDeviceThroughTheCentral)
{
    server.setReply(200, "OK", "application/json", "{\"result\":{\"done\":true}}");
    auto m = manager();
    const QString content = QStringLiteral("[12:30:00] Sala: Tavolo 5\\r\\npronto");
    EXPECT_EQ(m.SendMessage(QStringLiteral("Bar"), content, QStringLiteral("Sala"),
                            EncodeDate(2026, 3, 14) + EncodeTime(12, 30, 0)),
              QStringLiteral("{\"done\":true}"));
    EXPECT_EQ(server.requests().back().body,
              "{\"jsonrpc\":\"2.0\",\"method\":\"send_message\",\"params\":{\"destinationId\":1,\"message\":{\"id\":1,"
              "\"content\":\"[12:30:00] Sala: Tavolo 5\\r\\npronto\",\"creationDateTime\":\"20260314123000000\","
              "\"read\":false,\"sender\":\"Sala\"}},\"id\":1}");
    try {
        m.SendMessage(QStringLiteral("Pasticceria"), content, QStringLiteral("Sala"), 0);
        FAIL() << "unknown destination sent";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Destinazione (Pasticceria) non trovata"));
    }
}

struct ReplyCase
{
    QByteArray body;
    const char* error;
};

class KitchenMonitorReplyTest : public KitchenMonitorTest, public ::testing::WithParamInterface<ReplyCase>
{
};

TEST_P(KitchenMonitorReplyTest, ErrorsAndUnreadableRepliesRaise)
{
    server.setReply(200, "OK", "application/json", GetParam().body);
    auto m = manager();
    try {
        m.SendStepSequence(5, 2);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(GetParam().error));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, KitchenMonitorReplyTest,
                         ::testing::Values(ReplyCase{"{\"error\":\"Tavolo sconosciuto\"}", "Tavolo sconosciuto"},
                                           ReplyCase{"{\"error\":{\"code\":-1}}", "{\"code\":-1}"},
                                           ReplyCase{"{\"esito\":1}", "{\"esito\":1}"},
                                           ReplyCase{"non json", "non json"}));

TEST_F(KitchenMonitorTest, NoCentralOrNoDevices)
{
    TKitchenMonitorManager none{TKitchenMonitorDeviceList()};
    EXPECT_EQ(none.GetKitchenMonitorDestId(QStringLiteral("Bar")), -1);
    EXPECT_EQ(none.SendStepSequence(1, 1), QString());
    EXPECT_FALSE(none.SendLinesStatusRequest(QStringLiteral("u"), 1).has_value());
    EXPECT_TRUE(none.SendStatisticsByDateRequest(0, 1).empty());

    TKitchenMonitorDeviceList devices;
    devices.push_back({1, QStringLiteral("Bar"), QStringLiteral("127.0.0.1"), 1, false});
    TKitchenMonitorManager noCentral(devices);
    EXPECT_EQ(noCentral.GetKitchenMonitorDestId(QStringLiteral("Bar")), 1);
    EXPECT_EQ(noCentral.GetKitchenMonitorDestId(QStringLiteral("Pizzeria")), 0);
    try {
        noCentral.SendStepSequence(1, 1);
        FAIL() << "sent without a central";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Centrale Kitchen Monitor non trovata"));
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(KitchenMonitorTest, LineStatesAreReadBack)
{
    server.setReply(200, "OK", "application/json",
                    "{\"result\":{\"linesstatus\":{\"order\":{\"uuid\":\"ab-12\",\"resourceid\":5},"
                    "\"lines\":[{\"id\":9,\"externalid\":100,\"orderid\":40,\"ksqid\":3,\"name\":\"Pasta\","
                    "\"status\":\"READY\"}]}}}");
    auto m = manager();
    const auto status = m.SendLinesStatusRequest(QStringLiteral("ab-12"), 5);
    EXPECT_EQ(server.requests().back().body,
              "{\"jsonrpc\":\"2.0\",\"method\":\"get_session_lines_status\",\"params\":{\"sessionOrder\":"
              "{\"uuid\":\"ab-12\",\"resourceid\":5}},\"id\":1}");
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->Order.Uuid, QStringLiteral("ab-12"));
    EXPECT_EQ(status->Order.ResourceId, 5);
    ASSERT_EQ(status->Lines.size(), 1u);
    EXPECT_EQ(status->Lines[0].ExternalId, 100);
    EXPECT_EQ(status->Lines[0].KSQId, 3);
    EXPECT_EQ(status->Lines[0].Status, QStringLiteral("READY"));

    server.setReply(200, "OK", "application/json", "{\"result\":{}}");
    EXPECT_FALSE(m.SendLinesStatusRequest(QStringLiteral("ab-12"), 5).has_value());
}

TEST_F(KitchenMonitorTest, StatisticsAreReadAsOrdersWithLines)
{
    server.setReply(200, "OK", "application/json",
                    "{\"result\":[{\"order\":{\"id\":40,\"operatorName\":\"Mario\",\"referenceId\":12,"
                    "\"completionDateTime\":\"x\",\"resourceId\":5,\"target\":0,\"destinationId\":2,"
                    "\"destinationDescription\":\"Cucina\",\"sequence\":1},\"orderLineStatistics\":["
                    "{\"orderLineId\":100,\"creationDateTime\":\"20260314120000000\",\"productId\":33,"
                    "\"orderLineDescription\":\"Pasta\"}]}]}");
    auto m = manager();
    const TOrderList orders = m.SendStatisticsByDateRequest(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    EXPECT_TRUE(server.requests().back().body.contains(
        "\"params\":{\"firstDate\":20260301000000000,\"lastDate\":20260331000000000}"));
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]->ReferenceId, 12);
    EXPECT_EQ(orders[0]->CompletionDateTime.Value, QStringLiteral("x"));
    EXPECT_EQ(orders[0]->DestinationDescription, QStringLiteral("Cucina"));
    ASSERT_EQ(orders[0]->OrderLines.size(), 1u);
    const TOrderLine& l = orders[0]->OrderLines[0];
    EXPECT_EQ(l.OrderId, 40);
    EXPECT_EQ(l.Status, -1);
    EXPECT_EQ(l.CreationDateTime.ToDateTime(), EncodeDate(2026, 3, 14) + EncodeTime(12, 0, 0));
    EXPECT_EQ(l.ProductionDateTime.Value, QString());
    EXPECT_THROW(l.ProductionDateTime.ToDateTime(), EConvertError);

    server.setReply(200, "OK", "application/json", "{\"result\":{\"order\":1}}");
    EXPECT_THROW(m.SendStatisticsByDateRequest(0, 1), Exception);
}

TEST_F(KitchenMonitorTest, NetConfigListsEachDeviceWithItsCategories)
{
    server.setReply(200, "OK", "application/json", "{\"result\":\"ok\"}");
    auto m = manager();
    m.ObjectConfigurations.push_back({9, 2, kmltNotification, QStringLiteral("#ff0000")});
    m.ObjectConfigurations.push_back({8, 1, kmltOrder, QStringLiteral("#00ff00")});
    m.SendNetConfig();
    const QByteArray body = server.requests().back().body;
    EXPECT_TRUE(body.contains("\"params\":{\"checkDate\":false,\"netConfigs\":[{\"destinationId\":1,\"description\":\"Bar\","
                              "\"destinationIp\":\"10.9.9.9\",\"port\":1,\"central\":false,\"categoryConfigurations\":"
                              "[{\"categoryId\":8,\"lineType\":1,\"colorId\":\"#00ff00\"}]},"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("\"categoryConfigurations\":[{\"categoryId\":9,\"lineType\":2,\"colorId\":\"#ff0000\"}]"));
}

} // namespace
