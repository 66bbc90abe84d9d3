// The command table of the main window and the command runner: the user's rights and refusals
// come before any work, and the busy indication and the paused jobs are undone on every way
// out.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/programcontext.h"
#include "hotel/shell/comandi/comandimain.h"
#include "hotel/settings/company/utente.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/comandi/esecutorecomandi.h"
#include "hotel/shell/comandi/posizionifinestre.h"
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(TabellaComandi, NamesAreUniqueAndEveryCommandHasACategoryAndCaption)
{
    QSet<QString> nomi;
    for (const TComandoMain& c : TabellaComandiMain()) {
        EXPECT_FALSE(nomi.contains(c.nome)) << c.nome.toStdString();
        nomi.insert(c.nome);
        EXPECT_FALSE(c.categoria.isEmpty()) << c.nome.toStdString();
        EXPECT_FALSE(c.caption.isEmpty()) << c.nome.toStdString();
        EXPECT_FALSE(MotivoNonDisponibile(c).isEmpty());
    }
    const TComandoMain* scorpori = CercaComando(QStringLiteral("actClientiScorporiManuali"));
    ASSERT_TRUE(scorpori);
    EXPECT_EQ(scorpori->diritto, QStringLiteral("itmClientiCercaSospesi"));
    EXPECT_EQ(CercaComando(QStringLiteral("actMagazzinoDlxInventario"))->retail, QStringLiteral("MAG_INVENTARIO"));
    EXPECT_EQ(CercaComando(QStringLiteral("actMagazzinoDlxTillvane"))->retail, QString());
    EXPECT_EQ(CercaComando(QStringLiteral("actNessuno")), nullptr);
}

TEST(TabellaComandi, CaptionsAndComponentNames)
{
    EXPECT_EQ(TestoPulsante(QStringLiteral("A&b&&c")), QStringLiteral("Ab&c"));
    EXPECT_EQ(NomeComponente(QStringLiteral("TfrmPrenotaz")), QStringLiteral("frmPrenotaz"));
}

class Esecutore : public variz::test::ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        variz::test::ConfigurationDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPromptService(&prompts);
        m_log = SetWriteLogHook([this](const QString& text, bool) { log << text; });
        esecutore.SetAbilitaTimers([this](bool on) { timers << on; });
        utente.setConnection(&conn());
        utente.nome = QStringLiteral("ADMIN");
        ASSERT_TRUE(utente.Refresh());
        utente.logging = true;
    }
    void TearDown() override
    {
        RemoveWriteLogHook(m_log);
        SetPromptService(nullptr);
        variz::test::ConfigurationDbFixture::TearDown();
    }
    // Runs a command: "" when it ran, the refusal shown or the error raised otherwise.
    QString esegui(const QString& nome)
    {
        try {
            if (!esecutore.Esegui(nome))
                return prompts.messages().isEmpty() ? QStringLiteral("?") : prompts.messages().last();
        } catch (const Exception& e) {
            return e.message();
        }
        return {};
    }

    ScriptedPromptService prompts;
    QStringList log;
    QList<bool> timers;
    TUtente utente;
    TEsecutoreComandi esecutore{[this]() -> const TUtente* { return &utente; }};

private:
    std::uint64_t m_log = 0;
};

const QString kNegato = QStringLiteral("L'utente attuale non ha i privilegi necessari per eseguire questa operazione.");

TEST_F(Esecutore, ADeniedItemRefusesEveryCommandThatChecksIt)
{
    int eseguiti = 0;
    esecutore.Registra(QStringLiteral("actClientiScorporiManuali"), [&] { ++eseguiti; });
    esecutore.Registra(QStringLiteral("actClientiCercaSospesi"), [&] { ++eseguiti; });
    utente.menulist = QStringList{QStringLiteral("itmClientiCercaSospesi")};
    EXPECT_EQ(esegui(QStringLiteral("actClientiScorporiManuali")), kNegato);
    EXPECT_EQ(esegui(QStringLiteral("actClientiCercaSospesi")), kNegato);
    EXPECT_EQ(eseguiti, 0);
    EXPECT_TRUE(log.isEmpty()) << "a refused command is not logged";
    EXPECT_FALSE(prompts.busy());

    utente.menulist.clear();
    EXPECT_EQ(esegui(QStringLiteral("actClientiScorporiManuali")), QString());
    EXPECT_EQ(eseguiti, 1);
    EXPECT_EQ(log, QStringList{QStringLiteral("Scorpori Manuali")});
}

TEST_F(Esecutore, ABlindCashierIsRefusedTheWindowsThatShowAmounts)
{
    int eseguiti = 0;
    esecutore.Registra(QStringLiteral("actClientiStatistiche"), [&] { ++eseguiti; });
    esecutore.Registra(QStringLiteral("actClientiSospesi"), [&] { ++eseguiti; });
    utente.consenti_ChiusureAlBuio = true;
    EXPECT_EQ(esegui(QStringLiteral("actClientiStatistiche")), kNegato);
    EXPECT_EQ(esegui(QStringLiteral("actClientiSospesi")), QString());
    EXPECT_EQ(eseguiti, 1);
}

TEST_F(Esecutore, JobsArePausedAroundADialogAndRestartedWhenItFails)
{
    bool occupatoDurante = false;
    esecutore.Registra(QStringLiteral("actSistemaEsportaTabelle"), [&] {
        occupatoDurante = prompts.busy();
        EXPECT_EQ(timers, QList<bool>{false});
        throw Exception(QStringLiteral("guasto"));
    });
    EXPECT_EQ(esegui(QStringLiteral("actSistemaEsportaTabelle")), QStringLiteral("guasto"));
    EXPECT_TRUE(occupatoDurante);
    EXPECT_EQ(timers, (QList<bool>{false, true}));
    EXPECT_FALSE(prompts.busy());
}

TEST_F(Esecutore, ACommandWithoutItsWindowInThisBuildSaysWhy)
{
    EXPECT_EQ(esegui(QStringLiteral("actClientiPrenotazioni")),
              QStringLiteral("La finestra frmPrenotaz non è ancora disponibile in questa versione."));
    EXPECT_FALSE(esecutore.Disponibile(QStringLiteral("actClientiPrenotazioni")));
    EXPECT_TRUE(timers.isEmpty());
}

TEST(PosizioniFinestre, ForgetsOnlyTheEditionsWindowPlacements)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("user.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        for (const char* k : {"Placement/Variz/TfrmContab/Geometry", "Placement/Variz/TfrmPrenotaz/Geometry",
                              "Placement/Variz/tfrmMinuscolo/Geometry", "Placement/Orlevo/TfrmContab/Geometry",
                              "Stampanti/Ufficio"})
            s.setValue(QString::fromLatin1(k), 1);
    }
    EXPECT_EQ(EliminaPosizioniFinestre(file, QStringLiteral("Variz")), 2);
    QSettings s(file, QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 3);
    EXPECT_TRUE(s.contains(QStringLiteral("Placement/Variz/tfrmMinuscolo/Geometry")));
    EXPECT_TRUE(s.contains(QStringLiteral("Placement/Orlevo/TfrmContab/Geometry")));
}

} // namespace
