// login-check: the window's check from the command line, passwords on standard input, and the
// failed-login count it shares with the login of the programs.
#include "ctlfixture.h"
#include "common/db/statement.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/login/loginmodel.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "support/printers.h"
#include <QRegularExpression>

namespace variz::test {
namespace {

class LoginCheckCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(ctl({QStringLiteral("key-create")}).code, 0);
        const auto codec = AesGcmSecretCodec::FromKeyFile(defaultKeyFile());
        SetProgramSecretCodec(codec);   // for the program's login run by the test
        db = copyOf(DatabaseKind::Cfg);
        auto c = open(db);
        auto exec = [&](const QString& sql, const std::vector<Variant>& params) {
            Statement st(*c, sql);
            st.setParams(params);
            st.execute();
        };
        exec("INSERT INTO UTENTI (USERNAME, PASSWD, ID_PROFILO, NASCOSTO) VALUES ('mario', ?, 1, 0)",
             {CodificaTesto("Segreto1")});
        exec("INSERT INTO UTENTI (USERNAME, PASSWD, ID_PROFILO, NASCOSTO) VALUES ('ospite', ?, 1, 1)",
             {codec->Seal("Pw-Ospite", "UTENTI.PASSWD")});
        exec("DELETE FROM AZIENDE", {});
        exec("INSERT INTO AZIENDE (NOME, PASSWD) VALUES ('Hotel Sole', ?)", {codec->Seal("Az-Sole", "AZIENDE.PASSWD")});
        exec("INSERT INTO AZIENDE (NOME, PASSWD) VALUES ('Bar Luna', NULL)", {});
    }

    void TearDown() override
    {
        SetProgramSecretCodec(nullptr);
        CtlFixture::TearDown();
    }

    CtlRun check(const QString& user, const QString& company, const QByteArray& input)
    {
        return ctl({QStringLiteral("login-check"), QStringLiteral("--db"), db, QStringLiteral("--user"), user,
                    QStringLiteral("--company"), company},
                   input);
    }

    // The program's login on the same database, with its throttle's clock this far from now.
    QString windowLogin(const QString& user, const QString& password, qint64 clockOffsetSeconds)
    {
        auto c = open(db);
        TLoginModel m(*c, TTipoCardLogin::tclNoCard, {}, {},
                      [clockOffsetSeconds] { return QDateTime::currentDateTime().addSecs(clockOffsetSeconds); });
        m.Carica();
        m.VisualizzaLogin({}, {}, true, false, false, {}, {});
        m.ScriviOperatore(user);
        m.ScriviAzienda(QStringLiteral("Bar Luna"));
        try {
            m.ControllaLogin(password, {});
            return {};
        } catch (const ELoginError& e) {
            return e.message();
        }
    }

    QString db;
};

TEST_F(LoginCheckCtl, AnswersWithTheWindowsMessagesAndExitCodes)
{
    const struct
    {
        QString user;
        QString company;
        QByteArray input;
        int code;
        QString message;   // on stdout for 0, on stderr otherwise
    } cases[] = {
        {"mario", "Hotel Sole", "Segreto1\nAz-Sole\n", 0, "accesso consentito: mario, Hotel Sole\n"},
        {"OSPITE", "bar luna", "Pw-Ospite\r\n", 0, "accesso consentito: ospite, Bar Luna\n"},
        {"ADMIN", "Bar Luna", "", 0, "accesso consentito: ADMIN, Bar Luna\n"},
        {"mario", "Hotel Sole", "segreto1\nAz-Sole\n", 1,
         "Impossibile effettuare il login: password dell'Operatore errata o non specificata!\n"},
        {"mario", "Hotel Sole", "Segreto1\n", 1,
         "Impossibile effettuare il login: password dell'Azienda errata o non specificata!\n"},
        {"nessuno", "Bar Luna", "\n", 1, "Impossibile effettuare il login: Operatore non specificato!\n"},
        {"ADMIN", "Nessuna", "\n", 1, "Impossibile effettuare il login: Azienda non specificata!\n"},
    };
    for (const auto& c : cases) {
        const CtlRun r = check(c.user, c.company, c.input);
        EXPECT_EQ(r.code, c.code) << r;
        EXPECT_EQ(c.code == 0 ? r.out : r.err, c.message) << r;
        EXPECT_FALSE(r.out.contains("Segreto1") || r.err.contains("Segreto1"));
    }
    // The legacy password was rewritten sealed by the successful check.
    EXPECT_TRUE(value(db, "SELECT PASSWD FROM UTENTI WHERE USERNAME = 'mario'").toString().startsWith("enc1:"));

    EXPECT_EQ(ctl({QStringLiteral("login-check"), QStringLiteral("--db"), db, QStringLiteral("--user"), "mario"}).code, 2);
    EXPECT_EQ(ctl({QStringLiteral("login-check"), QStringLiteral("--db"), db, QStringLiteral("--user"), "mario",
                   QStringLiteral("--company"), "Bar Luna", QStringLiteral("--password"), "x"})
                  .code,
              2);
}

TEST_F(LoginCheckCtl, FailuresOfTheWindowAndOfTheCommandLineCountTogether)
{
    const QRegularExpression refused(QStringLiteral(
        "^Impossibile effettuare il login: troppi tentativi non riusciti, riprovare tra (29|30) secondi\\.\n$"));
    // Five failures at the window lock the name for varizctl too.
    for (int i = 0; i < 5; ++i)
        ASSERT_FALSE(windowLogin("mario", "sbagliata", 0).isEmpty());
    CtlRun r = check("mario", "Bar Luna", "Segreto1\n");
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(refused.match(r.err).hasMatch()) << r;
    // Once the wait has passed (the window's failures are 40 seconds old) it logs in and the
    // count starts again.
    for (int i = 0; i < 5; ++i)
        ASSERT_FALSE(windowLogin("ADMIN", "sbagliata", -40).isEmpty());
    r = check("admin", "Bar Luna", "\n");
    EXPECT_EQ(r.code, 0) << r;
    EXPECT_EQ(value(db, "SELECT COUNT(*) FROM LOGIN_TENTATIVI WHERE USERNAME = 'ADMIN'").toInt(), 0);

    // Five failures of varizctl lock the name for the window until its clock passes the wait.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(check("ospite", "Bar Luna", "sbagliata\n").code, 1);
    EXPECT_TRUE(windowLogin("ospite", "Pw-Ospite", 0).contains("troppi tentativi non riusciti"));
    EXPECT_EQ(windowLogin("ospite", "Pw-Ospite", 31), "");
}

} // namespace
} // namespace variz::test
