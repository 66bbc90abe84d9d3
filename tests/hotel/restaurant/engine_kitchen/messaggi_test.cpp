// Messages to a kitchen destination on its device: a kitchen monitor behind a fake central
// device, ESC/POS printers behind the spooler, and the cases in which the message stays queued.
#include "hotel/restaurant/engine_tables/tablesfixture.h"
#include "hotel/restaurant/kitchen/fakeescposprinter.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "hotel/restaurant/kitchen/tkitchenmonitormanager.h"
#include "support/fakehttpserver.h"

namespace variz::test {
namespace {

using comande::TDestinazioneComande;

class KitchenMessagesTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        rist = std::make_unique<TdmRist>(&conn(), nullptr);
        rist->FDestinazioneComande = [this](int id) {
            TDestinazioneComande d;
            d.Id = id;
            d.Descrizione = QStringLiteral("Dest %1").arg(id);
            d.TipoDispositivo = tipi.count(id) ? tipi.at(id) : QStringLiteral("Stampante");
            d.KitchenMonitor = QStringLiteral("Bar");
            d.StampanteESCPOS = QStringLiteral("Cucina");
            return d;
        };
        tipi = {{1, comande::kTipoKitchenMonitor}, {2, comande::kTipoESCPOS}};
    }

    std::unique_ptr<TdmRist> rist;
    std::map<int, QString> tipi;
    const TDateTime mezzogiorno = EncodeDate(2026, 3, 14) + EncodeTime(12, 30, 0);
};

TEST_F(KitchenMessagesTest, MonitorMessageIsOneLineWithTimeAndSender)
{
    FakeHttpServer server;
    server.setReply(200, "OK", "application/json", "{\"result\":\"ok\"}");
    TKitchenMonitorDeviceList devices;
    const QStringList hostPort = server.host().split(u':');
    devices.push_back({4, QStringLiteral("Bar"), hostPort[0], hostPort[1].toInt(), true});
    TKitchenMonitorManager monitors(devices);
    rist->SetKitchenMonitorManager(&monitors);

    EXPECT_TRUE(rist->stampa_messaggio(mezzogiorno, 1, QStringLiteral("Sala"), QStringLiteral("Tavolo 5\r\npronto"), false));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests().back().body.contains(
        "\"destinationId\":4,\"message\":{\"id\":1,\"content\":\"[12:30:00] Sala: Tavolo 5\\r\\npronto\""))
        << server.requests().back().body.toStdString();

    server.setReply(500, "Internal Server Error", "text/plain", "guasto");
    EXPECT_FALSE(rist->stampa_messaggio(mezzogiorno, 1, QStringLiteral("Sala"), QStringLiteral("x"), false))
        << "a failed delivery keeps the message queued";
}

TEST_F(KitchenMessagesTest, EscPosMessageGoesToEveryMatchingPrinter)
{
    FakeEscPosPrinter a, b, altra;
    TGestoreComandeESCPOS gestore(3600 * 1000, TImpostazioniComandeESCPOS{});
    gestore.SospendiThreadDiStampa();
    TESCPOSPrintersList stampanti;
    stampanti.push_back({QStringLiteral("Cucina"), QStringLiteral("127.0.0.1"), a.port()});
    stampanti.push_back({QStringLiteral("Bar"), QStringLiteral("127.0.0.1"), altra.port()});
    stampanti.push_back({QStringLiteral("Cucina"), QStringLiteral("127.0.0.1"), b.port()});
    rist->SetGestoreComandeESCPOS(&gestore, stampanti);

    EXPECT_TRUE(rist->stampa_messaggio(mezzogiorno, 2, QStringLiteral("Sala"), QStringLiteral("Tavolo 5 pronto"), false));
    EXPECT_EQ(gestore.QueueCount(), 2);
    gestore.PrintThreadTick();
    for (const FakeEscPosPrinter* p : {&a, &b}) {
        ASSERT_EQ(p->documents().size(), 1);
        EXPECT_TRUE(p->documents().front().contains("Messaggio da Sala"));
        EXPECT_TRUE(p->documents().front().contains("Tavolo 5 pronto"));
    }
    EXPECT_TRUE(altra.documents().isEmpty());
}

TEST_F(KitchenMessagesTest, UndeliverableMessagesStayQueued)
{
    EXPECT_FALSE(rist->stampa_messaggio(mezzogiorno, 0, QStringLiteral("Sala"), QStringLiteral("x"), false));
    EXPECT_FALSE(rist->stampa_messaggio(mezzogiorno, 2, QStringLiteral("Sala"), QStringLiteral("x"), false))
        << "no ESC/POS printer configured";
    EXPECT_FALSE(rist->stampa_messaggio(mezzogiorno, 1, QStringLiteral("Sala"), QStringLiteral("x"), false))
        << "no kitchen-monitor client";
    EXPECT_FALSE(rist->stampa_messaggio(mezzogiorno, 3, QStringLiteral("Sala"), QStringLiteral("x"), false))
        << "a report printer without a message layout";
}

} // namespace
} // namespace variz::test
