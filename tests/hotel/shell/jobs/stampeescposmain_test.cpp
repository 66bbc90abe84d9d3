// The ESC/POS printers at the start: unreachable printers named in a warning and kept, the
// spooler only with printers and never dropped with tickets in it, and the printer-error
// notices at most every ten seconds to the workstations that asked for them.
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "hotel/settings/company/client.h"
#include "hotel/settings/company/clients.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/stampeescposmain.h"
#include "support/coreapplication.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class StampeESCPOSTest : public test::ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        test::ConfigurationDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        test::ConfigurationDbFixture::TearDown();
    }
    void stampante(const QString& descr, const QString& ip, int porta, bool abilitata)
    {
        ExecSQLConn(conn(),
                    "INSERT INTO STAMPANTI_ESCPOS (ID, DESCRIZIONE, IPADDRESS, PORT, ENABLED) "
                    "VALUES (GEN_ID(STAMPANTI_ESCPOS_ID_GEN, 1), :D, :I, :P, :E)",
                    {{"D", descr}, {"I", ip}, {"P", porta}, {"E", abilitata}}, -1);
    }
    TStampeESCPOSMain stampe()
    {
        return TStampeESCPOSMain([this](const QString& ip, int) { pingati << ip; return ip != "10.0.0.2"; },
                                 [this] {
                                     ++creati;
                                     auto g = std::make_unique<TGestoreComandeESCPOS>(3000, TImpostazioniComandeESCPOS{});
                                     g->SospendiThreadDiStampa();
                                     return g;
                                 });
    }

    ScriptedPromptService prompts;
    QStringList pingati;
    int creati = 0;
};

TEST_F(StampeESCPOSTest, WithoutEnabledPrintersThereIsNoSpoolerAndNoWarning)
{
    stampante("Spenta", "10.0.0.9", 9100, false);
    TStampeESCPOSMain s = stampe();
    s.Inizializza(conn());
    EXPECT_TRUE(s.Stampanti().empty());
    EXPECT_EQ(s.Gestore(), nullptr);
    EXPECT_FALSE(s.CodeDiStampaPresenti());
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(pingati.isEmpty());
}

TEST_F(StampeESCPOSTest, AnUnreachablePrinterIsNamedAndKeptAndQueuedTicketsSurviveAReload)
{
    stampante("Cucina", "10.0.0.1", 9100, true);
    stampante("Bar", "10.0.0.2", 9101, true);
    TStampeESCPOSMain s = stampe();
    s.Inizializza(conn());
    ASSERT_EQ(s.Stampanti().size(), 2u);
    EXPECT_EQ(s.Stampanti()[1].Description, "Bar");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0],
              "Attenzione:\r\n\r\nLa stampante ESC/POS Bar \r\n(IP: 10.0.0.2 Porta: 9101) non risulta essere raggiungibile.");
    ASSERT_NE(s.Gestore(), nullptr);

    // Every printer switched off while a ticket waits: the spooler and its ticket stay.
    s.Gestore()->StampaMessaggio(1, s.Stampanti()[0], "PC1", "prova");
    ExecSQLConn(conn(), "UPDATE STAMPANTI_ESCPOS SET ENABLED = FALSE", {}, -1);
    TGestoreComandeESCPOS* prima = s.Gestore();
    s.Inizializza(conn());
    EXPECT_TRUE(s.Stampanti().empty());
    EXPECT_EQ(s.Gestore(), prima);
    EXPECT_TRUE(s.CodeDiStampaPresenti());
    s.Gestore()->EliminaCodaDiStampa(1);
    s.Inizializza(conn());
    EXPECT_EQ(s.Gestore(), nullptr) << "no printers and nothing queued";
    EXPECT_EQ(creati, 1);
}

TEST_F(StampeESCPOSTest, ErrorNoticesReachOnlyWorkstationsWithDestinationsAtMostEveryTenSeconds)
{
    ExecSQLConn(conn(), "INSERT INTO DESTINAZ_ERRORI_ESCPOS (ID, ID_STAMPANTE, NOME_POSTAZIONE) VALUES (1, 1, 'PC2')", {}, -1);
    QStringList accodati;
    TAvvisiErroriESCPOS avvisi(
        conn(), [&](int tipo, int id, const QString& t) { accodati << QStringLiteral("%1/%2 %3").arg(tipo).arg(id).arg(t); },
        [](const QString& stampante) { return stampante == "Bar" ? QStringLiteral("Bevande") : QString(); });
    TClients clienti;
    clienti.Add(std::make_unique<TClient>(tdPostazione, 1, "senza righe", "PC1"));
    clienti.Add(std::make_unique<TClient>(tdPostazione, 2, "cassa", "PC2"));
    clienti.Add(std::make_unique<TClient>(tdKube, 9, "tastiera", "PC2"));
    const QDateTime t0(QDate(2026, 5, 10), QTime(12, 0, 0));
    avvisi.Riparti(t0.addSecs(-60));

    const TAvvisiErroriESCPOS::Errore e{eptPaperError, "10.0.0.2", 9101, "Bar"};
    EXPECT_EQ(avvisi.Avvisa(e, clienti, t0), 1);
    EXPECT_EQ(accodati, QStringList{"0/2 Si è verificato un errore durante la stampa nella destinazione \r\n\r\n\"BEVANDE\"\r\n"
                                    "\"FINE CARTA\"\r\n\r\n(Stampante: Bar, 10.0.0.2, 9101) "});
    EXPECT_EQ(avvisi.Avvisa(e, clienti, t0.addSecs(9)), 0) << "within ten seconds: nothing, for anyone";
    EXPECT_EQ(avvisi.Avvisa({eptCoverOpen, "10.0.0.1", 9100, "Cucina"}, clienti, t0.addSecs(10)), 1);
    EXPECT_TRUE(accodati.last().contains("LO SPORTELLO DELLA CARTA È APERTO"));
}

} // namespace
