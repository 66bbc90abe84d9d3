// Kitchen-monitor orders built from a ticket's lines: per course or per destination, cover
// and cancelled lines, take-away names, variations, and the global monitor's copy.
#include "hotel/restaurant/engine_tables/tablesfixture.h"
#include "common/core/prompt.h"
#include "fakekitchenmonitors.h"

namespace variz::test {
namespace {

using namespace variz::comande;

using Monitors = FakeKitchenMonitors;

class MonitorOrdersTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, COPERTO) VALUES (50, 1, 'Coperto', 'S')");
        rist = std::make_unique<TdmRist>(&conn(), nullptr);
        DestinazioniConMonitor(*rist, monitors, &globalPass);
        testata.IdTavolo = QStringLiteral("5");
        testata.DescrizioneTavolo = QStringLiteral("T5");
        testata.ProgrComanda = 12;
        testata.AvanzSeq = 1;
    }

    static TLineaComanda riga(int idMov, int piatto, const QString& descr, double q, int seq, int dest1, int dest2 = 0,
                              bool variazione = false, int colleg = 0, int prioritario = 0)
    {
        return TLineaComanda(descr, q, variazione, 0, dest1, dest2, 0, 0, 0, 0, seq, QString(), false, piatto, idMov,
                             QString(), QString(), 0, 0, colleg, false, 0, 0, 0, 0, prioritario, 0, QString(), 0, 0, 0);
    }

    static std::vector<std::pair<int, int>> devicesAndSequences(const TOrderList& orders)
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& o : orders)
            out.emplace_back(o->KmDeviceId, o->Sequence);
        return out;
    }

    Monitors monitors;
    bool globalPass = false;
    std::unique_ptr<TdmRist> rist;
    TdmRist::TTestataOrdineCucina testata;
};

TEST_F(MonitorOrdersTest, OneOrderPerCourseOrOnePerDestination)
{
    const TListaComande linee = {riga(1, 10, QStringLiteral("Spritz"), 2, 1, 1), riga(2, 11, QStringLiteral("Caffe"), 1, 2, 1)};
    const TOrderList perCorso = rist->OrdiniKitchenMonitor(linee, testata, 0);
    EXPECT_EQ(devicesAndSequences(perCorso), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
    EXPECT_EQ(perCorso[0]->Status, 1) << "the table has reached course 1";
    EXPECT_EQ(perCorso[1]->Status, 0);
    EXPECT_EQ(perCorso[0]->OrderLines[0].Quantity.Value, 20000);
    EXPECT_NE(perCorso[0]->OrderLines[0].OrderLineIdGen, perCorso[1]->OrderLines[0].OrderLineIdGen);

    impostazioni({}, {{QStringLiteral("R_KitchenMonitor_OrdersSendMode"), QStringLiteral("1")}});
    const TOrderList perDestinazione = rist->OrdiniKitchenMonitor(linee, testata, 0);
    EXPECT_EQ(devicesAndSequences(perDestinazione), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(perDestinazione[0]->OrderLines.size(), 2u);
}

TEST_F(MonitorOrdersTest, LineStatesVariationsAndTakeAwayNames)
{
    testata.IdTavolo = QStringLiteral("-4");
    testata.TipoAsporto = 1;
    testata.DescrizioneTavolo = QStringLiteral("(D) Rossi");
    testata.CodiceAsporto = 31;
    const TListaComande linee = {riga(1, 50, QStringLiteral("Coperto"), -2, 1, 1),
                                 riga(2, 10, QStringLiteral("Spritz"), -1, 1, 1),
                                 riga(3, 11, QStringLiteral("Panino"), 1, 1, 1, 0, false, 0, 1),
                                 riga(4, 12, QStringLiteral("senza cipolla"), 1, 1, 1, 0, true, 3),
                                 riga(5, 13, QStringLiteral("salsa"), -1, 1, 1, 0, true, 3),
                                 riga(6, -1, QStringLiteral("-- testo --"), 0, 1, 1)};
    const TOrderList orders = rist->OrdiniKitchenMonitor(linee, testata, 0);
    ASSERT_EQ(orders.size(), 1u);
    const TOrder& o = *orders[0];
    EXPECT_EQ(o.ResourceDescription, QStringLiteral("Consegna Rossi"));
    EXPECT_EQ(o.Target, 2);
    EXPECT_EQ(o.TakeAwayOrderId, 31);
    ASSERT_EQ(o.OrderLines.size(), 3u);
    EXPECT_EQ(o.OrderLines[0].Status, 1) << "a cancelled cover stays a cover";
    EXPECT_EQ(o.OrderLines[1].Status, 2);
    EXPECT_EQ(o.OrderLines[2].Status, 5);
    EXPECT_EQ(o.OrderLines[2].Description, QStringLiteral("Panino\\r\\n  + senza cipolla \\r\\n  - salsa "));
}

TEST_F(MonitorOrdersTest, GlobalMonitorShowsEveryDestinationNotExcluded)
{
    globalPass = true;
    const TListaComande linee = {riga(1, 10, QStringLiteral("Spritz"), 1, 1, 1),
                                 riga(2, 11, QStringLiteral("Pasta"), 1, 1, 3),
                                 riga(3, 12, QStringLiteral("Pizza"), 1, 1, 4)};
    const TOrderList orders = rist->OrdiniKitchenMonitor(linee, testata, 0);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0]->KmDeviceId, 1);
    EXPECT_EQ(orders[0]->OrderLines.size(), 1u);
    EXPECT_EQ(orders[1]->KmDeviceId, 2);
    EXPECT_EQ(orders[1]->DestinationId, 2);
    std::vector<int> ids;
    for (const auto& l : orders[1]->OrderLines)
        ids.push_back(l.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2})) << "the excluded destination's pizza stays off the global monitor";
}

TEST_F(MonitorOrdersTest, FailingMonitorIsReportedAndTheNextOrderGoesOut)
{
    ScriptedPromptService prompts;
    SetPromptService(&prompts);
    const TListaComande linee = {riga(1, 10, QStringLiteral("Spritz"), 1, 1, 1), riga(2, 11, QStringLiteral("Caffe"), 1, 2, 1)};
    rist->SendToKitchenMonitor(linee, testata);
    EXPECT_EQ(monitors.sent.size(), 2u);
    monitors.fail = true;
    rist->SendToKitchenMonitor(linee, testata);
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("Kitchen Monitor: Centrale Kitchen Monitor non trovata."),
                                               QStringLiteral("Kitchen Monitor: Centrale Kitchen Monitor non trovata.")}));
    SetPromptService(nullptr);
}

} // namespace
} // namespace variz::test
