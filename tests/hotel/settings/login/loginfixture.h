#pragma once
// LoginFixture: a configuration database made by the updater, seeded with the kinds of
// operator the login tells apart (listed, hidden, card-only, without profile, default) and
// companies (with and without password, hidden, default), passwords sealed or in the legacy
// encoding, and this workstation designating the hidden user. The throttle's clock is a
// value the test moves.
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/dbfilesystem.h"
#include "common/db/statement.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/company/rightsstreamtestwriter.h"
#include "hotel/settings/company/storedpassword.h"
#include "hotel/settings/login/loginmodel.h"
#include "hotel/settings/params/nomepostazione.h"
#include "hotel/settings/params/secretcodec.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QDateTime>
#include <gtest/gtest.h>

namespace variz::test {

class LoginFixture : public ConfigurationDbFixture
{
protected:
    static QString workstation() { return QStringLiteral("POSTAZIONE1"); }

    void SetUp() override
    {
        ConfigurationDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetProgramSecretCodec(std::make_shared<AesGcmSecretCodec>(QByteArray(32, 'k')));
        SetNomePostazione(workstation());
        clock = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        // Databases of older installations let an operator name a profile that is gone.
        exec("ALTER TABLE UTENTI DROP CONSTRAINT FK_UTENTI_ID_PROFILO");
        exec("INSERT INTO PROFILI (ID, DESCRIZIONE) VALUES (2, 'Cassa')");
        exec("INSERT INTO PROFILI (ID, DESCRIZIONE) VALUES (3, 'Senza file')");
        saveProfile("Cassa", {"--NoConfig"});
        addUser("mario", 1, CodificaTesto("Segreto1"));              // legacy form
        addUser("Bruno", 2, sealed("Pw-Bruno"));
        addUser("ospite", 1, sealed("Pw-Ospite"), "NASCOSTO");
        addUser("carta", 1, sealed("Pw-Carta"), "SMARTCARD_OBBLIGATORIA");
        addUser("orfano", 99, Variant::null());
        addUser("zeta", 3, Variant::null());
        exec("UPDATE UTENTI SET CODTESSERA = ? WHERE USERNAME = 'carta'", {int64_t(CodiceCard(QByteArray("\x01\x02\x03\x04\x05", 5)))});
        exec("DELETE FROM AZIENDE");
        exec("INSERT INTO AZIENDE (NOME, PASSWD, PREDEFINITA) VALUES ('Hotel Sole', ?, 1)",
             {EncryptStoredPassword("Az-Sole", TPasswordOwner::Company)});
        exec("INSERT INTO AZIENDE (NOME, PASSWD) VALUES ('Bar Luna', NULL)");
        exec("INSERT INTO AZIENDE (NOME, PASSWD, NASCOSTA) VALUES ('Nascosta', NULL, 1)");
        exec("UPDATE OR INSERT INTO POSTAZIONI (HOST) VALUES (?) MATCHING (HOST)", {workstation()});
        exec("UPDATE OR INSERT INTO POSTAZIONI (HOST) VALUES ('ALTRA') MATCHING (HOST)");
        exec("INSERT INTO POSTAZIONI_UTENTI (POSTAZIONE, USERNAME) VALUES ('ALTRA', 'Bruno')");
    }
    void TearDown() override
    {
        SetProgramSecretCodec(nullptr);
        SetNomePostazione({});
        ProgramClock::setMachineClock({});
        ConfigurationDbFixture::TearDown();
    }

    void exec(const QString& sql, const std::vector<Variant>& params = {})
    {
        Statement st(conn(), sql);
        st.setParams(params);
        st.execute();
    }
    static QString sealed(const QString& clear) { return EncryptStoredPassword(clear, TPasswordOwner::User); }
    void addUser(const QString& name, int profile, const Variant& passwd, const char* flagColumn = nullptr)
    {
        exec("INSERT INTO UTENTI (USERNAME, PASSWD, ID_PROFILO) VALUES (?, ?, ?)", {name, passwd, profile});
        if (flagColumn)
            exec(QStringLiteral("UPDATE UTENTI SET %1 = 1 WHERE USERNAME = ?").arg(QLatin1String(flagColumn)), {name});
    }
    void designate(const QString& user)
    {
        exec("INSERT INTO POSTAZIONI_UTENTI (POSTAZIONE, USERNAME) VALUES (?, ?)", {workstation(), user});
    }
    void saveProfile(const QString& profile, const QList<QByteArray>& menu)
    {
        StreamWriter w;
        w.sig().header("TUtente", "Utente");
        w.prop("menulist.Strings").listBegin();
        for (const QByteArray& entry : menu)
            w.vString(entry);
        w.end();
        w.end().end();
        TDBFileSystem(conn()).SaveDBFile(profile + ".usr", Variant::null(), Variant::null(), 0, w.bytes(), true, 1);
    }
    QString stored(const QString& user)
    {
        return conn().selectValue("SELECT PASSWD FROM UTENTI WHERE USERNAME = ?", {user}).toString();
    }

    std::unique_ptr<TLoginModel> model(TTipoCardLogin card = TTipoCardLogin::tclNoCard,
                                       std::unique_ptr<ILoginCardReader> reader = {},
                                       const QString& installationCode = {})
    {
        auto m = std::make_unique<TLoginModel>(conn(), card, std::move(reader), installationCode,
                                               [this] { return clock; });
        m->Carica();
        return m;
    }
    // The start-up login: nothing disabled or kept, disabled elements checked, no presets.
    static void showLogin(TLoginModelBase& m)
    {
        m.VisualizzaLogin({}, {}, true, true, false, {}, {});
    }
    static QString caption(const TLoginItem* item) { return item ? item->Caption() : QStringLiteral("(nessuno)"); }
    // The message of a refused check, empty when it passed.
    static QString check(TLoginModelBase& m, const QString& pwOperator, const QString& pwCompany)
    {
        try {
            m.ControllaLogin(pwOperator, pwCompany);
            return {};
        } catch (const ELoginError& e) {
            return e.message();
        }
    }

    QDateTime clock;
};

} // namespace variz::test
