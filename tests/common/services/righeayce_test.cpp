// The dish questions and the session-lines status sent to the self-order kiosk service, on a
// company database built by the schema updater.
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/services/dbutils.h"
#include "common/services/kitchenmonitorsessions.h"
#include "common/services/ksqresponsesender.h"
#include "common/services/righeayce.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class FakeKitchenMonitor : public TKitchenMonitorSessions
{
public:
    bool GetSessionLinesStatus(int idTavolo, std::vector<TKMSessionLineState>& out) override
    {
        askedFor = idTavolo;
        if (!answers)
            return false;
        out = lines;
        return true;
    }
    bool answers = false;
    std::vector<TKMSessionLineState> lines;
    int askedFor = -1;
};

class RecordingHub : public TKSQResponseSender
{
public:
    void SendResponseToServerKSQ(const QString& requestId, const QString& response) override
    {
        sent.push_back({requestId, response});
    }
    std::vector<std::pair<QString, QString>> sent;
};

class RestaurantSessionTest : public variz::test::CompanyDbFixture
{
protected:
    void exec(const QString& sql, const std::vector<Variant>& params = {})
    {
        Statement st(conn(), sql);
        st.setParams(params);
        st.execute();
    }
    void addDish(int code, const QString& descr, const Variant& variazione = Variant::null(),
                 const Variant& menu = Variant::null(), const Variant& mix = Variant::null())
    {
        exec("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, VARIAZIONE, MENU, MODPIATTIMIX) "
             "VALUES (?, 1, ?, ?, ?, ?)",
             {code, descr, variazione, menu, mix});
    }
    void addLine(int id, int table, int dish, const QString& descr, double quant, Currency price,
                 const Variant& ksqId = Variant::null(), const Variant& ayce = Variant::null(),
                 const Variant& colleg = Variant::null(), const Variant& mix = Variant::null())
    {
        exec("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, DESCRIZIONE, QUANT, PREZZO, EXTERNALLINEID, "
             "AYCETYPEID, IDMOVCOLLEG, IDPIATTOMIX) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {id, table, dish, descr, quant, price, ksqId, ayce, colleg, mix});
    }
    TRigheAYCEContext context()
    {
        TRigheAYCEContext ctx;
        ctx.company = &conn();
        ctx.kitchenMonitor = &monitor;
        ctx.hub = &hub;
        ctx.dimension1Id = 7;
        ctx.dimension2Id = 9;
        return ctx;
    }
    FakeKitchenMonitor monitor;
    RecordingHub hub;
};

TEST_F(RestaurantSessionTest, DishAndOrderLineQuestions)
{
    addDish(1, "Menu pranzo", Variant::null(), "S");
    addDish(2, "Senza sale", "S");
    addDish(3, "Tris", Variant::null(), Variant::null(), 2);
    addDish(4, "Acqua", "s", " ");
    addLine(10, 5, 3, "Tris", 1, Currency::fromUnits(9));
    addLine(11, 5, 2, "Senza sale", 1, Currency(), Variant::null(), Variant::null(), 10);
    addLine(12, 5, 4, "Acqua", 1, Currency(), Variant::null(), Variant::null(), Variant::null(), 3);

    EXPECT_TRUE(TDBUtils::IsPiattoMenu(conn(), 1));
    EXPECT_FALSE(TDBUtils::IsPiattoMenu(conn(), 4));
    EXPECT_FALSE(TDBUtils::IsPiattoMenu(conn(), 999));
    EXPECT_TRUE(TDBUtils::IsVariazione(conn(), 2));
    EXPECT_FALSE(TDBUtils::IsVariazione(conn(), 4));   // "s" is not "S"
    EXPECT_FALSE(TDBUtils::IsVariazione(conn(), 999));
    EXPECT_TRUE(TDBUtils::IsMainPiattoMix(conn(), 3));
    EXPECT_FALSE(TDBUtils::IsMainPiattoMix(conn(), 1));  // null
    EXPECT_TRUE(TDBUtils::HasVariazioni(conn(), 10));
    EXPECT_FALSE(TDBUtils::HasVariazioni(conn(), 11));
    EXPECT_TRUE(TDBUtils::IsMovCompPMix(conn(), 12));
    EXPECT_FALSE(TDBUtils::IsMovCompPMix(conn(), 10));
    EXPECT_FALSE(TDBUtils::IsMovCompPMix(conn(), 999));

    SetDbAzienda(&conn());   // the short forms use the company connection
    EXPECT_TRUE(TDBUtils::IsPiattoMenu(1));
    EXPECT_TRUE(TDBUtils::HasVariazioni(10));
    SetDbAzienda(nullptr);
}

TEST_F(RestaurantSessionTest, ALineWithoutMonitorStateIsWrittenAsTheExample)
{
    exec("INSERT INTO PAGINEMENU (CODICE) VALUES (4)");
    exec("INSERT INTO TAVOLI (CODICE, SESSIONUNIQUEID) VALUES (12, 'c0ffee00-0000-4000-8000-000000000001')");
    addDish(30, "Nigiri", " ");
    addLine(100, 12, 30, "Nigiri", 2, Currency::fromRaw(62500), 555, 4);

    ASSERT_TRUE(GetRigheAYCE(context(), "req-1", 12));
    ASSERT_EQ(hub.sent.size(), 1u);
    EXPECT_EQ(hub.sent[0].first, "req-1");
    EXPECT_EQ(monitor.askedFor, 12);
    EXPECT_EQ(hub.sent[0].second,
              QStringLiteral(R"({"sessionlinestatus":{"order":{"uuid":"c0ffee00-0000-4000-8000-000000000001",)"
                             R"("resourceId":12},"lines":[)"
                             R"({"id":0,"externalId":0,"orderId":0,"ksqId":555,"ayceTypeId":4,"name":"Nigiri",)"
                             R"("status":"-1","itemCoreId":30,"itemDimension1":7,"itemDimension2":9,)"
                             R"("amount":1250,"quantity":2000}]}})"));
}

TEST_F(RestaurantSessionTest, MonitorStatesAreMergedAndVariationsLeftOut)
{
    exec("INSERT INTO TAVOLI (CODICE, SESSIONUNIQUEID) VALUES (3, 'sess-3')");
    exec("INSERT INTO TAVOLI (CODICE) VALUES (4)");
    addDish(1, "Pizza", " ");
    addDish(2, "Senza cipolla", "S");
    addLine(1, 3, 1, "Pizza", 1.5, Currency::fromRaw(42500));   // 1.5 x 4.25 = 6.375
    addLine(2, 3, 2, "Senza cipolla", 1, Currency());
    addLine(4, 4, 1, "Pizza", 1, Currency::fromUnits(8));        // another table
    monitor.answers = true;
    monitor.lines = {{71, 1, 900, "Pizza (cucina)", "2"},
                     {72, 4, 901, "Altro tavolo", "1"},       // a line of another table: not added
                     {73, 999, 902, "Cancellata", "9"}};      // no MOVTAV row any more: added

    const auto r = CreaRisposteRigheAYCE(context(), 3);
    const auto& s = r->Fsessionlinestatus;
    EXPECT_EQ(s.Forder.Fuuid.Value(), "sess-3");
    EXPECT_EQ(s.Forder.FresourceId.Value(), 3);
    ASSERT_EQ(s.Flines.Count(), 2);
    const auto& pizza = s.Flines.Item(0);
    EXPECT_EQ(pizza.Fid.Value(), 71);
    EXPECT_EQ(pizza.FexternalId.Value(), 1);
    EXPECT_EQ(pizza.ForderId.Value(), 900);
    EXPECT_EQ(pizza.Fname.Value(), "Pizza (cucina)");
    EXPECT_EQ(pizza.Fstatus.Value(), "2");
    EXPECT_EQ(pizza.Famount.ToJSON(), "638");        // 6.375 in cents, half to even on 6.3750
    EXPECT_EQ(pizza.Fquantity.ToJSON(), "1500");
    const auto& gone = s.Flines.Item(1);
    EXPECT_EQ(gone.ToJSON(), R"({"id":73,"externalId":999,"orderId":902,"ksqId":0,"ayceTypeId":0,)"
                             R"("name":"Cancellata","status":"9","itemCoreId":0,"itemDimension1":7,)"
                             R"("itemDimension2":9,"amount":0,"quantity":0})");
}

// Only a dish flagged "S" is a variation: a dish saved without the flag takes the column's
// blank default, an old row with NULL and a dish missing from PIATTI count as "no".
TEST_F(RestaurantSessionTest, OnlyDishesFlaggedAsVariationsAreLeftOut)
{
    exec("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (5, 1, 'Birra')");
    EXPECT_EQ(conn().selectValue("SELECT COUNT(*) FROM PIATTI WHERE CODICE = 5 AND VARIAZIONE = ' '").toInt(), 1);
    addDish(6, "Acqua");                     // VARIAZIONE written NULL
    addDish(7, "Senza ghiaccio", "S");
    addDish(8, "Coca", "s");                 // not "S": no variation
    addLine(1, 3, 5, "Birra", 1, Currency::fromUnits(5));
    addLine(2, 3, 6, "Acqua", 1, Currency::fromUnits(2));
    addLine(3, 3, 7, "Senza ghiaccio", 1, Currency());
    addLine(4, 3, 8, "Coca", 1, Currency::fromUnits(3));
    addLine(5, 3, 99, "Fuori listino", 1, Currency::fromUnits(4));   // no such dish

    const auto r = CreaRisposteRigheAYCE(context(), 3);
    QStringList names;
    for (int i = 0; i < r->Fsessionlinestatus.Flines.Count(); ++i)
        names << r->Fsessionlinestatus.Flines.Item(i).Fname.Value();
    names.sort();
    EXPECT_EQ(names, (QStringList{"Acqua", "Birra", "Coca", "Fuori listino"}));
}

TEST_F(RestaurantSessionTest, ATableWithoutLines)
{
    auto r = CreaRisposteRigheAYCE(context(), 8);
    EXPECT_EQ(r->ToJSON(), R"({"sessionlinestatus":{"order":{"uuid":"","resourceId":0},"lines":[]}})");

    monitor.answers = true;
    monitor.lines = {{5, 0, 1, "Sconosciuta", "3"}};
    r = CreaRisposteRigheAYCE(context(), 8);
    ASSERT_EQ(r->Fsessionlinestatus.Flines.Count(), 1);
    EXPECT_EQ(r->Fsessionlinestatus.Flines.Item(0).Fname.Value(), "Sconosciuta");
}

TEST_F(RestaurantSessionTest, AFailedPostRaises)
{
    class FailingHub : public TKSQResponseSender
    {
    public:
        void SendResponseToServerKSQ(const QString&, const QString&) override
        {
            throw Exception("connessione rifiutata");
        }
    } failing;
    TRigheAYCEContext ctx = context();
    ctx.hub = &failing;
    EXPECT_THROW(GetRigheAYCE(ctx, "r", 1), Exception);
}

} // namespace
