// Closing the automation clients and the companion programs: programs started once and
// ended only when this program started them, the wait with its limit and its report, the
// close question, and the notice that the handheld host is gone.
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/client.h"
#include "hotel/settings/company/clients.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/chiusuramain.h"
#include "hotel/shell/jobs/programmicompagni.h"
#include "hotel/shell/jobs/tabellatimer.h"
#include <QMap>
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

// Processes as a table: pid -> alive.
struct SistemaFinto
{
    QMap<qint64, bool> vivi;
    QStringList avviati, terminati;
    qint64 prossimo = 100;
    bool fallisce = false;

    TProgrammiCompagni::Sistema sistema()
    {
        TProgrammiCompagni::Sistema s;
        s.avvia = [this](const QString& p, const QString& a) -> ProcessHandle {
            avviati << (a.isEmpty() ? p : p + " " + a);
            if (fallisce)
                return {};
            vivi[prossimo] = true;
            return ProcessHandle{prossimo++, 1};
        };
        s.vivo = [this](const ProcessHandle& h) { return vivi.value(h.pid); };
        s.termina = [this](const ProcessHandle& h, int) {
            terminati << QString::number(h.pid);
            vivi[h.pid] = false;
            return true;
        };
        return s;
    }
};

TEST(ProgrammiCompagni, AProgramStartsAgainOnlyWhenItsTrackedProcessIsGone)
{
    SistemaFinto f;
    TProgrammiCompagni p(f.sistema());
    const TProgrammaCompagno ordervox{"Ordervox", "/opt/v/Ordervox", "/AutoConnect"};

    f.fallisce = true;
    EXPECT_FALSE(p.Avvia(ordervox));
    f.fallisce = false;
    EXPECT_TRUE(p.Avvia(ordervox)) << "a failed start is tried again";
    EXPECT_FALSE(p.Avvia(ordervox)) << "still running: not started twice";
    f.vivi[100] = false;
    EXPECT_TRUE(p.Avvia(ordervox)) << "its process ended: started again";
    EXPECT_EQ(f.avviati.size(), 3);

    EXPECT_TRUE(p.Avvia({"Clientora", "/opt/v/Clientora/Clientora", {}}));
    EXPECT_EQ(p.Termina({"VisualOrlevo"}), QStringList{}) << "never started by us: nothing ended";
    EXPECT_EQ(p.Termina({"Ordervox", "ZentroHost"}), QStringList{"Ordervox"});
    EXPECT_EQ(f.terminati, QStringList{"101"});
    EXPECT_TRUE(p.InEsecuzione("Clientora"));
    EXPECT_FALSE(p.InEsecuzione("Ordervox"));
}

TEST(ProgrammiCompagni, TheSettingsChooseTheHandheldHostAndTheOtherPrograms)
{
    struct Case
    {
        int sistema, host;
        const char* nome;
    } satelliti[] = {{1, 1, "Mobivox"}, {1, 0, "Pockvox"}, {0, 1, "Tapvox"}, {0, 0, "Ordervox"}};
    for (const Case& c : satelliti)
        EXPECT_EQ(NomeSatellite(c.sistema, c.host), c.nome);

    QMap<QString, QString> v{{"HR_Ext2Attivo", "si"}, {"2Ext_Palm_TipoHost", "1"}, {"HR_Ext7Attivo", "si"},
                             {"7Ext_Rc_AutoStartHost", "no"}, {"R_MB_Abilita", "si"}, {"HR_ClientoraEnabled", "si"}};
    const TImpostazioniTimer imp{[&v](const QString& k) { return v.value(k); }};
    QStringList avvio;
    for (const TProgrammaCompagno& p : ProgrammiCompagniAvvio(imp, "/opt/v"))
        avvio << p.nome + "=" + p.programma + (p.parametri.isEmpty() ? "" : " " + p.parametri);
    EXPECT_EQ(avvio, (QStringList{"Tapvox=/opt/v/Tapvox/Tapvox /AutoConnect", "Menuvox=/opt/v/Menuvox/Menuvox",
                                  "Clientora=/opt/v/Clientora/Clientora"}));
}

struct ClientiFinti : IClientiAutomazione
{
    TConteggioClienti c;
    int escePuntiVenditaDopo = -1; // counts after which the points of sale have quit
    int conteggi = 0;
    QStringList chiesto;

    TConteggioClienti Conteggio() const override
    {
        auto* self = const_cast<ClientiFinti*>(this);
        if (++self->conteggi > escePuntiVenditaDopo && escePuntiVenditaDopo >= 0)
            self->c.remotiPuntiVendita = self->c.oggettiPuntiVendita = 0;
        return c;
    }
    QStringList Connessi(bool solo) const override
    {
        return solo ? QStringList{"cassa 2"} : QStringList{"cassa 2", "palmari"};
    }
    void ChiediUscita(bool solo) override { chiesto << (solo ? "punti vendita" : "tutti"); }
};

class ChiusuraClientiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_log = SetWriteLogHook([this](const QString& t, bool forzato) { log << (forzato ? "!" : "") + t; });
        programmi.Avvia({"Ordervox", "o", {}});
        programmi.Avvia({"VisualOrlevo", "v", {}});
        programmi.Avvia({"Clientora", "c", {}});
        chiusura.attendi = [this](int ms) { atteso += ms; };
        chiusura.avvisaChiusuraSatellite = [this](const QString& s) { avvisi << s; };
    }
    void TearDown() override { RemoveWriteLogHook(m_log); }

    SistemaFinto sistema;
    TProgrammiCompagni programmi{sistema.sistema()};
    ClientiFinti clienti;
    TChiusuraApplicazioni chiusura{clienti, programmi};
    int atteso = 0;
    QStringList avvisi, log;

private:
    std::uint64_t m_log = 0;
};

TEST_F(ChiusuraClientiTest, AClientThatDoesNotQuitHoldsTheCloseTenSecondsAndIsReported)
{
    clienti.c = {1, 1, 2, 0};
    const TEsitoChiusuraClienti e = chiusura.Chiudi(false, "Ordervox", nullptr);
    EXPECT_EQ(clienti.chiesto, QStringList{"tutti"});
    EXPECT_EQ(atteso, 10000);
    EXPECT_EQ(e.rimasti, (QStringList{"cassa 2", "palmari"}));
    EXPECT_TRUE(log.contains("!Chiusura applicazioni: ancora connesse dopo l'attesa: cassa 2, palmari")) << log.join("\n").toStdString();
    EXPECT_EQ(e.terminati, (QStringList{"Ordervox", "VisualOrlevo"})) << "the customer screen is closed by its own step";
    EXPECT_EQ(avvisi, QStringList{"Ordervox"});
    EXPECT_TRUE(programmi.InEsecuzione("Clientora"));
}

TEST_F(ChiusuraClientiTest, ClosingThePointsOfSaleWaitsOnlyForThemAndEndsOnlyTheirProgram)
{
    // Another client stays connected; the points of sale quit after three counts.
    clienti.c = {3, 1, 2, 1};
    clienti.escePuntiVenditaDopo = 3;
    const TEsitoChiusuraClienti e = chiusura.Chiudi(true, "Ordervox", nullptr);
    EXPECT_EQ(atteso, 300);
    EXPECT_TRUE(e.rimasti.isEmpty());
    EXPECT_EQ(e.terminati, QStringList{"VisualOrlevo"});
    EXPECT_TRUE(avvisi.isEmpty());
    EXPECT_TRUE(programmi.InEsecuzione("Ordervox"));
}

TEST(ChiusuraMain, ActiveClientsCountTheKindAsked)
{
    const TConteggioClienti c{5, 2, 4, 3};
    EXPECT_EQ(ApplicazioniOLEAttive(c, false), 9);
    EXPECT_EQ(ApplicazioniOLEAttive(c, true), 3) << "three in-process points of sale count as one";
    EXPECT_EQ(ApplicazioniOLEAttive({0, 0, 2, 0}, true), 0);
    EXPECT_EQ(LarghezzaPannelloStato(1000), 644);
}

TEST(ChiusuraMain, TheCloseQuestionFollowsTheState)
{
    const QString escpos = "Attenzione! Ci sono code di stampa ESC/POS in sospeso che verrano eliminate in caso di "
                           "chiusura del programma. Si vuole veramente uscire?";
    const QString chiusuraInCorso =
        "Attenzione! Si sta elaborando la chiusura contabile. Non è possibile chiudere l'applicazione!";
    const QString uscire = "Attenzione! Si vuole veramente uscire dal programma?";
    struct Case
    {
        TStatoChiusura stato;
        bool risposta;
        bool chiude;
        QString mostrato;
    } cases[] = {
        {{true, false, true, true}, false, true, {}},
        {{false, true, false, false}, false, true, {}},
        {{false, false, true, true}, true, true, escpos},
        {{false, false, true, false}, false, false, escpos},
        {{false, false, false, true}, true, false, chiusuraInCorso},
        {{false, false, false, false}, true, true, uscire},
        {{false, false, false, false}, false, false, uscire},
    };
    for (const Case& c : cases) {
        ScriptedPromptService prompts;
        prompts.answerConfirm(c.risposta);
        SetPromptService(&prompts);
        EXPECT_EQ(PuoChiudere(c.stato), c.chiude) << c.mostrato.toStdString();
        SetPromptService(nullptr);
        if (c.mostrato.isEmpty())
            EXPECT_TRUE(prompts.asked().empty());
        else {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, c.mostrato);
        }
    }
}

class AvvisoSatelliteTest : public test::CompanyDbFixture
{
};

TEST_F(AvvisoSatelliteTest, EveryOtherWorkstationIsToldThatTheHandheldHostIsGone)
{
    TClients clienti;
    clienti.Add(std::make_unique<TClient>(tdPostazione, 1, "questa", "PC1"));
    clienti.Add(std::make_unique<TClient>(tdPostazione, 2, "altra", "PC2"));
    clienti.Add(std::make_unique<TClient>(tdOrderman, 3, "palmari", "PC2"));
    EXPECT_EQ(AvvisaChiusuraSatellite(conn(), clienti, 1, "Ordervox"), 1);
    Cursor c(conn(), "SELECT TIPOFROM || '/' || IDFROM || '>' || TIPOTO || '/' || IDTO || ' ' || CRITICO || ' ' || MESSAGGIO "
                     "FROM MESSAGGI");
    QStringList righe;
    for (c.open(); !c.eof(); c.next())
        righe << c.field(0).toString();
    // CRITICO blank: not critical.
    EXPECT_EQ(righe, QStringList{"0/1>0/2   L'applicazione Ordervox è stata terminata, quindi è inibito il "
                                 "funzionamento dei palmari."});
}

} // namespace
