// The login over a seeded configuration database: who is listed and preselected, who may be
// typed, the checks of a login with their exact messages, presets, restore on cancel and the
// working date-time rule of the operator's profile.
#include "hotel/settings/login/loginfixture.h"
#include "hotel/settings/login/profilo.h"
#include "common/core/prompt.h"
#include "support/printers.h"

using namespace variz;

namespace {

class LoginModel : public variz::test::LoginFixture {};

QStringList listed(const TLoginModelBase& m)
{
    QStringList out;
    for (const TLoginItem* item : m.OperatoriElencati())
        out << item->Caption();
    return out;
}

struct ListCase
{
    const char* name;
    const char* designated;   // this workstation's POSTAZIONI_UTENTI row, "" for none
    bool dropTable;           // an older database without POSTAZIONI_UTENTI
    QStringList listed;
    const char* preselected;
};

class LoginLists : public LoginModel, public ::testing::WithParamInterface<ListCase> {};

TEST_P(LoginLists, OnlyListableOperatorsInNameOrderAndTheDesignatedOrDefaultOnePreselected)
{
    const ListCase& c = GetParam();
    if (*c.designated)
        designate(QString::fromUtf8(c.designated));
    if (c.dropTable)
        exec("DROP TABLE POSTAZIONI_UTENTI");
    auto m = model();
    showLogin(*m);
    EXPECT_EQ(listed(*m), c.listed);
    EXPECT_EQ(caption(m->OperatoreCorrente()), QString::fromUtf8(c.preselected));
    EXPECT_EQ(m->ComboOperatore().testo, QString::fromUtf8(c.preselected));
    // Companies: the hidden one stays out, the default one is preselected.
    ASSERT_EQ(m->AziendeElencate().size(), 2u);
    EXPECT_EQ(caption(m->AziendaCorrente()), "Hotel Sole");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginLists,
    ::testing::Values(
        ListCase{"DesignatedHiddenUser", "ospite", false, {"ADMIN", "Bruno", "mario", "ospite", "zeta"}, "ospite"},
        ListCase{"DesignatedCardOnlyUser", "carta", false, {"ADMIN", "Bruno", "carta", "mario", "zeta"}, "carta"},
        ListCase{"NoRowForThisWorkstation", "", false, {"ADMIN", "Bruno", "mario", "zeta"}, "ADMIN"},
        ListCase{"NoTable", "", true, {"ADMIN", "Bruno", "mario", "zeta"}, "ADMIN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginModel, WithoutADefaultOnlyASingleListedOperatorIsPreselected)
{
    exec("UPDATE UTENTI SET PREDEFINITO = 0");
    auto m = model();
    showLogin(*m);
    EXPECT_EQ(m->OperatoreCorrente(), nullptr);
    exec("UPDATE UTENTI SET NASCOSTO = 1 WHERE USERNAME <> 'mario'");
    m = model();
    showLogin(*m);
    EXPECT_EQ(caption(m->OperatoreCorrente()), "mario");
}

struct TypedCase
{
    const char* typed;
    TTipoCardLogin card;
    const char* expected;   // "" for no operator
};

class TypedOperator : public LoginModel, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedOperator, ResolvesByNameInAnyCaseAndCardOnlyUsersNeedNoReaderOrACard)
{
    const TypedCase& c = GetParam();
    auto m = model(c.card);
    showLogin(*m);
    EXPECT_EQ(m->ScriviOperatore(QString::fromUtf8(c.typed)), *c.expected != 0);
    EXPECT_EQ(m->OperatoreCorrente() ? m->OperatoreCorrente()->Caption() : QString(), QString::fromUtf8(c.expected));
    if (*c.expected == 0) {
        EXPECT_THROW(m->UscitaOperatore(), Exception);   // "Operatore inesistente!"
    }
    m->CancellaOperatore();   // Backspace or Delete
    EXPECT_EQ(m->OperatoreCorrente(), nullptr);
    EXPECT_TRUE(m->ComboOperatore().testo.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedOperator,
    ::testing::Values(TypedCase{"OSPITE", TTipoCardLogin::tclNoCard, "ospite"},
                      TypedCase{"ospite", TTipoCardLogin::tclTransponderOrderman, "ospite"},
                      TypedCase{"Mario", TTipoCardLogin::tclNoCard, "mario"},
                      TypedCase{"carta", TTipoCardLogin::tclNoCard, "carta"},
                      TypedCase{"CARTA", TTipoCardLogin::tclTransponderOrderman, ""},
                      TypedCase{"carta", TTipoCardLogin::tclSmartCard, ""},
                      TypedCase{"orfano", TTipoCardLogin::tclNoCard, ""},
                      TypedCase{"nessuno", TTipoCardLogin::tclNoCard, ""}));

struct CheckCase
{
    const char* operatore;
    const char* pwOperatore;
    const char* azienda;
    const char* pwAzienda;
    const char* error;   // "" when the login passes
};

class LoginCheck : public LoginModel, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(LoginCheck, GivesTheExactMessageOfTheFirstFailedCheck)
{
    const CheckCase& c = GetParam();
    auto m = model();
    showLogin(*m);
    m->ScriviOperatore(QString::fromUtf8(c.operatore));
    m->ScriviAzienda(QString::fromUtf8(c.azienda));
    const QString error = check(*m, QString::fromUtf8(c.pwOperatore), QString::fromUtf8(c.pwAzienda));
    EXPECT_EQ(error, QString::fromUtf8(c.error));
    EXPECT_EQ(m->RisultatoModale(), *c.error ? 0 : mrOk);
}

const char* const kWrongOperator = "Impossibile effettuare il login: password dell'Operatore errata o non specificata!";
const char* const kWrongCompany = "Impossibile effettuare il login: password dell'Azienda errata o non specificata!";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginCheck,
    ::testing::Values(CheckCase{"mario", "Segreto1", "Hotel Sole", "Az-Sole", ""},
                      CheckCase{"mario", "segreto1", "Hotel Sole", "Az-Sole", kWrongOperator},
                      CheckCase{"mario", "", "Hotel Sole", "Az-Sole", kWrongOperator},
                      CheckCase{"Bruno", "Pw-Bruno", "Hotel Sole", "az-sole", kWrongCompany},
                      CheckCase{"Bruno", "Pw-Bruno", "Hotel Sole", "", kWrongCompany},
                      CheckCase{"ospite", "Pw-Ospite", "Bar Luna", "", ""},
                      CheckCase{"ADMIN", "", "Bar Luna", "", ""},
                      CheckCase{"ADMIN", "x", "Bar Luna", "", kWrongOperator},
                      CheckCase{"ADMIN", "", "Bar Luna", "x", kWrongCompany},
                      CheckCase{"", "", "Bar Luna", "", "Impossibile effettuare il login: Operatore non specificato!"},
                      CheckCase{"ADMIN", "", "", "", "Impossibile effettuare il login: Azienda non specificata!"}));

TEST_F(LoginModel, ALegacyStoredPasswordIsRewrittenSealedByASuccessfulLogin)
{
    auto m = model();
    showLogin(*m);
    m->ScriviOperatore("mario");
    ASSERT_EQ(check(*m, "Segreto1", "Az-Sole"), "");
    EXPECT_TRUE(SecretCodec::IsSealed(stored("mario")));
    m = model();
    showLogin(*m);
    m->ScriviOperatore("mario");
    EXPECT_EQ(check(*m, "Segreto1", "Az-Sole"), "");
}

TEST_F(LoginModel, TheListsHoldOnlyWhetherAPasswordIsSet)
{
    auto m = model();
    for (const TLoginItem& item : m->Operatori())
        EXPECT_EQ(item.HasPassword(), item.Caption() != "ADMIN" && item.Caption() != "orfano" && item.Caption() != "zeta")
            << item.Caption().toStdString();
    showLogin(*m);
    m->ScriviOperatore("ADMIN");
    EXPECT_FALSE(m->PasswordOperatoreAbilitata());
    m->ScriviOperatore("mario");
    EXPECT_TRUE(m->PasswordOperatoreAbilitata());
}

TEST_F(LoginModel, APresetCompanyWithItsElementDisabledPassesWithoutItsPassword)
{
    // The change-user login: company, date-time and cancel disabled, the company kept.
    const TElementiLogin disabled{TElementoLogin::elAzienda, TElementoLogin::elDataOra, TElementoLogin::elAnnulla};
    auto m = model();
    m->VisualizzaLogin(disabled, {TElementoLogin::elAzienda}, true, true, false, {}, "hotel sole");
    EXPECT_EQ(caption(m->AziendaCorrente()), "Hotel Sole");
    EXPECT_FALSE(m->PasswordAziendaAbilitata());
    EXPECT_EQ(check(*m, "", ""), "");

    m = model();
    m->VisualizzaLogin(disabled, {TElementoLogin::elAzienda}, true, true, false, {}, "Inesistente");
    EXPECT_EQ(check(*m, "", ""), "Impossibile effettuare il login: Azienda non specificata!");
    // Without a cancel button only a successful login closes the window.
    EXPECT_FALSE(m->PuoChiudere(mrCancel));
    EXPECT_TRUE(m->PuoChiudere(mrOk));
}

TEST_F(LoginModel, APresetHiddenOperatorIsTypedAndAnUnknownPresetCountsAsAbsent)
{
    auto m = model();
    m->VisualizzaLogin({}, {}, true, false, false, "OSPITE", {});
    EXPECT_EQ(caption(m->OperatoreCorrente()), "ospite");
    EXPECT_EQ(m->ComboOperatore().selezionato, -1);
    m = model();
    m->VisualizzaLogin({}, {}, true, false, false, "nessuno", {});
    EXPECT_EQ(caption(m->OperatoreCorrente()), "ADMIN");
}

TEST_F(LoginModel, CancelRestoresOperatorCompanyAndDateTimeOfBeforeTheShowing)
{
    auto m = model();
    showLogin(*m);
    m->ScriviOperatore("Bruno");
    m->Annulla();
    EXPECT_EQ(m->OperatoreCorrente(), nullptr);   // a fresh window had none
    EXPECT_EQ(m->AziendaCorrente(), nullptr);
    EXPECT_EQ(m->DataOraCorrente(), 0);
    EXPECT_EQ(m->RisultatoModale(), mrCancel);

    showLogin(*m);
    m->ScriviOperatore("mario");
    m->SelezionaAzienda(0);   // Bar Luna
    m->ImpostaDataOra(EncodeDate(2026, 1, 5));
    ASSERT_EQ(check(*m, "Segreto1", ""), "");
    const TDateTime confirmed = m->DataOraCorrente();

    // A second showing does not offer the date-time again; cancel brings everything back.
    m->VisualizzaLogin({}, {}, true, true, false, {}, {});
    EXPECT_FALSE(m->Abilitato(TElementoLogin::elDataOra));
    m->ScriviOperatore("ospite");
    m->SelezionaAzienda(1);
    m->ImpostaDataOra(EncodeDate(2027, 1, 1));
    m->Annulla();
    EXPECT_EQ(caption(m->OperatoreCorrente()), "mario");
    EXPECT_EQ(m->ComboOperatore().testo, "mario");
    EXPECT_EQ(caption(m->AziendaCorrente()), "Bar Luna");
    EXPECT_EQ(m->ComboAzienda().selezionato, 0);
    EXPECT_EQ(m->DataOraCorrente(), confirmed);
}

TEST_F(LoginModel, TheDateTimeButtonFollowsTheOperatorsProfile)
{
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); });
    auto m = model();
    m->VisualizzaLogin({}, {}, true, true, false, "Bruno", {});
    m->Mostrato();                 // the preset operator's profile applies when the window shows
    EXPECT_FALSE(m->DataOraModificabile());
    m->ScriviOperatore("mario");   // the administrator's profile
    EXPECT_TRUE(m->DataOraModificabile());
    m->ImpostaDataOra(EncodeDate(2025, 12, 31));
    m->ScriviOperatore("Bruno");   // "--NoConfig": the clock back to now
    EXPECT_FALSE(m->DataOraModificabile());
    EXPECT_EQ(m->DataOraCorrente(), Now());
    m->ScriviOperatore("zeta");    // a profile without a file counts as "--NoConfig"
    EXPECT_FALSE(m->DataOraModificabile());
    m->ScriviOperatore("mario");   // enabled again; the reset time stays
    EXPECT_TRUE(m->DataOraModificabile());
    EXPECT_EQ(m->DataOraCorrente(), Now());
}

TEST_F(LoginModel, AProfileNamingAPropertyItDoesNotDeclareIsNotRead)
{
    test::StreamWriter w;
    w.sig().header("TUtente", "Utente").prop("gestionelock").vTrue().end().end();
    TProfilo profilo(conn(), "Cassa");
    EXPECT_THROW(profilo.ReadStream(w.bytes()), Exception);
    TProfilo cassa(conn(), "Cassa");
    ASSERT_TRUE(cassa.Refresh());
    EXPECT_EQ(cassa.menulist(), QStringList{"--NoConfig"});
    EXPECT_FALSE(TProfilo(conn(), "Senza file").Refresh());
}

} // namespace
