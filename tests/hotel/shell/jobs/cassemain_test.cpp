// The cash machines at the main window: the Cashlogy link and its goodbye, the dashboard's
// registration, and its events turned into operator texts or passed on.
#include "common/core/prompt.h"
#include "hotel/shell/jobs/cassemain.h"
#include "hotel/shell/jobs/programmicompagni.h"
#include "support/coreapplication.h"
#include <QThread>
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct CashlogyFinta : ICashlogy
{
    QStringList* registro;
    bool raggiungibile = true;
    bool connesso = false;
    bool inviaOk = true;
    QString risposta;

    bool Connetti(const QString& host, int porta) override
    {
        *registro << QStringLiteral("connetti %1:%2").arg(host).arg(porta);
        return connesso = raggiungibile;
    }
    bool Connesso() const override { return connesso; }
    bool Invia(const QString& c, QString& r) override
    {
        *registro << c;
        r = risposta;
        return inviaOk;
    }
    QString UltimoErrore() const override { return "timeout"; }
    void Disconnetti() override
    {
        *registro << "disconnetti";
        connesso = false;
    }
};

class CasseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        SetPromptService(&prompts);
        imp.cashlogy = true;
        imp.cashlogyIP = "10.0.0.5";
        imp.cashlogyPorta = 8092;
        imp.glory = true;
    }
    void TearDown() override { SetPromptService(nullptr); }

    std::unique_ptr<TCasseMain> casse(bool noHost = false)
    {
        TCasseMain::Servizi s;
        s.creaCashlogy = [this] {
            auto c = std::make_unique<CashlogyFinta>();
            c->registro = &registro;
            c->raggiungibile = raggiungibile;
            c->inviaOk = inviaOk;
            c->risposta = risposta;
            return c;
        };
        s.creaGlory = [this]() -> std::unique_ptr<IGloryDashboard> {
            struct G : IGloryDashboard
            {
                QStringList* r;
                bool ok;
                int Registra() override
                {
                    *r << "registra";
                    if (!ok)
                        throw std::runtime_error("rifiutato");
                    return 7;
                }
            };
            auto g = std::make_unique<G>();
            g->r = &registro;
            g->ok = gloryOk;
            return g;
        };
        s.mostra = [this](const QString& t) { mostrati << t; };
        s.inoltraPuntiVendita = [this](const TEventoGlory& e) { registro << "inoltra " + e.contenuto; };
        s.stampaAvviso = [this](const QStringList& r) { registro << "stampa " + r.join('|'); };
        s.salvaClientId = [this](int id) { registro << QStringLiteral("clientId %1").arg(id); };
        return std::make_unique<TCasseMain>(imp, noHost, s);
    }

    ScriptedPromptService prompts;
    TImpostazioniCasse imp;
    QStringList registro, mostrati;
    bool raggiungibile = true, inviaOk = true, gloryOk = true;
    QString risposta = "OK";
};

TEST_F(CasseTest, WithNoHostOrTheMachinesSwitchedOffNothingIsContacted)
{
    for (int i = 0; i < 2; ++i) {
        imp.casseAutomatiche = i == 1;
        auto c = casse(i == 1);
        EXPECT_TRUE(c->CollegaCashlogy(true));
        EXPECT_TRUE(c->CollegaGloryDashboard(true));
        EXPECT_TRUE(c->CollegaCashlogy(false));
    }
    EXPECT_TRUE(registro.isEmpty());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(CasseTest, CashlogyGreetsAtStartShowsErrorRepliesAndSaysGoodbye)
{
    struct Case
    {
        QString risposta;
        bool inviaOk;
        QString mostrato;
    } cases[] = {{"OK", true, {}}, {"er:cassetto aperto", true, "er:cassetto aperto"}, {"ERR", true, {}},
                 {"", false, "Cashlogy Error: timeout"}};
    for (const Case& k : cases) {
        risposta = k.risposta;
        inviaOk = k.inviaOk;
        registro.clear();
        ScriptedPromptService p;
        SetPromptService(&p);
        auto c = casse();
        EXPECT_TRUE(c->CollegaCashlogy(true));
        EXPECT_EQ(p.messages(), k.mostrato.isEmpty() ? QStringList{} : QStringList{k.mostrato}) << k.risposta.toStdString();
        c->CollegaCashlogy(false);
        EXPECT_EQ(registro, (QStringList{"connetti 10.0.0.5:8092", "#I#", "#E#", "disconnetti"}));
        SetPromptService(&prompts);
    }
}

TEST_F(CasseTest, AnUnreachableMachineAsksWhetherToStartAnyway)
{
    raggiungibile = false;
    gloryOk = false;
    prompts.answerDlg(mrNo);
    prompts.answerDlg(mrYes);
    auto c = casse();
    EXPECT_FALSE(c->CollegaCashlogy(true));
    EXPECT_TRUE(c->CollegaGloryDashboard(true));
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, "Attenzione: \r\n\r\nSi sono verificati degli errori durante la connessione a "
                                       "Cashlogy.\r\nSi vuole comunque avviare l'applicazione?");
    EXPECT_TRUE(prompts.asked()[1].text.contains("connessione a GloryDashboard."));
    c->CollegaCashlogy(false);
    EXPECT_FALSE(registro.contains("#E#")) << "no goodbye to a machine never reached";

    gloryOk = true;
    auto d = casse();
    EXPECT_TRUE(d->CollegaGloryDashboard(true));
    EXPECT_TRUE(d->CollegaGloryDashboard(true)) << "registered once";
    EXPECT_EQ(registro.filter("registra").size(), 2);
    EXPECT_TRUE(registro.contains("clientId 7"));
}

TEST_F(CasseTest, AConnectorProgramStartsOnlyWhenNoneRuns)
{
    imp.cashlogyConnettore = 1;
    imp.cashlogyProgramma = "/opt/cashlogy/Connector.exe";
    QStringList avviati;
    TProgrammiCompagni::Sistema s;
    s.avvia = [&](const QString& p, const QString&) { avviati << p; return ProcessHandle{42, 1}; };
    s.vivo = [](const ProcessHandle&) { return true; };
    TProgrammiCompagni programmi(s);
    bool altroInEsecuzione = true;
    TCasseMain::Servizi serv;
    serv.programmi = &programmi;
    serv.inEsecuzione = [&](const QString&) { return altroInEsecuzione; };
    TCasseMain c(imp, false, serv);
    c.CollegaCashlogy(true);
    EXPECT_TRUE(avviati.isEmpty());
    altroInEsecuzione = false;
    c.CollegaCashlogy(true);
    c.CollegaCashlogy(true);
    EXPECT_EQ(avviati, QStringList{"/opt/cashlogy/Connector.exe"}) << "ours still runs: not started twice";
    EXPECT_EQ(c.Cashlogy(), nullptr);
}

TEST_F(CasseTest, DashboardEventsAsATable)
{
    imp.gloryCoupon = false;
    auto c = casse();
    QStringList finestra;
    c->onGloryDashboardMessage = [&](const TEventoGlory& e) { finestra << e.contenuto; };
    using M = TGloryMessaggio;
    using P = TGloryPagamento;
    struct Case
    {
        TEventoGlory e;
        QStringList mostrati, registro, finestra;
    } cases[] = {
        {{M::CashStatus, TGloryCassa::Alive, {}, -1, {}}, {}, {}, {}},
        {{M::CashStatus, TGloryCassa::NotConnected, {}, -1, {}}, {"Cassa Glory non connessa!"}, {}, {}},
        {{M::CashStatus, TGloryCassa::Unknown, {}, -1, {}}, {"Cassa Glory: Stato sconosciuto!"}, {}, {}},
        {{M::PaymentStatus, {}, P::PrintRequired, 1, "coupon"}, {}, {}, {}},
        {{M::PaymentStatus, {}, P::Completed, 1, "pagato"}, {}, {"inoltra pagato"}, {"pagato"}},
        {{M::LuggageNotEmptyError, {}, P::Error, 1, "vassoio"}, {}, {"inoltra vassoio"}, {"vassoio"}},
        {{M::Warning, {}, {}, 13, "inceppata"}, {"Cassa Glory: inceppata. Service status: Error"}, {}, {}},
        {{M::Warning, {}, {}, 22, "x"}, {"Cassa Glory: x. Service status: "}, {}, {}},
        {{M::Info, {}, {}, 1, "info"}, {}, {}, {}},
    };
    for (const Case& k : cases) {
        mostrati.clear();
        registro.clear();
        finestra.clear();
        c->EventoGlory(k.e);
        EXPECT_EQ(mostrati, k.mostrati) << k.e.contenuto.toStdString();
        EXPECT_EQ(registro, k.registro) << k.e.contenuto.toStdString();
        EXPECT_EQ(finestra, k.finestra) << k.e.contenuto.toStdString();
    }

    imp.gloryCoupon = true;
    auto d = casse();
    registro.clear();
    d->EventoGlory({M::Error, {}, P::PrintRequired, 1, "ritira il resto"});
    EXPECT_EQ(registro, QStringList{"stampa La cassa Glory ha restituito il seguente|messaggio:||ritira il resto||Recati in "
                                    "cassa per richiedere maggiori|informazioni"});
    EXPECT_EQ(NomeStatoServizioGlory(-1), "Unknown");
    EXPECT_EQ(NomeStatoServizioGlory(21), "FixedDispenseAmount");
}

TEST_F(CasseTest, AnEventFromTheListenerThreadIsShownOnTheMainThread)
{
    auto c = casse();
    QThread* visto = nullptr;
    TCasseMain::Servizi s;
    s.mostra = [&](const QString&) { visto = QThread::currentThread(); };
    TCasseMain d(imp, false, s);
    std::unique_ptr<QThread> t(QThread::create([&] { d.EventoGlory({TGloryMessaggio::CashStatus, TGloryCassa::NotConnected, {}, -1, {}}); }));
    t->start();
    t->wait();
    EXPECT_EQ(visto, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(visto, QCoreApplication::instance()->thread());
}

} // namespace
