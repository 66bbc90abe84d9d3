// Failed-login throttling: the wait after each failure in a row, the refusal and its text,
// success clearing the count, the count shared by every connection and kept apart from the
// working-date offset.
#include "hotel/settings/login/loginfixture.h"
#include "support/printers.h"
#include <thread>

using namespace variz;

namespace {

class LoginThrottle : public variz::test::LoginFixture
{
protected:
    // A login of mario to Bar Luna (no company password) with this operator password.
    QString attempt(const QString& password)
    {
        auto m = model();
        showLogin(*m);
        m->ScriviOperatore("mario");
        m->ScriviAzienda("Bar Luna");
        return check(*m, password, "");
    }
    int failures(const QString& user)
    {
        const Variant v = conn().selectValue("SELECT FALLITI FROM LOGIN_TENTATIVI WHERE USERNAME = ?", {user});
        return v.isNullOrUnassigned() ? 0 : v.toInt();
    }
    static QString refused(int seconds)
    {
        return QStringLiteral("Impossibile effettuare il login: troppi tentativi non riusciti, riprovare tra %1 secondi.")
            .arg(seconds);
    }
    const QString wrong = QStringLiteral("Impossibile effettuare il login: password dell'Operatore errata o non specificata!");
};

TEST(LoginThrottleWait, DoublesFromThirtySecondsAtTheFifthFailureUpToFifteenMinutes)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 30}, {6, 60}, {7, 120}, {8, 240},
                                         {9, 480}, {10, 900}, {11, 900}, {1000, 900}};
    for (const auto& [failures, wait] : cases)
        EXPECT_EQ(TLoginThrottle::WaitSeconds(failures), wait) << failures;
}

TEST_F(LoginThrottle, FiveFailuresRefuseEvenTheRightPasswordUntilTheWaitHasPassed)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(attempt("sbagliata"), wrong) << i;
    EXPECT_EQ(attempt("Segreto1"), refused(30));
    clock = clock.addMSecs(29500);
    EXPECT_EQ(attempt("Segreto1"), refused(1));
    clock = clock.addMSecs(500);
    EXPECT_EQ(attempt("Segreto1"), "");
    EXPECT_EQ(failures("MARIO"), 0);   // the success cleared the count
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(attempt("sbagliata"), wrong);
    EXPECT_EQ(attempt("Segreto1"), "");
}

TEST_F(LoginThrottle, EachFurtherFailureDoublesTheWait)
{
    for (int i = 0; i < 4; ++i)
        attempt("sbagliata");
    for (int wait : {30, 60, 120, 240, 480, 900, 900}) {
        ASSERT_EQ(attempt("sbagliata"), wrong);
        EXPECT_EQ(attempt("sbagliata"), refused(wait));   // refused without counting
        clock = clock.addSecs(wait);
    }
    EXPECT_EQ(failures("MARIO"), 11);
}

TEST_F(LoginThrottle, AWrongCompanyPasswordCountsForTheOperatorTypedInAnyCase)
{
    for (const char* typed : {"mario", "MARIO", "Mario", "mArIo", "MARIO"}) {
        auto m = model();
        showLogin(*m);
        m->ScriviOperatore(typed);
        m->ScriviAzienda("Hotel Sole");
        EXPECT_EQ(check(*m, "Segreto1", "sbagliata"),
                  "Impossibile effettuare il login: password dell'Azienda errata o non specificata!");
    }
    EXPECT_EQ(attempt("Segreto1"), refused(30));
    EXPECT_EQ(failures("BRUNO"), 0);
}

TEST_F(LoginThrottle, FailuresFromSeveralConnectionsAtOnceAreAllCounted)
{
    constexpr int perThread = 8;
    auto fail = [this] {
        auto c = connectAsProgram();
        TLoginThrottle t(*c, [this] { return clock; });
        for (int i = 0; i < perThread; ++i)
            t.RecordFailure("bruno");
    };
    std::thread a(fail), b(fail), c(fail);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(failures("BRUNO"), 3 * perThread);
    EXPECT_EQ(TLoginThrottle(conn(), [this] { return clock; }).SecondsLeft("Bruno"),
              TLoginThrottle::WaitSeconds(3 * perThread));
}

TEST_F(LoginThrottle, AMovedWorkingDateNeitherShortensNorLengthensTheWait)
{
    TLoginThrottle machine(conn());   // the machine's clock
    for (int i = 0; i < 5; ++i)
        machine.RecordFailure("zeta");
    ProgramClock::setOffsetMs(qint64(400) * 24 * 3600 * 1000);
    const int ahead = machine.SecondsLeft("zeta");
    ProgramClock::setOffsetMs(-qint64(400) * 24 * 3600 * 1000);
    const int behind = machine.SecondsLeft("zeta");
    ProgramClock::setOffsetMs(0);
    EXPECT_GE(ahead, 29);
    EXPECT_LE(ahead, 30);
    EXPECT_GE(behind, 29);
    EXPECT_LE(behind, 30);
}

TEST_F(LoginThrottle, NamesNoUserCanHaveAreNeverLocked)
{
    TLoginThrottle t(conn(), [this] { return clock; });
    const QString tooLong(17, u'x');
    for (int i = 0; i < 6; ++i)
        t.RecordFailure(tooLong);
    EXPECT_EQ(t.SecondsLeft(tooLong), 0);
    EXPECT_EQ(conn().selectValue("SELECT COUNT(*) FROM LOGIN_TENTATIVI").toInt(), 0);
}

} // namespace
