// The monitors' production statistics copied into the production tables, and the line
// states of a table's session.
#include "hotel/restaurant/engine/kitchenmonitormanager.h"
#include "hotel/restaurant/engine/kitchensessions.h"
#include "hotel/restaurant/engine_tables/tablesfixture.h"

namespace variz::test {
namespace {

using namespace variz::comande;

class Statistics : public IKitchenMonitorManager
{
public:
    int FindByDesc(const QString&) const override { return 0; }
    void SendEditLineSequence(int, int, int, int, const QString&, TDateTime) override {}
    QString LastReply() const override { return QString(); }
    TOrderList SendStatisticsByDateRequest(TDateTime, TDateTime) override { return orders; }
    std::optional<TSessionLinesStatus> SendLinesStatusRequest(const QString& uuid, int resourceId) override
    {
        asked = {uuid, resourceId};
        return status;
    }
    TOrderList orders;
    std::optional<TSessionLinesStatus> status;
    std::pair<QString, int> asked;
};

class KitchenImportTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        rist = std::make_unique<TdmRist>(&conn(), nullptr);
        rist->SetKitchenMonitorManager(&monitor);
    }

    TOrderPtr order(int id, const char* created, const char* completed)
    {
        auto o = std::make_shared<TOrder>();
        o->Id = id;
        o->OperatorName = QStringLiteral("D'Amico");
        o->CreationDateTime = TDateTimeValue(QString::fromLatin1(created));
        o->CompletionDateTime = TDateTimeValue(QString::fromLatin1(completed));
        o->DestinationDescription = QStringLiteral("Cucina");
        monitor.orders.push_back(o);
        return o;
    }

    static TOrderLine line(int id, int orderId, const char* completed, const char* produced)
    {
        return TOrderLine::FromStatistics(id, orderId, TDateTimeValue(QStringLiteral("20260314120000000")),
                                          TDateTimeValue(QString::fromLatin1(completed)),
                                          TDateTimeValue(QString::fromLatin1(produced)), 33, QStringLiteral("Pasta"));
    }

    int count(const char* table) { return SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

    Statistics monitor;
    std::unique_ptr<TdmRist> rist;
};

TEST_F(KitchenImportTest, CompletedOrdersAndLinesAreCopiedOnce)
{
    order(1, "20260314120000000", "20260314121500000")->OrderLines.push_back(line(10, 1, "20260314121000000", ""));
    order(2, "20260314120000000", "");
    auto third = order(3, "20260314130000000", "20260314131500000");
    third->OrderLines.push_back(line(30, 3, "20260314131000000", "20260314130500000"));
    third->OrderLines.push_back(line(31, 3, "", ""));
    std::vector<int> progress;
    auto outcome = rist->ImportKitchenMonitorData(0, 1, [&](int p) { progress.push_back(p); });
    EXPECT_TRUE(outcome.Success);
    EXPECT_EQ(outcome.ImportedCount, 2);
    EXPECT_EQ(outcome.OutcomeMessage, QStringLiteral("Importazione completa"));
    EXPECT_EQ(progress, (std::vector<int>{0, 33, 100}));
    EXPECT_EQ(count("PRODUCTION_ORDERS"), 2);
    EXPECT_EQ(count("PRODUCTION_LINES_STATS"), 2);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT OPERATOR_NAME FROM PRODUCTION_ORDERS WHERE ID = 1")).toString(),
              QStringLiteral("D'Amico"));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT CAST(PRODUCTION_DATETIME AS VARCHAR(30)) FROM PRODUCTION_LINES_STATS "
                                                  "WHERE ID = 10")).toString(),
              QStringLiteral("2026-03-14 12:10:00.0000")) << "no production time: the completion time";

    // Again, with a new completed line of an order already there.
    third->OrderLines[1] = line(31, 3, "20260314132000000", "");
    outcome = rist->ImportKitchenMonitorData(0, 1);
    EXPECT_TRUE(outcome.Success);
    EXPECT_EQ(outcome.ImportedCount, 2);
    EXPECT_EQ(count("PRODUCTION_ORDERS"), 2);
    EXPECT_EQ(count("PRODUCTION_LINES_STATS"), 3);
}

TEST_F(KitchenImportTest, NothingOrAFailureIsToldAndLeavesNothing)
{
    auto outcome = rist->ImportKitchenMonitorData(0, 1);
    EXPECT_FALSE(outcome.Success);
    EXPECT_EQ(outcome.OutcomeMessage, QStringLiteral("Nessun record importato"));

    order(1, "20260314120000000", "20260314121500000");
    order(2, "20260314120000000", "2026x314121500000"); // unreadable: the whole import is undone
    outcome = rist->ImportKitchenMonitorData(0, 1);
    EXPECT_FALSE(outcome.Success);
    EXPECT_EQ(outcome.ImportedCount, 0);
    EXPECT_FALSE(outcome.OutcomeMessage.isEmpty());
    EXPECT_EQ(count("PRODUCTION_ORDERS"), 0);
}

TEST_F(KitchenImportTest, SessionLineStatesOfTheTablesSession)
{
    sql("UPDATE TAVOLI SET SESSIONUNIQUEID = 'ab-12' WHERE CODICE = 5");
    TSessionLinesStatus status;
    EXPECT_FALSE(rist->GetSessionLinesStatus(5, status));
    EXPECT_EQ(monitor.asked, (std::pair<QString, int>{QStringLiteral("ab-12"), 5}));

    monitor.status = TSessionLinesStatus{{QStringLiteral("ab-12"), 5}, {{9, 100, 40, 3, QStringLiteral("Pasta"), QStringLiteral("READY")},
                                                                        {10, 101, 40, 0, QStringLiteral("Vino"), QStringLiteral("NEW")}}};
    ASSERT_TRUE(rist->GetSessionLinesStatus(4, status));
    EXPECT_EQ(monitor.asked, (std::pair<QString, int>{QString(), 4})) << "a table without session asks with an empty id";
    ASSERT_EQ(status.Lines.size(), 2u);
    EXPECT_EQ(status.Lines[1].Status, QStringLiteral("NEW"));

    TSessioniKitchenMonitor sessions(*rist);
    std::vector<TKMSessionLineState> states;
    ASSERT_TRUE(sessions.GetSessionLinesStatus(5, states));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].externalId, 100);
    EXPECT_EQ(states[0].status, QStringLiteral("READY"));
}

} // namespace
} // namespace variz::test
