// Kitchen-monitor orders rebuilt from a table's MOVTAV lines: the reprint of a course range
// (statuses, variations, menus, covers, the destination filter, the send mode) and a table's
// move (withdrawn quantities, the global monitor's order, the copies on the target table).
#include "common/core/prompt.h"
#include "fakekitchenmonitors.h"
#include "hotel/restaurant/engine_tables/tablesfixture.h"

namespace variz::test {
namespace {

using namespace variz::comande;

using Monitors = FakeKitchenMonitors;

// One order as "destination/device/sequence/status: line id qty status description; ...".
QString descrivi(const TOrder& o)
{
    QStringList righe;
    for (const TOrderLine& l : o.OrderLines)
        righe << QStringLiteral("%1 %2 %3 %4").arg(l.Id).arg(l.Quantity.Value).arg(l.Status).arg(l.Description);
    return QStringLiteral("%1/%2/%3/%4: %5").arg(o.DestinationId).arg(o.KmDeviceId).arg(o.Sequence).arg(o.Status).arg(righe.join(u"; "));
}

QStringList descrivi(const TOrderList& l)
{
    QStringList out;
    for (const TOrderPtr& o : l)
        out << descrivi(*o);
    return out;
}

class MonitorLinesTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        for (const char* p : {"10, 'Carbonara', ' ', ' ', ' '", "11, 'Tagliata', ' ', ' ', ' '", "12, 'Primo', ' ', ' ', ' '",
                              "13, 'Birra', ' ', ' ', ' '", "20, 'senza pepe', 'S', ' ', ' '", "30, 'Menu', ' ', 'S', ' '",
                              "50, 'Coperto', ' ', ' ', 'S'"})
            sql(QStringLiteral("INSERT INTO PIATTI (CODICE, DESCRIZIONE, VARIAZIONE, MENU, COPERTO, CATEGORIA) VALUES (%1, 1)")
                    .arg(QString::fromLatin1(p)));
        sql("UPDATE TAVOLI SET PROGR = 33, AVANZSEQ = 1, CCORRENTE = 7, NOTEMAPPA = 'vetrata', SESSIONUNIQUEID = 'S-5' "
            "WHERE CODICE = 5");
        dm = modulo();
        DestinazioniConMonitor(*dm, monitors, &globalPass);
        SetPromptService(&prompts);
    }

    void TearDown() override
    {
        SetPromptService(nullptr);
        dm.reset();
        TablesFixture::TearDown();
    }

    void movimento(int id, int piatto, const char* descr, double q, int seq, int d1, int d2 = 0, int colleg = 0,
                   int menu = 0, int prioritario = 0, int tavolo = 5)
    {
        Statement st(conn(), QStringLiteral("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, DESCRIZIONE, QUANT, SEQ, DESTINAZ1, "
                                            "DESTINAZ2, IDMOVCOLLEG, IDMOVMENU, PRIORITARIO) "
                                            "VALUES (:ID, :T, :P, :D, :Q, :S, :D1, :D2, :C, :M, :PR)"));
        st.setParam(QStringLiteral("ID"), id);
        st.setParam(QStringLiteral("T"), tavolo);
        st.setParam(QStringLiteral("P"), piatto);
        st.setParam(QStringLiteral("D"), QString::fromUtf8(descr));
        st.setParam(QStringLiteral("Q"), q);
        st.setParam(QStringLiteral("S"), seq);
        st.setParam(QStringLiteral("D1"), d1 ? Variant(d1) : Variant());
        st.setParam(QStringLiteral("D2"), d2 ? Variant(d2) : Variant());
        st.setParam(QStringLiteral("C"), colleg);
        st.setParam(QStringLiteral("M"), menu);
        st.setParam(QStringLiteral("PR"), prioritario);
        st.execute();
    }

    void tavoloDiEsempio()
    {
        movimento(1, 10, "Carbonara", 2, 1, 1);
        movimento(2, 20, "senza pepe", 1, 1, 1, 0, 1);
        movimento(3, 11, "Tagliata", -1, 2, 1);
        movimento(4, 30, "Menu pranzo", 1, 1, 1);
        movimento(5, 12, "Primo", 1, 1, 1, 0, 0, 4);
        movimento(6, -1, "Nota", 1, 1, 1);
        movimento(7, 13, "Birra", 1, 1, 3);
        movimento(8, 50, "Coperto", 4, 0, 1);
        movimento(9, 11, "Tagliata", 1, 2, 1, 2, 0, 0, 1);
    }

    Monitors monitors;
    bool globalPass = false;
    std::unique_ptr<TdmRist> dm;
    ScriptedPromptService prompts;
};

TEST_F(MonitorLinesTest, ReprintBuildsOrdersPerCourseFromTheLines)
{
    tavoloDiEsempio();
    TdmRist::TRicostruzioneKitchenMonitor p;
    p.Tavolo = 5;
    p.DaSeq = 0;
    p.ASeq = 9;
    const TOrderList ordini = dm->BuildKitchenMonitorOrders(p, EncodeDate(2026, 3, 14));
    EXPECT_EQ(descrivi(ordini),
              (QStringList{"1/1/0/1: 8 40000 1 Coperto",
                           "1/1/1/1: 1 20000 0 Carbonara\\r\\n  + senza pepe ; 5 10000 0 Primo --> Menu pranzo",
                           "1/1/2/0: 3 -10000 2 Tagliata; 9 10000 5 Tagliata",
                           "2/2/2/0: 9 10000 5 Tagliata"}))
        << "menus show through their components, text lines and printer-only lines stay out";
    ASSERT_FALSE(ordini.empty());
    const TOrder& o = *ordini.front();
    EXPECT_EQ(o.ReferenceId, 33);
    EXPECT_EQ(o.ResourceId, 5);
    EXPECT_EQ(o.ResourceDescription, QStringLiteral("T5"));
    EXPECT_EQ(o.OperatorName, QStringLiteral("Mario"));
    EXPECT_EQ(o.CustomersCount, 4);
    EXPECT_EQ(o.ResourceNotes, QStringLiteral("vetrata"));
    EXPECT_EQ(o.SessionUniqueId, QStringLiteral("S-5"));
    EXPECT_NE(ordini[1]->Id, o.Id);
    EXPECT_EQ(ordini[1]->OrderLines[1].OrderLineIdGen - ordini[1]->OrderLines[0].OrderLineIdGen, 3)
        << "one line id per row taken: the variation and the menu row draw theirs too";

    // Only destination 1: the line that also goes to destination 2 yields no order there.
    p.IdDest = 1;
    p.DaSeq = p.ASeq = 2;
    EXPECT_EQ(descrivi(dm->BuildKitchenMonitorOrders(p, 0)), QStringList{"1/1/2/0: 3 -10000 2 Tagliata; 9 10000 5 Tagliata"});
}

TEST_F(MonitorLinesTest, ReprintSendsTheOpenTablesRangeAndGoesOnAfterAFailure)
{
    tavoloDiEsempio();
    dm->RistampaComandeKitchenMonitor(1, 2, 0);
    EXPECT_TRUE(monitors.sent.empty()) << "no open table";

    apri(*dm, 5);
    sql("UPDATE TAVOLI SET AVANZSEQ = 1 WHERE CODICE = 5");
    dm->RistampaComandeKitchenMonitor(2, 1, 0);
    EXPECT_TRUE(monitors.sent.empty()) << "an empty range";

    monitors.failDevice = 1;
    dm->RistampaComandeKitchenMonitor(1, 2, 0);
    ASSERT_EQ(monitors.sent.size(), 1u) << "the failing monitor does not stop the next order";
    EXPECT_EQ(monitors.sent[0].KmDeviceId, 2);
    EXPECT_TRUE(prompts.messages().contains(QStringLiteral("Kitchen Monitor: Centrale Kitchen Monitor non trovata.")));

    // One order per destination, every one with the table's course.
    monitors.failDevice = -1;
    monitors.sent.clear();
    impostazioni({}, {{"R_KitchenMonitor_OrdersSendMode", "1"}});
    dm->RistampaComandeKitchenMonitor(0, 2, 0);
    ASSERT_EQ(monitors.sent.size(), 2u);
    EXPECT_EQ(descrivi(monitors.sent[0]).left(8), QStringLiteral("1/1/1/1:"));
    EXPECT_EQ(monitors.sent[0].OrderLines.size(), 5u);
    EXPECT_EQ(monitors.sent[1].Sequence, 1);
}

TEST_F(MonitorLinesTest, MoveWithdrawsFromTheSourceAndAnnouncesOnTheTarget)
{
    globalPass = true;
    movimento(1, 10, "Carbonara", 2, 1, 1);
    movimento(7, 13, "Birra", 1, 1, 3);
    movimento(8, 12, "Primo", 1, 1, 4);
    TdmRist::TRicostruzioneKitchenMonitor p;
    p.Tavolo = 5;
    p.Spostamento = true;
    p.TavoloDestinazione = 12;
    p.PosizioneDestinazione = QStringLiteral("T12");
    p.NoteMappaDestinazione = QStringLiteral("riga1\r\nriga2");
    p.SessionUniqueIdDestinazione = QStringLiteral("S-12");
    const TOrderList ordini = dm->BuildKitchenMonitorOrders(p, EncodeDate(2026, 3, 14));
    const QStringList attesi = {
        "1/1/1/1: 1 -20000 2 Carbonara",
        "2/2/1/1: 1 -20000 2 Carbonara; 7 -10000 2 Birra",
        "0/0/1/1: 7 -10000 2 Birra",
        "0/1/1/1: 1 20000 0 Carbonara",
        "0/2/1/1: 1 20000 0 Carbonara; 7 10000 0 Birra",
        "0/0/1/1: 7 10000 0 Birra",
    };
    EXPECT_EQ(descrivi(ordini), attesi)
        << "the global monitor without lines of its own gets every line not excluded; the lines of a destination "
           "without a monitor also go out on their own, in their course";
    ASSERT_EQ(ordini.size(), 6u);
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(ordini[i]->ResourceId, 12);
        EXPECT_EQ(ordini[i]->ResourceDescription, QStringLiteral("Da T5 a T12"));
        EXPECT_EQ(ordini[i]->ResourceNotes, QStringLiteral("riga1\\r\\nriga2"));
        EXPECT_EQ(ordini[i]->SessionUniqueId, QStringLiteral("S-12"));
    }
    EXPECT_NE(ordini[1]->OrderLines[0].OrderLineIdGen, ordini[0]->OrderLines[0].OrderLineIdGen)
        << "a line copied into a new global order takes a line id of its own";
}

} // namespace
} // namespace variz::test
