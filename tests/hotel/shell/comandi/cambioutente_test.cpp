// A change of user: the new user's restrictions replace the old user's, the logs and the
// status panel follow, the point of sale hears of it; an unknown user or a wrong credential
// leaves the previous user in place.
#include "common/core/prompt.h"
#include "common/db/dbfilesystem.h"
#include "common/db/statement.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/company/rightsstreamtestwriter.h"
#include "hotel/settings/company/utente.h"
#include "hotel/settings/params/secretcodec.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/comandi/cambioutente.h"
#include <gtest/gtest.h>

using namespace variz;
using variz::test::StreamWriter;

namespace {

class LoginFinto : public ILoginCambioUtente
{
public:
    std::function<QString()> risposta;
    QString Chiedi(const QString& azienda) override
    {
        aziende << azienda;
        return risposta ? risposta() : QString();
    }
    QStringList aziende;
};

class CambioUtenteTest : public variz::test::ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        variz::test::ConfigurationDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetProgramSecretCodec(std::make_shared<AesGcmSecretCodec>(QByteArray(32, 'k')));
        SetPromptService(&prompts);
        for (const char* t : {"DELETE FROM UTENTI", "DELETE FROM PROFILI"})
            Statement(conn(), QString::fromLatin1(t)).execute();
        utente("MARIO", 1, "Cassa", "uno", {"itmClientiSospesi", "itmMenuCassaRist"});
        utente("LUCIA", 2, "Sala", "due", {"itmMenuCassaRist", "itmClientiTabelle"});
        attuale = TUtente(&conn());
        attuale.nome = QStringLiteral("MARIO");
        ASSERT_TRUE(attuale.Refresh());
        TCambioUtente::Servizi s;
        s.utente = &attuale;
        s.login = &login;
        s.azienda = QStringLiteral("AZIENDA");
        s.etichettaLog = [this](const QString& n) { etichette << n; };
        s.mostraUtente = [this](const QString& n) { pannello = QStringLiteral("Utente: ") + n; };
        s.notificaPos = [this] { ++avvisiPos; };
        s.riavviaInattivita = [this] { ++riavvii; };
        s.bloccoAttivo = [] { return true; };
        cambio = std::make_unique<TCambioUtente>(s);
    }
    void TearDown() override
    {
        cambio.reset();
        SetPromptService(nullptr);
        SetProgramSecretCodec(nullptr);
        variz::test::ConfigurationDbFixture::TearDown();
    }
    void utente(const char* nome, int profilo, const char* descrizione, const char* password, std::vector<const char*> negati)
    {
        Statement p(conn(), QStringLiteral("INSERT INTO PROFILI (ID, DESCRIZIONE) VALUES (?, ?)"));
        p.setParams({profilo, QString::fromLatin1(descrizione)});
        p.execute();
        Statement u(conn(), QStringLiteral("INSERT INTO UTENTI (USERNAME, PASSWD, ID_PROFILO) VALUES (?, ?, ?)"));
        u.setParams({QString::fromLatin1(nome), CodificaTesto(QString::fromLatin1(password)), profilo});
        u.execute();
        StreamWriter w;
        w.sig().header("TUtente", "Utente");
        auto& lista = w.prop("menulist.Strings").listBegin();
        for (const char* n : negati)
            lista.vString(n);
        lista.end();
        w.end().end();
        TDBFileSystem(conn()).SaveDBFile(QString::fromLatin1(descrizione) + QStringLiteral(".usr"), Variant::null(),
                                         Variant::null(), 0, w.bytes(), true, 1);
    }
    // 1 for each of three ribbon items the current user is denied.
    std::vector<int> tags()
    {
        std::vector<int> out;
        for (const char* n : {"itmClientiSospesi", "itmMenuCassaRist", "itmClientiTabelle"})
            out.push_back(attuale.ControllaDirittiMenu(QString::fromLatin1(n)) ? 0 : 1);
        return out;
    }

    ScriptedPromptService prompts;
    TUtente attuale;
    LoginFinto login;
    std::unique_ptr<TCambioUtente> cambio;
    QStringList etichette;
    QString pannello;
    int avvisiPos = 0, riavvii = 0;
};

TEST_F(CambioUtenteTest, TheLoginMovesTheRestrictionsToTheNewUser)
{
    login.risposta = [] { return QStringLiteral("LUCIA"); };
    cambio->CambiaUtente();
    EXPECT_EQ(login.aziende, QStringList{QStringLiteral("AZIENDA")});
    EXPECT_EQ(attuale.nome, QStringLiteral("LUCIA"));
    EXPECT_EQ(tags(), (std::vector<int>{0, 1, 1})) << "the new user's restrictions, and only those";
    EXPECT_EQ(etichette, QStringList{QStringLiteral("LUCIA")});
    EXPECT_EQ(pannello, QStringLiteral("Utente: LUCIA"));
    EXPECT_EQ(avvisiPos, 1);
    EXPECT_FALSE(cambio->LoginVisibile());
}

TEST_F(CambioUtenteTest, TheSameUserOrACancelledLoginChangesNothingButTellsThePointOfSale)
{
    for (const QString& r : {QStringLiteral("MARIO"), QString()}) {
        login.risposta = [r] { return r; };
        cambio->CambiaUtente();
    }
    EXPECT_EQ(attuale.nome, QStringLiteral("MARIO"));
    EXPECT_TRUE(etichette.isEmpty());
    EXPECT_EQ(avvisiPos, 2);
}

TEST_F(CambioUtenteTest, AnInvalidUserLeavesThePreviousOneInPlace)
{
    login.risposta = [] { return QStringLiteral("NESSUNO"); };
    cambio->CambiaUtente();
    EXPECT_EQ(prompts.messages(), QStringList{TCambioUtente::kUtenteNonValido});
    EXPECT_EQ(attuale.nome, QStringLiteral("MARIO"));
    EXPECT_TRUE(attuale.loaded());
    EXPECT_EQ(tags(), (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(etichette.isEmpty());
    EXPECT_EQ(pannello, QStringLiteral("Utente: MARIO"));
    EXPECT_EQ(avvisiPos, 1);
}

TEST_F(CambioUtenteTest, AnAutomationClientNeedsTheUsersCredential)
{
    EXPECT_FALSE(cambio->CambiaUtenteAutomazione(QStringLiteral("LUCIA"), QStringLiteral("uno")));
    EXPECT_FALSE(cambio->CambiaUtenteAutomazione(QStringLiteral("NESSUNO"), QString()));
    EXPECT_EQ(attuale.nome, QStringLiteral("MARIO"));
    EXPECT_EQ(tags(), (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(cambio->CambiaUtenteAutomazione(QStringLiteral("lucia"), QStringLiteral("due")));
    EXPECT_EQ(attuale.nome, QStringLiteral("LUCIA"));
    EXPECT_EQ(tags(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(avvisiPos, 0) << "the point of sale asked for it";
}

TEST_F(CambioUtenteTest, WhileTheLoginIsOpenAnotherChangeOnlyRestartsTheIdleCount)
{
    login.risposta = [this] {
        const int prima = riavvii;
        cambio->CambiaUtente(QStringLiteral("LUCIA"));
        EXPECT_FALSE(cambio->CambiaUtenteAutomazione(QStringLiteral("LUCIA"), QStringLiteral("due")));
        EXPECT_EQ(riavvii, prima + 2);
        EXPECT_EQ(attuale.nome, QStringLiteral("MARIO"));
        return QString();
    };
    cambio->CambiaUtente();
    EXPECT_EQ(attuale.nome, QStringLiteral("MARIO"));
}

} // namespace
