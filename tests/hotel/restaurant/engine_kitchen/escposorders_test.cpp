// Kitchen orders for ESC/POS printers: which lines an order of one destination lists, and the
// ticket that reaches the destination's printer.
#include "hotel/restaurant/engine_tables/tablesfixture.h"
#include "hotel/restaurant/kitchen/fakeescposprinter.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"

namespace variz::test {
namespace {

using comande::TDestinazioneComande;
using comande::TOrder;

class EscPosOrdersTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        rist = std::make_unique<TdmRist>(&conn(), nullptr);
        rist->FDestinazioneComande = [](int id) {
            TDestinazioneComande d;
            d.Id = id;
            d.Descrizione = id == 9 ? QString() : QStringLiteral("Dest %1").arg(id);
            d.EscludiDaGlobale = id == 3;
            d.TipoDispositivo = comande::kTipoESCPOS;
            d.StampanteESCPOS = QStringLiteral("Cucina");
            return d;
        };
        testata.IdTavolo = QStringLiteral("5");
        testata.DescrizioneTavolo = QStringLiteral("T5\nsala");
        testata.Cameriere = QStringLiteral("Mario");
        testata.ProgrComanda = 12;
        testata.ProgrComande = true;
        testata.AvanzSeq = 1;
        testata.Coperti = 4;
    }

    static TLineaComanda riga(int idMov, const QString& descr, double q, int dest1, int dest2 = 0, bool variazione = false,
                              int colleg = 0, int seq = 1)
    {
        return TLineaComanda(descr, q, variazione, 0, dest1, dest2, 0, 0, 0, 0, seq, QString(), false, 100 + idMov, idMov,
                             QString(), QString(), 0, 0, colleg, false, 0, 0, 0, 0, 0, 0, QString(), 0, 0, 0);
    }

    TDestinazioneComande cucina() { return rist->DestinazioneComande(1); }

    std::unique_ptr<TdmRist> rist;
    TdmRist::TTestataOrdineCucina testata;
};

TEST_F(EscPosOrdersTest, OrderListsOwnLinesAndTheOthersNotExcluded)
{
    const TListaComande linee = {
        riga(1, QStringLiteral("Carbonara"), 2, 1),
        riga(2, QStringLiteral("senza pepe"), 1, 1, 0, true, 1),
        riga(3, QStringLiteral("poco sale"), -1, 1, 0, true, 1),
        riga(4, QStringLiteral("Birra"), 1, 2),
        riga(5, QStringLiteral("ghiaccio"), 1, 2, 0, true, 4),
        riga(6, QStringLiteral("Vino escluso"), 1, 3),
        riga(7, QStringLiteral("Menu pranzo"), 1, 0),
        riga(8, QStringLiteral("Primo (M)"), 1, 1),
        riga(9, QStringLiteral("Nota senza nome"), 1, 9),
    };
    const TOrder o = rist->OrdineESCPOS(linee, cucina(), testata, 77, EncodeDate(2026, 3, 14));
    EXPECT_EQ(o.Id, 77);
    EXPECT_EQ(o.ReferenceId, 12);
    EXPECT_EQ(o.ResourceId, 5);
    EXPECT_EQ(o.ResourceDescription, QStringLiteral("T5\\r\\nsala"));
    EXPECT_EQ(o.Sequence, 1);
    EXPECT_EQ(o.Target, 0);
    std::vector<std::tuple<int, QString, int, bool>> got;
    for (const auto& l : o.OrderLines)
        got.emplace_back(l.Id, l.Description, l.DestinationId, l.NoDestination);
    const std::vector<std::tuple<int, QString, int, bool>> expected = {
        {1, QStringLiteral("Carbonara\\r\\n  + senza pepe\\r\\n  - poco sale"), 1, false},
        {4, QStringLiteral("Birra"), 2, false},
        {7, QStringLiteral("Menu pranzo"), 1, true},
        {8, QStringLiteral("Primo (M)"), 1, false},
        {9, QStringLiteral("Nota senza nome"), 9, true},
    };
    EXPECT_EQ(got, expected);
    EXPECT_EQ(o.OrderLines[0].Quantity.Value, 20000);
}

TEST_F(EscPosOrdersTest, TakeAwayTableAndNoNumbering)
{
    testata.IdTavolo = QStringLiteral("-3");
    testata.ProgrComande = false;
    const TOrder o = rist->OrdineESCPOS({riga(1, QStringLiteral("Pizza"), 1, 1)}, cucina(), testata, 1, 0);
    EXPECT_EQ(o.Target, 1);
    EXPECT_EQ(o.ReferenceId, 0);
}

TEST_F(EscPosOrdersTest, TicketReachesEveryPrinterOfTheDestinationOnly)
{
    FakeEscPosPrinter cucinaPrinter, barPrinter;
    TGestoreComandeESCPOS gestore(3600 * 1000, TImpostazioniComandeESCPOS{});
    gestore.SospendiThreadDiStampa();
    TESCPOSPrintersList stampanti;
    stampanti.push_back({QStringLiteral("Cucina"), QStringLiteral("127.0.0.1"), cucinaPrinter.port()});
    stampanti.push_back({QStringLiteral("Bar"), QStringLiteral("127.0.0.1"), barPrinter.port()});
    rist->SetGestoreComandeESCPOS(&gestore, stampanti);

    rist->StampaESCPOS({riga(1, QStringLiteral("Carbonara"), 2, 1), riga(2, QStringLiteral("Tiramis\u00F9"), 1, 1)},
                       cucina(), testata);
    rist->StampaESCPOS({}, cucina(), testata);
    EXPECT_EQ(gestore.QueueCount(), 1) << "an order without lines is not queued";
    gestore.PrintThreadTick();
    ASSERT_EQ(cucinaPrinter.documents().size(), 1);
    const QByteArray ticket = cucinaPrinter.documents().front();
    for (const char* text : {"Dest 1", "Tavolo T5", "  2 Carbonara", "  1 Tiramisu'", "N. comanda: 12", ">>SEQUENZA 1"})
        EXPECT_TRUE(ticket.contains(text)) << text;
    EXPECT_TRUE(barPrinter.documents().isEmpty());
}

TEST_F(EscPosOrdersTest, MixedDishesAreLookedUpInTheCatalogue)
{
    sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, MODPIATTIMIX, NUMPIATTIMIX) VALUES (60, 1, 'Pizza mista', 1, 2)");
    sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, MODPIATTIMIX, NUMPIATTIMIX) VALUES (61, 1, 'Margherita', 0, 3)");
    const auto lookup = TGestoreComandeESCPOS::MixedDishFromDatabase(conn());
    EXPECT_EQ(lookup(60), std::optional<int>(2));
    EXPECT_EQ(lookup(61), std::nullopt);
    EXPECT_EQ(lookup(99), std::nullopt);
}

} // namespace
} // namespace variz::test
