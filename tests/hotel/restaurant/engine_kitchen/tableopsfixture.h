#pragma once
// KitchenOpsFixture: a company database with dishes on three kitchen destinations and a
// configuration database for the ticket counters, a module whose devices are fakes on
// 127.0.0.1: destination 1 "Cucina" an ESC/POS printer, 2 "Bar" a kitchen monitor behind a
// fake central device, 3 "Pizzeria" a report printer whose tickets are collected.
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "hotel/restaurant/kitchen/fakeescposprinter.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "hotel/restaurant/kitchen/tkitchenmonitormanager.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/params/destinazione.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/schema/schemafixture.h"
#include "support/fakehttpserver.h"
#include <gtest/gtest.h>

namespace variz::test {

class KitchenOpsFixture : public CompanyDbFixture
{
protected:
    // One ticket of the report destination, as the module handed it over.
    struct Ticket
    {
        int dest = 0;
        int numero = 0;
        TListaComande linee;
    };

    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        cfgPath = tempDir() + QStringLiteral("/cfg.fdb");
        CopyTemplateDatabase([] { return SchemaTemplate(DatabaseKind::Cfg); }, cfgPath);
        cfg = std::make_unique<Connection>(cfgPath);
        cfg->connect();
        cfg->executeImmediate(QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) "
                                             "VALUES ('AZIENDA', 'R_ProssimaComanda', '1')"));
        cfg->executeImmediate(QStringLiteral("INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE) VALUES (3, 'Pizzeria')"));

        sql("INSERT INTO ANAGRAF (ID, NOMINATIVO, TIPOCONTO, CAMERIERE) VALUES (7, 'Mario', 'D', 'S')");
        for (int t : {4, 5, 6, 12})
            sql(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, POSTI, IDCAMERIERE, LISTINO) VALUES (%1, 'T%1', 4, 7, 1)")
                    .arg(t));
        piatto(10, "Carbonara", 1);
        piatto(11, "Tiramisu", 1);
        piatto(20, "Birra", 2);
        piatto(30, "Extra formaggio", 1, "S");
        piatto(40, "Pesce", 3);
        piatto(41, "Pizza", 3);
        piatto(42, "Olio piccante", 3, "S");
        sql("UPDATE PIATTI SET UNMIS = 'kg' WHERE CODICE = 40");

        m_hook = SetWriteLogHook([this](const QString& text, bool) {
            std::lock_guard<std::mutex> g(ticketsLock);
            log << text;
        });
        SetPromptService(&prompts);
        settings({}, {});

        const QStringList hostPort = monitorServer.host().split(u':');
        monitorServer.setReply(200, "OK", "application/json", "{\"result\":\"ok\"}");
        TKitchenMonitorDeviceList devices;
        devices.push_back({1, QStringLiteral("Bar"), hostPort[0], hostPort[1].toInt(), true});
        monitors = std::make_unique<TKitchenMonitorManager>(devices);
        gestore = std::make_unique<TGestoreComandeESCPOS>(3600 * 1000, TImpostazioniComandeESCPOS{});
        gestore->SospendiThreadDiStampa();
        rist = modulo(conn(), *cfg);
    }

    void TearDown() override
    {
        rist.reset();
        gestore.reset();
        SetAzienda(nullptr);
        azienda.reset();
        SetParametriAzienda(nullptr);
        store.reset();
        SetPromptService(nullptr);
        RemoveWriteLogHook(m_hook);
        cfg->disconnect();
        cfg.reset();
        CompanyDbFixture::TearDown();
    }

    std::unique_ptr<TdmRist> modulo(Connection& azienda, Connection& config)
    {
        auto dm = std::make_unique<TdmRist>(&azienda, &config);
        dm->ImpostaUtente(QStringLiteral("alice"));
        dm->FDestinazioneComande = [](int id) {
            comande::TDestinazioneComande d;
            d.Id = id;
            d.Descrizione = id == 1 ? QStringLiteral("Cucina") : id == 2 ? QStringLiteral("Bar") : QStringLiteral("Pizzeria");
            d.TipoDispositivo = id == 1 ? comande::kTipoESCPOS : id == 2 ? comande::kTipoKitchenMonitor : QStringLiteral("Stampante");
            d.StampanteESCPOS = QStringLiteral("Cucina");
            d.KitchenMonitor = QStringLiteral("Bar");
            return d;
        };
        dm->FCodiciDestinazioni = [] { return std::vector<int>{1, 2, 3}; };
        TESCPOSPrintersList stampanti;
        stampanti.push_back({QStringLiteral("Cucina"), QStringLiteral("127.0.0.1"), cucina.port()});
        dm->SetGestoreComandeESCPOS(gestore.get(), stampanti);
        dm->SetKitchenMonitorManager(monitors.get());
        dm->FStampaComandeReport = [this](const TListaComande& linee, const comande::TDestinazioneComande& dest,
                                          const TdmRist::TTestataOrdineCucina& t) {
            std::lock_guard<std::mutex> g(ticketsLock);
            tickets.push_back({dest.Id, t.ProgrComanda, linee});
        };
        return dm;
    }

    void piatto(int codice, const char* descr, int dest, const char* variazione = "N")
    {
        ExecSQLConn(conn(),
                    QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, VARIAZIONE, MENU, DESTINAZ1) "
                                   "VALUES (:C, 1, :D, :V, 'N', :DEST)"),
                    {{"C", codice}, {"D", QString::fromUtf8(descr)}, {"V", QString::fromLatin1(variazione)}, {"DEST", dest}}, 0);
    }

    // Company and workstation settings; the destinations are the registered kitchen clients.
    void settings(const std::vector<std::pair<const char*, QString>>& azienda_,
                  const std::vector<std::pair<const char*, QString>>& postazione)
    {
        TParamList a, p;
        for (const auto& [k, v] : azienda_)
            a.SetValue(QString::fromLatin1(k), v);
        for (const auto& [k, v] : postazione)
            p.SetValue(QString::fromLatin1(k), v);
        SetAzienda(nullptr);
        azienda.reset();
        SetParametriAzienda(nullptr);
        store = std::make_unique<TParametriAzienda>(QStringLiteral("AZIENDA"), a, p, QStringLiteral("CASSA1"));
        store->p_Destinazioni = std::make_unique<TDestinazione>(
            QStringList{QStringLiteral("1=Cucina"), QStringLiteral("2=Bar"), QStringLiteral("3=Pizzeria")});
        SetParametriAzienda(store.get());
        TAziendaContext ctx;
        ctx.company = &conn();
        ctx.parametri = store.get();
        ctx.registerClient = false;
        azienda = std::make_unique<TAzienda>(ctx);
        SetAzienda(azienda.get());
    }

    void esegui(TdmRist& dm, const std::function<void()>& op)
    {
        TTransazioneRist tx(dm);
        op();
        tx.commit();
    }
    void apri(TdmRist& dm, int tavolo) { esegui(dm, [&] { dm.apri_tavolo(tavolo, 7, 1, 0, false, false, {}); }); }
    int riga(TdmRist& dm, int piatto, double quant, int seq = 1, double prezzo = 8, const TdmRist::TRigaOpzioni* opz = nullptr,
             const QString& conto = {})
    {
        int id = 0;
        esegui(dm, [&] {
            id = dm.aggiungi_movimento(piatto, {}, quant, seq, Currency::fromDouble(prezzo), 0, QStringLiteral("-1"), 0,
                                       false, conto, {}, 0, opz);
        });
        return id;
    }

    void sql(const QString& text) { conn().executeImmediate(text); }
    Variant valore(const QString& text) { return SQLValueConn(conn(), text); }
    int intero(const QString& text) { return valore(text).isNullOrUnassigned() ? -999 : valore(text).toInt(); }
    QString testo(const QString& text)
    {
        const Variant v = valore(text);
        return v.isNullOrUnassigned() ? QStringLiteral("<null>") : v.toString();
    }
    // "qty description" of each ticket line of one ticket.
    static QStringList righeTicket(const Ticket& t)
    {
        QStringList out;
        for (const TLineaComanda& l : t.linee)
            out << QStringLiteral("%1 %2").arg(l.FQuantita).arg(l.FDescrizione);
        return out;
    }

    QString cfgPath;
    std::unique_ptr<Connection> cfg;
    FakeEscPosPrinter cucina;
    FakeHttpServer monitorServer;
    std::unique_ptr<TKitchenMonitorManager> monitors;
    std::unique_ptr<TGestoreComandeESCPOS> gestore;
    std::unique_ptr<TParametriAzienda> store;
    std::unique_ptr<TAzienda> azienda;
    std::unique_ptr<TdmRist> rist;
    ScriptedPromptService prompts;
    QStringList log;
    std::mutex ticketsLock;
    std::vector<Ticket> tickets;

private:
    std::uint64_t m_hook = 0;
};

} // namespace variz::test
