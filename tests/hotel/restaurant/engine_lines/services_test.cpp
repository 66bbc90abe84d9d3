// The outside-service hooks over recording fakes: what each service receives, and how a
// refusal or a silent service comes back to the engine.
#include "common/core/errors.h"
#include "linesfixture.h"

using namespace variz;
using namespace variz::test;

namespace {

struct Recorder
{
    QStringList calls;
    bool accept = true;
    bool unreachable = false;
    std::vector<TSincronizzaTabloraGroup> groups;
    std::vector<TSincronizzaTabloraResource> resources;
    std::vector<TImportExportPienissimoTavoli> pienissimo;
    TSincronizzatoreImpostazioni lastSettings;
};

class FakeTablora : public ISincronizzaTablora
{
public:
    explicit FakeTablora(Recorder& r) : m_r(r) {}
    bool SynchronizeTablora_Grouping(std::vector<TSincronizzaTabloraGroup>& groups) override
    {
        m_r.calls << QStringLiteral("grouping");
        for (auto& g : groups)
            g.idTLR = g.id == 2 ? 0 : g.id * 100; // the service numbers every zone but 2
        m_r.groups = groups;
        return m_r.accept;
    }
    bool SynchronizeTablora_Resources(std::vector<TSincronizzaTabloraResource>& resources) override
    {
        m_r.calls << QStringLiteral("resources");
        m_r.resources = resources;
        return m_r.accept;
    }
    bool SynchronizeTablora_UpdateReservation(int64_t id, int status) override
    {
        if (m_r.unreachable)
            throw Exception(QStringLiteral("Host non raggiungibile"));
        m_r.calls << QStringLiteral("update %1 %2").arg(id).arg(status);
        return m_r.accept;
    }
    bool SynchronizeTablora_ClientPostReservation(int nPax, const QString& note, const QStringList& res,
                                                  int64_t& reservationId) override
    {
        m_r.calls << QStringLiteral("post %1 %2 %3").arg(nPax).arg(note, res.join(u','));
        if (m_r.accept)
            reservationId = 4242;
        else
            reservationId = -1; // a half-done call must not reach the caller
        return m_r.accept;
    }
    QString MessageError() const override { return m_r.accept ? QString() : QStringLiteral("rifiutato"); }

private:
    Recorder& m_r;
};

class FakeTheFork : public ISincronizzaTheFork
{
public:
    explicit FakeTheFork(Recorder& r) : m_r(r) {}
    bool SynchronizeTheFork_OpenOrder(const QString& uuid, int64_t orderId) override
    {
        m_r.calls << QStringLiteral("open %1 %2").arg(uuid).arg(orderId);
        return m_r.accept;
    }
    bool SynchronizeTheFork_UpdateOrderStatus(int64_t id, const QString& status,
                                              const QString& table) override
    {
        m_r.calls << QStringLiteral("status %1 %2 %3 %4/%5/%6")
                         .arg(id)
                         .arg(status, table)
                         .arg(FCodiceSconto)
                         .arg(FCodiceServizio)
                         .arg(FCodiceCaparra);
        return m_r.accept;
    }
    Currency CalcolaSconto(int64_t, const QString&, QString& menu) override
    {
        menu = QStringLiteral("Menu TheFork");
        return Currency::fromUnits(12);
    }
    QString MessageError() const override { return QStringLiteral("rifiutato"); }

private:
    Recorder& m_r;
};

class FakePienissimo : public IImportExportPienissimo
{
public:
    FakePienissimo(Recorder& r, QString login) : m_r(r), m_login(std::move(login)) {}
    QString Response() const override { return m_login; }
    bool SaveTavoli(const std::vector<TImportExportPienissimoTavoli>& t) override
    {
        m_r.pienissimo = t;
        return true;
    }
    bool ClosePrenotazione(int id) override
    {
        m_r.calls << QStringLiteral("close %1").arg(id);
        return true;
    }

private:
    Recorder& m_r;
    QString m_login;
};

class FakeDeliverect : public ISincronizzaDeliverect
{
public:
    explicit FakeDeliverect(Recorder& r) : m_r(r) {}
    bool UpdateOrderStatus(const QString& orderId, const QString& receiptId, int statusCode,
                           const QString& name) override
    {
        m_r.calls << QStringLiteral("%1 %2 %3 [%4]").arg(orderId, receiptId).arg(statusCode).arg(name);
        return true;
    }

private:
    Recorder& m_r;
};

class ServiceHooks : public LinesFixture
{
protected:
    void SetUp() override
    {
        LinesFixture::SetUp();
        TRistSincronizzatori s;
        s.tablora = [this](const TSincronizzatoreImpostazioni& i) {
            rec.lastSettings = i;
            return std::make_unique<FakeTablora>(rec);
        };
        s.theFork = [this](const TSincronizzatoreImpostazioni& i) {
            rec.lastSettings = i;
            return std::make_unique<FakeTheFork>(rec);
        };
        s.pienissimo = [this](const TSincronizzatoreImpostazioni&) {
            return std::make_unique<FakePienissimo>(rec, pienissimoLogin);
        };
        s.deliverect = [this](const TSincronizzatoreImpostazioni& i) {
            rec.lastSettings = i;
            return std::make_unique<FakeDeliverect>(rec);
        };
        SetRistSincronizzatori(std::move(s));
    }
    void TearDown() override
    {
        SetRistSincronizzatori({});
        LinesFixture::TearDown();
    }
    Recorder rec;
    QString pienissimoLogin;
};

TEST_F(ServiceHooks, ReservationUpdateReportsRefusalAndSilenceAsFailureWithAForcedLog)
{
    EXPECT_TRUE(rist->UpdateReservationTLR(31, 5));
    EXPECT_TRUE(log.empty());
    rec.accept = false;
    EXPECT_FALSE(rist->UpdateReservationTLR(31, 8));
    rec.unreachable = true;
    EXPECT_FALSE(rist->UpdateReservationTLR(31, 8));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(
        log[0],
        std::make_pair(QStringLiteral("Import Tablora: Errore aggiornamento prenotazione: rifiutato"), true));
    EXPECT_EQ(log[1].first,
              QStringLiteral("Import Tablora: Errore aggiornamento prenotazione: Host non raggiungibile"));
    EXPECT_EQ(rec.calls, QStringList({QStringLiteral("update 31 5"), QStringLiteral("update 31 8")}));
}

TEST_F(ServiceHooks, ReservationPostKeepsTheIdItCameWithWhenRefused)
{
    int64_t id = 0;
    EXPECT_TRUE(rist->ClientPostReservationTLR(4, QStringLiteral("finestra"),
                                               {QStringLiteral("T5"), QStringLiteral("T6")}, id));
    EXPECT_EQ(id, 4242);
    rec.accept = false;
    int64_t existing = 77;
    EXPECT_FALSE(rist->ClientPostReservationTLR(4, {}, {QStringLiteral("T5")}, existing));
    EXPECT_EQ(existing, 77);
    EXPECT_EQ(rec.calls.first(), QStringLiteral("post 4 finestra T5,T6"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(
        log[0],
        std::make_pair(QStringLiteral("Import Tablora: Errore inserimento prenotazione: rifiutato"), true));
}

TEST_F(ServiceHooks, TableExportGroupsByFirstZoneAndLeavesOutTemporaryTables)
{
    QString response;
    rist->FElencoZoneMappa.clear(); // the module starts with the default zone of a company without a plan
    EXPECT_TRUE(rist->TabloraSaveTavoli(response));
    EXPECT_TRUE(rec.calls.isEmpty()) << "no zones: nothing is sent";

    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE, POSTI) VALUES (6, 'T6', 2)");
    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE, POSTI) VALUES (7, 'T7', 2)");
    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE, TAVTEMP) VALUES (-2, 'ASP', 'S')");
    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE, TAVPRINCCONTOSEP) VALUES (8, 'T5/1', 5)");
    exec("UPDATE TAVOLI SET POSTI = 4 WHERE CODICE = 5");
    rist->FElencoZoneMappa = {{1, QStringLiteral("Sala"), {5}},
                              {2, QStringLiteral("Veranda"), {6}},
                              {3, QStringLiteral("Bis"), {5, 6}}};
    EXPECT_TRUE(rist->TabloraSaveTavoli(response));
    ASSERT_EQ(rec.resources.size(), 3u);
    EXPECT_EQ(rec.resources[0].id, 5);
    EXPECT_EQ(rec.resources[0].groupingId, 100);
    EXPECT_EQ(rec.resources[0].occupant, 4);
    EXPECT_EQ(rec.resources[1].groupingId, 0) << "a zone the service did not number";
    EXPECT_EQ(rec.resources[2].groupingId, 0) << "a table in no zone";

    SetRistSincronizzatori({});
    EXPECT_THROW(rist->TabloraSaveTavoli(response), Exception);
}

TEST_F(ServiceHooks, RefusedGroupingStopsTheExportWithTheServicesText)
{
    rec.accept = false;
    rist->FElencoZoneMappa = {{1, QStringLiteral("Sala"), {5}}};
    QString response;
    EXPECT_FALSE(rist->TabloraSaveTavoli(response));
    EXPECT_EQ(response, QStringLiteral("rifiutato"));
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("grouping")});
}

TEST_F(ServiceHooks, TheForkGetsItsKeyAndTheWorkstationsCodes)
{
    settings({{"HR_Tablora_TheForkKeyAuthentication", "chiave"}},
             {{"R_CodSconto", "91"}, {"R_CodServizio", "92"}});
    rist->TheForkUpdateOrderStatus(31, QStringLiteral("CLOSED"), QStringLiteral("MOVTAV"));
    EXPECT_EQ(rec.lastSettings.chiave, QStringLiteral("chiave"));
    EXPECT_EQ(rec.calls.last(), QStringLiteral("status 31 CLOSED MOVTAV 91/92/-1"));
    rec.accept = false;
    rist->TheForkOpenOrder(31, QStringLiteral("uuid-1"));
    EXPECT_EQ(log.back().first,
              QStringLiteral("Sincronizzazione TheFork: Errore apertura ordine: rifiutato"));
    QString menu;
    EXPECT_EQ(rist->TheForkCalcolaSconto(31, QStringLiteral("STMOVTAV"), menu), Currency::fromUnits(12));
    EXPECT_EQ(menu, QStringLiteral("Menu TheFork"));
}

TEST_F(ServiceHooks, PienissimoRefusedLoginSendsNothingAndAClosedBillEndsTheBooking)
{
    pienissimoLogin = QStringLiteral("credenziali errate");
    QString response;
    EXPECT_FALSE(rist->SaveTavoliPienissimo(response));
    EXPECT_EQ(response, QStringLiteral("credenziali errate"));
    EXPECT_TRUE(rec.pienissimo.empty());

    pienissimoLogin.clear();
    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE, TAVTEMP) VALUES (-2, 'ASP', 'S')");
    EXPECT_TRUE(rist->SaveTavoliPienissimo(response));
    EXPECT_EQ(rec.pienissimo.size(), 2u) << "temporary tables go to this platform";

    exec("INSERT INTO PRZRIST (CODICE, TIPO, IDPRZPIENISSIMO) VALUES (80, 3, 555)");
    EXPECT_TRUE(rist->ConfermaContoPienissimo(555, response));
    EXPECT_FALSE(value(QStringLiteral("SELECT DATAFINE FROM PRZRIST WHERE CODICE = 80")).isNull());
}

TEST_F(ServiceHooks, DeliverectGetsTheCustomersNameOrNothing)
{
    exec("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (3, 'Rossi', 'Anna')");
    settings({{"HR_Deliverect_URLServizio", "0"}}, {});
    EXPECT_TRUE(rist->DeliverectUpdateOrderStatus(QStringLiteral("o1"), QStringLiteral("r1"), 20, 3));
    EXPECT_TRUE(rec.lastSettings.testServer);
    EXPECT_TRUE(rist->DeliverectUpdateOrderStatus(QStringLiteral("o1"), QStringLiteral("r1"), 90, 4));
    EXPECT_EQ(rec.calls,
              QStringList({QStringLiteral("o1 r1 20 [Rossi Anna]"), QStringLiteral("o1 r1 90 []")}));
}

TEST_F(ServiceHooks, ImmediateBillListGoesToBothImmediateBillTables)
{
    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (90, 'CI1')");
    exec("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (91, 'CI2')");
    settings({}, {{"R_TavContoImmed", "90"}, {"R_TavContoImmed2", "91"}});
    rist->ImpostaListinoCI(3);
    EXPECT_TRUE(value(QStringLiteral("SELECT LISTINO FROM TAVOLI WHERE CODICE = 90")).isNull())
        << "table 5 is not one of them";
    apriTavolo(91, QStringLiteral("mario"));
    rist->ImpostaListinoCI(3);
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(LISTINO) FROM TAVOLI WHERE CODICE IN (90, 91)")).toString(),
              QStringLiteral("3,3"));
}

} // namespace
