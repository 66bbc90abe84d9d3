// The lock-override credential check counts wrong passwords in the failed-login throttle the
// login uses: a name locked by either is refused by both, and a right password clears it.
#include "common/db/connection.h"
#include "hotel/settings/company/lockmanagerauth.h"
#include "companyfixture.h"
#include "support/printers.h"

using namespace variz;
using namespace variz::test;

namespace {

class LockManagerAuthThrottle : public CompanyFixture
{
protected:
    const QStringList entitled{QStringLiteral("ADMIN")};
    TLoginThrottle::Clock clockFn() { return [this] { return clock; }; }
    // The check's answer, or the message it raised.
    QString check(const QString& password)
    {
        try {
            return TLockManagerAuth::CheckCredentials(config(), entitled, QStringLiteral("ADMIN"), password, clockFn())
                       ? QStringLiteral("ok")
                       : QStringLiteral("no");
        } catch (const Exception& e) {
            return e.message();
        }
    }
    static QString refused(int seconds)
    {
        return QStringLiteral("Impossibile effettuare il login: troppi tentativi non riusciti, riprovare tra %1 secondi.")
            .arg(seconds);
    }

    QDateTime clock = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
};

TEST_F(LockManagerAuthThrottle, FiveWrongPasswordsLockTheNameEvenForTheRightOne)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(check("sbagliata"), "no") << i;
    EXPECT_EQ(check(""), refused(30));
    clock = clock.addSecs(31);
    EXPECT_EQ(check(""), "ok");
    // The right password cleared the count: one more failure does not lock again.
    EXPECT_EQ(check("sbagliata"), "no");
    EXPECT_EQ(check(""), "ok");
}

TEST_F(LockManagerAuthThrottle, FailedLoginsOfTheNameLockTheCheckAndItsFailuresCountForTheLogin)
{
    TLoginThrottle login(config(), clockFn());
    for (int i = 0; i < 4; ++i)
        login.RecordFailure(QStringLiteral("admin"));   // the count is per name, any case
    EXPECT_EQ(check("sbagliata"), "no");
    EXPECT_EQ(login.SecondsLeft(QStringLiteral("ADMIN")), 30);
    EXPECT_EQ(check(""), refused(30));
}

TEST_F(LockManagerAuthThrottle, TheDialogShowsTheRefusalAndAsksAgain)
{
    TLoginThrottle login(config(), clockFn());
    for (int i = 0; i < 5; ++i)
        login.RecordFailure(QStringLiteral("ADMIN"));
    ScriptedPromptService p;
    p.setStrict(true);
    p.answerInput(QStringLiteral("ADMIN"));
    p.answerInput(QString());
    p.answerDlg(mrOk);
    p.answerInput(std::nullopt);
    SetPromptService(&p);
    EXPECT_FALSE(TLockManagerAuth(clockFn()).Authorize(config(), entitled));
    SetPromptService(&prompts);
    EXPECT_EQ(p.pendingAnswers(), 0);
    EXPECT_TRUE(p.messages().contains(refused(30))) << p.messages().join('\n').toStdString();
}

} // namespace
