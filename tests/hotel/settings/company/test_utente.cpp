// Loading a user from UTENTI, PROFILI and the profile's rights file, checking its password,
// and the checks that allow or refuse commands.
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <QTemporaryDir>
#include "common/core/prompt.h"
#include "common/db/dbfilesystem.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/company/rightsstreamtestwriter.h"
#include "hotel/settings/company/storedpassword.h"
#include "hotel/settings/company/utente.h"
#include "hotel/settings/company/utentecomandi.h"
#include "hotel/settings/company/utentediritti.h"
#include "hotel/settings/params/secretcodec.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace variz;
using variz::test::StreamWriter;

namespace {

class UtenteTest : public variz::test::ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        variz::test::ConfigurationDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The administrator that a new installation gets is checked on its own.
        exec("DELETE FROM UTENTI");
        exec("DELETE FROM PROFILI");
        SetProgramSecretCodec(std::make_shared<AesGcmSecretCodec>(QByteArray(32, 'k')));
    }
    void TearDown() override
    {
        SetProgramSecretCodec(nullptr);
        variz::test::ConfigurationDbFixture::TearDown();
    }

    void exec(const QString& sql, const std::vector<Variant>& params = {})
    {
        Statement st(conn(), sql);
        st.setParams(params);
        st.execute();
    }
    void addProfile(int id, const QString& descr, int registra = 0, int apertura = 0, int quadro = 0,
                    int checkAddebiti = 0)
    {
        exec("INSERT INTO PROFILI (ID, DESCRIZIONE, REGISTRA_ATTIVITA, CHECK_ADDEBITI, APERTURA_AVVIO, "
             "TIPO_QUADRO) VALUES (?, ?, ?, ?, ?, ?)",
             {id, descr, registra, checkAddebiti, apertura, quadro});
    }
    void addUser(const QString& name, int profile, const Variant& passwd = Variant::null(),
                 int smartcard = 0, int gestioneLock = 0)
    {
        exec("INSERT INTO UTENTI (USERNAME, PASSWD, ID_PROFILO, SMARTCARD_OBBLIGATORIA, GESTIONE_LOCK) "
             "VALUES (?, ?, ?, ?, ?)",
             {name, passwd, profile, smartcard, gestioneLock});
    }
    void saveRights(const QString& profile, const QByteArray& stream)
    {
        TDBFileSystem(conn()).SaveDBFile(profile + ".usr", Variant::null(), Variant::null(), 0, stream,
                                         true, 1);
    }
    static QByteArray rights(const std::function<void(StreamWriter&)>& props)
    {
        StreamWriter w;
        w.sig().header("TUtente", "Utente");
        props(w);
        w.end().end();
        return w.bytes();
    }
    QString storedPassword(const QString& user)
    {
        return conn().selectValue("SELECT PASSWD FROM UTENTI WHERE USERNAME = ?", {user}).toString();
    }
    bool load(TUtente& u, const QString& name)
    {
        u.setConnection(&conn());
        u.nome = name;
        return u.Refresh();
    }
};

class NewInstallation : public variz::test::ConfigurationDbFixture {};

TEST_F(NewInstallation, TheAdministratorLogsInWithEveryRight)
{
    TUtente u(&conn());
    u.nome = "admin";
    ASSERT_TRUE(u.Refresh());
    EXPECT_EQ(u.nome, "ADMIN");
    EXPECT_EQ(u.profilo, "Amministratore");
    EXPECT_TRUE(u.gestionelock);
    EXPECT_TRUE(u.menulist.isEmpty());
    const TDirittiUtente d(&u);
    for (bool restricted : {d.DisabilitaSconto(), d.DisabilitaLiberaTavolo(), d.DisabilitaStorni(),
                            d.DisabilitaAccorpaTavoloOccupato(), d.DisabilitaCambioPrezzo(),
                            d.DisabilitaRecuperaDocumento(), d.DisabilitaFatture()})
        EXPECT_FALSE(restricted);
    EXPECT_FALSE(u.limita_vis_doc_emessi);
    EXPECT_TRUE(u.CheckPassword(""));   // chosen at the first login
}

TEST_F(NewInstallation, VarizctlListsUsersAndRightsButNoPassword)
{
    if (!QFileInfo::exists(test::VarizctlProgram()))
        GTEST_SKIP() << "varizctl not built";
    Statement(conn(), "INSERT INTO PROFILI (ID, DESCRIZIONE, REGISTRA_ATTIVITA) VALUES (5, 'Senza file', 1)").execute();
    Statement ins(conn(), "INSERT INTO UTENTI (USERNAME, PASSWD, ID_PROFILO) VALUES ('mario', ?, 5)");
    ins.setParams({CodificaTesto("Segreto1")});
    ins.execute();
    conn().disconnect();

    QTemporaryDir root;
    test::IsolatedEnvironment isolated(root.path());
    ASSERT_TRUE(isolated.valid());
    const test::CtlRun run = test::RunVarizctl({"users-list", "--db", dbPath()}, isolated.env());
    const QString& out = run.out;
    EXPECT_EQ(run.code, 0) << run;
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("ADMIN\tAmministratore\t"));
    EXPECT_TRUE(lines[0].contains("\tgestionelock=si\t"));
    EXPECT_TRUE(lines[0].contains("\tdisabilita_sconto=no\t"));
    EXPECT_TRUE(lines[0].endsWith("\tcomandi_negati="));
    EXPECT_TRUE(lines[1].startsWith("mario\t\tdiritti=non leggibili"));
    EXPECT_FALSE(out.contains("Segreto1"));
    EXPECT_FALSE(out.contains(CodificaTesto("Segreto1")));

    EXPECT_EQ(test::RunVarizctl({"users-list", "--db", dbPath(), "avanzo"}, isolated.env()).code, 2);
}

TEST_F(UtenteTest, FindsTheUserInAnyCaseAndTakesTheStoredSpelling)
{
    addProfile(1, "Superuser", 0, 4, 2, 1);
    addUser("Admin", 1, Variant::null(), 1, 1);
    saveRights("Superuser", rights([](StreamWriter& w) {
        w.prop("menulist.Strings").listBegin().vString("actFatture").end();
        w.prop("disabilita_sconto").vFalse();
    }));
    TUtente u;
    ASSERT_TRUE(load(u, "ADMIN"));
    EXPECT_TRUE(u.loaded());
    EXPECT_EQ(u.nome, "Admin");
    EXPECT_EQ(u.profilo, "Superuser");
    EXPECT_EQ(u.autoselect, 4);
    EXPECT_EQ(u.tipocam, 2);
    EXPECT_TRUE(u.checkaddebiti);
    EXPECT_TRUE(u.smartcard);
    EXPECT_TRUE(u.gestionelock);
    EXPECT_FALSE(u.disabilita_sconto);
    EXPECT_TRUE(u.disabilita_storni);   // omitted: declared default
    EXPECT_EQ(u.menulist, QStringList{"actFatture"});
    EXPECT_EQ(TUtente::AutoselectAction(u.autoselect), "actMenuGestioneTavoli");
}

TEST_F(UtenteTest, ANameWithAnApostropheIsBoundNotCut)
{
    addProfile(1, "Cassa");
    addUser("D'Amico", 1);
    addUser("D", 1);
    saveRights("Cassa", rights([](StreamWriter&) {}));
    TUtente u;
    ASSERT_TRUE(load(u, "d'amico"));
    EXPECT_EQ(u.nome, "D'Amico");
}

TEST_F(UtenteTest, TheRowWinsOverTheRightsFile)
{
    addProfile(1, "Cassa", /*registra*/ 0);
    addUser("mario", 1, Variant::null(), 0, 0);
    saveRights("Cassa", rights([](StreamWriter& w) {
        w.prop("logging").vTrue().prop("gestionelock").vTrue().prop("autoselect").vInt8(3);
        w.prop("profilo").vString("Altro").prop("nome").vString("altro");
    }));
    TUtente u;
    ASSERT_TRUE(load(u, "mario"));
    EXPECT_FALSE(u.logging);
    EXPECT_FALSE(u.gestionelock);
    EXPECT_EQ(u.autoselect, 0);
    EXPECT_EQ(u.profilo, "Cassa");
    EXPECT_EQ(u.nome, "mario");
}

TEST_F(UtenteTest, MissingRestrictionsStayOn)
{
    addProfile(1, "Sala");
    addUser("anna", 1);
    saveRights("Sala", rights([](StreamWriter& w) { w.prop("disabilita_storni").vFalse(); }));
    TUtente u;
    ASSERT_TRUE(load(u, "anna"));
    EXPECT_TRUE(u.disabilita_sconto);
    EXPECT_FALSE(u.disabilita_storni);
    EXPECT_TRUE(TDirittiUtente(&u).DisabilitaSconto());
    EXPECT_FALSE(TDirittiUtente(&u).DisabilitaStorni());
}

TEST_F(UtenteTest, FailuresClearTheNameAndRefuseEverything)
{
    addProfile(1, "Sala");
    addProfile(2, "Senza file");
    addUser("anna", 1);
    addUser("luca", 2);
    saveRights("Sala", rights([](StreamWriter& w) { w.prop("disabilita_tutto").vTrue(); }));

    for (const char* name : {"nessuno", "anna", "luca"}) {
        SCOPED_TRACE(name);
        TUtente u;
        EXPECT_FALSE(load(u, name));
        EXPECT_TRUE(u.nome.isEmpty());
        EXPECT_FALSE(u.loaded());
        EXPECT_FALSE(u.gestionelock);
        EXPECT_FALSE(TDirittiUtente(&u).ControllaDirittiMenu("actQualsiasi"));
        EXPECT_TRUE(TDirittiUtente(&u).DisabilitaStorni());
        EXPECT_FALSE(TDirittiUtente(&u).ConsentiOmaggi());
    }
}

TEST_F(UtenteTest, UsersOfAProfileShareItsFileAndARenamedProfileLocksThemOut)
{
    addProfile(1, "Cassa");
    addUser("uno", 1);
    addUser("due", 1);
    saveRights("Cassa", rights([](StreamWriter& w) { w.prop("consenti_Omaggi").vTrue(); }));
    TUtente a, b;
    ASSERT_TRUE(load(a, "uno"));
    ASSERT_TRUE(load(b, "due"));
    EXPECT_TRUE(a.consenti_Omaggi);
    EXPECT_TRUE(b.consenti_Omaggi);
    exec("UPDATE PROFILI SET DESCRIZIONE = 'Cassa 2' WHERE ID = 1");
    EXPECT_FALSE(load(a, "uno"));
}

TEST_F(UtenteTest, AFailedReloadDropsThePreviousUsersRights)
{
    addProfile(1, "Capo", 0, 0, 0);
    addUser("capo", 1, Variant::null(), 0, 1);
    saveRights("Capo", rights([](StreamWriter& w) { w.prop("consenti_AttDisCasseAuto").vTrue(); }));
    TUtente u;
    ASSERT_TRUE(load(u, "capo"));
    ASSERT_TRUE(u.gestionelock);
    EXPECT_FALSE(load(u, "sconosciuto"));
    EXPECT_FALSE(u.gestionelock);
    EXPECT_FALSE(u.consenti_AttDisCasseAuto);
}

TEST_F(UtenteTest, LegacyPasswordIsAcceptedOnceAndStoredSealed)
{
    addProfile(1, "Cassa");
    addUser("mario", 1, CodificaTesto("Segreto1"));
    saveRights("Cassa", rights([](StreamWriter&) {}));
    TUtente u;
    ASSERT_TRUE(load(u, "mario"));
    EXPECT_FALSE(u.CheckPassword("segreto1"));
    EXPECT_FALSE(u.CheckPassword("Segreto"));
    EXPECT_EQ(storedPassword("mario"), CodificaTesto("Segreto1"));
    EXPECT_TRUE(u.CheckPassword("Segreto1"));
    const QString sealed = storedPassword("mario");
    EXPECT_TRUE(SecretCodec::IsSealed(sealed));
    EXPECT_EQ(u.encryptedpw, sealed);
    EXPECT_FALSE(sealed.contains("Segreto1"));

    TUtente again;
    ASSERT_TRUE(load(again, "mario"));
    EXPECT_TRUE(again.CheckPassword("Segreto1"));
    EXPECT_FALSE(again.CheckPassword("Segreto2"));
    EXPECT_EQ(storedPassword("mario"), sealed);   // sealed forms are not rewritten

    // Without the installation key a sealed password never matches.
    SetProgramSecretCodec(nullptr);
    EXPECT_FALSE(again.CheckPassword("Segreto1"));
}

TEST_F(UtenteTest, ALegacyMatchWithoutAConnectionIsNotRewritten)
{
    addProfile(1, "Cassa");
    addUser("mario", 1, CodificaTesto("Segreto1"));
    saveRights("Cassa", rights([](StreamWriter&) {}));
    TUtente u;
    ASSERT_TRUE(load(u, "mario"));
    u.setConnection(nullptr);
    EXPECT_TRUE(u.CheckPassword("Segreto1"));
    EXPECT_EQ(u.encryptedpw, CodificaTesto("Segreto1"));
    EXPECT_EQ(storedPassword("mario"), CodificaTesto("Segreto1"));
}

TEST_F(UtenteTest, EmptyPasswordAndUnloadedUser)
{
    addProfile(1, "Cassa");
    addUser("vuoto", 1);
    saveRights("Cassa", rights([](StreamWriter&) {}));
    TUtente u;
    EXPECT_FALSE(u.CheckPassword(""));   // not loaded
    ASSERT_TRUE(load(u, "vuoto"));
    EXPECT_TRUE(u.CheckPassword(""));
    EXPECT_FALSE(u.CheckPassword("x"));
}

TEST_F(UtenteTest, CompanyPasswordsUseTheSameCheck)
{
    exec("INSERT INTO AZIENDE (NOME, PASSWD) VALUES ('Hotel Mare', ?)", {CodificaTesto("pw")});
    EXPECT_FALSE(CheckStoredPassword(conn(), TPasswordOwner::Company, "Hotel Mare", "PW"));
    EXPECT_TRUE(CheckStoredPassword(conn(), TPasswordOwner::Company, "Hotel Mare", "pw"));
    const QString sealed =
        conn().selectValue("SELECT PASSWD FROM AZIENDE WHERE NOME = 'Hotel Mare'").toString();
    EXPECT_TRUE(SecretCodec::IsSealed(sealed));
    EXPECT_TRUE(CheckStoredPassword(conn(), TPasswordOwner::Company, "Hotel Mare", "pw"));
    EXPECT_FALSE(CheckStoredPassword(conn(), TPasswordOwner::Company, "Altro", "pw"));
    // A user's sealed password does not open as a company password.
    EXPECT_FALSE(VerifyStoredPassword(sealed, "pw", nullptr, TPasswordOwner::User));
}

class ComandiTest : public UtenteTest
{
protected:
    void SetUp() override
    {
        UtenteTest::SetUp();
        SetPromptService(&prompts);
        SetWriteLogHook([this](const QString& text, bool) { logged << text; });
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        SetWriteLogHook({});
        UtenteTest::TearDown();
    }
    ScriptedPromptService prompts;
    QStringList logged;
};

TEST_F(ComandiTest, DeniedCommandsAreRefusedAndAllowedOnesLogged)
{
    addProfile(1, "Cassa", /*registra*/ 1);
    addUser("mario", 1);
    saveRights("Cassa", rights([](StreamWriter& w) {
        w.prop("menulist.Strings").listBegin().vString("actStatistiche").vString("--NoStampaAnagrafiche")
            .vString("Stampa clienti").vString("--NoConfig").end();
    }));
    TUtente u;
    ASSERT_TRUE(load(u, "mario"));
    EXPECT_FALSE(CheckUser(&u, "ACTSTATISTICHE", "Statistiche"));
    EXPECT_TRUE(CheckUser(&u, "actPrenotazioni", "Prenotazioni"));
    EXPECT_FALSE(CheckEliminaAnagrafiche(&u));
    EXPECT_FALSE(CheckStampaGenerale(&u, "Stampa clienti"));
    EXPECT_TRUE(CheckStampaGenerale(&u, "Stampa camere"));
    EXPECT_FALSE(PuoConfigurare(&u));
    EXPECT_EQ(prompts.messages(),
              (QStringList{MsgPrivilegiInsufficienti(),
                           "L'Utente corrente non è autorizzato ad eliminare anagrafiche!",
                           "L'Utente corrente non è autorizzato ad effettuare la stampa selezionata!"}));
    EXPECT_EQ(logged, QStringList{"Prenotazioni"});

    exec("UPDATE PROFILI SET REGISTRA_ATTIVITA = 0");
    ASSERT_TRUE(load(u, "mario"));
    EXPECT_TRUE(CheckUser(&u, "actPrenotazioni", "Prenotazioni"));
    EXPECT_EQ(logged.size(), 1);
}

TEST_F(ComandiTest, BlindClosuresAndSpecialDialogs)
{
    addProfile(1, "Cassa");
    addUser("Admin", 1);
    addUser("mario", 1);
    saveRights("Cassa", rights([](StreamWriter& w) { w.prop("consenti_ChiusureAlBuio").vTrue(); }));
    TUtente admin, mario;
    ASSERT_TRUE(load(admin, "admin"));
    ASSERT_TRUE(load(mario, "mario"));
    EXPECT_FALSE(CheckVenditeStatistiche(&mario));
    EXPECT_FALSE(CheckCassa(&mario, false));
    EXPECT_TRUE(CheckCassa(&mario, true));
    EXPECT_TRUE(CheckCasseAutomatiche(&admin));
    EXPECT_FALSE(CheckCasseAutomatiche(&mario));
    EXPECT_FALSE(CheckModificaMagazzinoNBR(&mario));
    EXPECT_EQ(prompts.messages().at(1),
              "Funzionalità non attiva se non viene settato il settore della postazione.");

    TUtente nobody;   // never loaded: everything is refused
    EXPECT_FALSE(CheckUser(&nobody, "actPrenotazioni", "x"));
    EXPECT_FALSE(CheckUser(nullptr, "actPrenotazioni", "x"));
    EXPECT_FALSE(CheckCassa(&nobody, true));
}

TEST_F(ComandiTest, AnEmptyMenuListAllowsEveryCommand)
{
    addProfile(1, "Superuser");
    addUser("boss", 1);
    saveRights("Superuser", rights([](StreamWriter&) {}));
    TUtente u;
    ASSERT_TRUE(load(u, "boss"));
    for (const char* cmd : {"actFatture", "--NoConfig", ""})
        EXPECT_TRUE(TDirittiUtente(&u).ControllaDirittiMenu(cmd)) << cmd;
}

} // namespace
