#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"
#include "common/db/statement.h"
#include "test_dbhelpers_fixture.h"
#include <QElapsedTimer>
#include <typeinfo>

namespace variz::test {
namespace {

// None: the trigger lets the first attempt through; FailsTwice: it refuses two attempts.
enum class Setup { None, FailsTwice, RowLocked };
enum class Outcome { Success, PlatformError, PlainError };

struct RetryCase
{
    const char* name;
    Setup setup;
    const char* sql;
    int retries;
    Outcome outcome;
    int attempts;          // counted by the trigger; -1 when not counted
    int minMs;             // least time the call must take
    int maxMs;             // most time it may take
    const char* logged;    // the one forced log line expected, nullptr for none
};

void PrintTo(const RetryCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const InsertRetry = "INSERT INTO T_RETRY (ID) VALUES (1)";
// Two lines, longer than 40 characters together.
const char* const UpdateLocked = "UPDATE BLOCCATA\nSET V = V + 1 WHERE ID = 1 AND V IS NOT NULL";

const RetryCase Cases[] = {
    // A count below 1 is one plain execution: the platform's own error, nothing logged.
    {"ZeroFailsPlainly", Setup::FailsTwice, InsertRetry, 0, Outcome::PlatformError, 1, 0, 1000, nullptr},
    {"MinusOneFailsPlainly", Setup::FailsTwice, InsertRetry, -1, Outcome::PlatformError, 1, 0, 1000, nullptr},
    {"ZeroSucceeds", Setup::None, InsertRetry, 0, Outcome::Success, 1, 0, 1000, nullptr},
    // Every attempt under the rule is followed by 20 ms, the successful one too.
    {"OneSucceedsAfterPause", Setup::None, InsertRetry, 1, Outcome::Success, 1, 20, 1000, nullptr},
    // One attempt; a short text is logged whole with its line break.
    {"OneFails", Setup::FailsTwice, InsertRetry, 1, Outcome::PlainError, 1, 20, 1000,
     "Errore TryDSQLExecute. (SQL: INSERT INTO T_RETRY (ID) VALUES (1)\n... )"},
    {"TwoFailTwice", Setup::FailsTwice, InsertRetry, 2, Outcome::PlainError, 2, 40, 1000,
     "Errore TryDSQLExecute. (SQL: INSERT INTO T_RETRY (ID) VALUES (1)\n... )"},
    {"ThreeSucceedOnThird", Setup::FailsTwice, InsertRetry, 3, Outcome::Success, 3, 60, 1000, nullptr},
    {"FiveStopAtFirstSuccess", Setup::FailsTwice, InsertRetry, 5, Outcome::Success, 3, 60, 1000, nullptr},
    // A row another attachment holds: every attempt fails; the lines are joined by line
    // breaks and cut at 40 characters.
    {"LockedRowFailsEveryTime", Setup::RowLocked, UpdateLocked, 3, Outcome::PlainError, -1, 60, 1000,
     "Errore TryDSQLExecute. (SQL: UPDATE BLOCCATA\nSET V = V + 1 WHERE ID =... )"},
};

class RetryRule : public DbHelpersFixture, public ::testing::WithParamInterface<RetryCase>
{
};

TEST_P(RetryRule, FollowsTheRule)
{
    const RetryCase& c = GetParam();
    std::unique_ptr<Connection> other;
    std::unique_ptr<Transaction> holding;
    QString platformMessage;
    const int64_t counted = c.setup == Setup::None ? 2 : 0;
    SetGenerator(conn(), QStringLiteral("G_TENTATIVI"), counted);
    if (c.setup == Setup::RowLocked) {
        other = newConnection();
        holding = std::make_unique<Transaction>(*other);
        holding->start();
        Statement hold(*other, QStringLiteral("UPDATE BLOCCATA SET V = 5 WHERE ID = 1"), holding.get());
        hold.execute();
        // What the platform itself says about the conflict.
        try {
            ExecSQL(QString::fromUtf8(c.sql), 0);
            FAIL() << "the row is not locked";
        } catch (const EDatabaseError& e) {
            ASSERT_TRUE(e.isLockConflict()) << e.message().toStdString();
            platformMessage = e.message();
        }
    }

    QElapsedTimer timer;
    timer.start();
    try {
        ExecSQL(QString::fromUtf8(c.sql), c.retries);
        EXPECT_EQ(c.outcome, Outcome::Success) << "no error was raised";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(c.outcome, Outcome::PlatformError) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("non ancora"))) << e.message().toStdString();
    } catch (const Exception& e) {
        EXPECT_EQ(c.outcome, Outcome::PlainError) << e.message().toStdString();
        EXPECT_EQ(typeid(e), typeid(Exception));
        if (c.setup == Setup::RowLocked) {
            EXPECT_EQ(e.message().toStdString(), platformMessage.toStdString());
        } else {
            EXPECT_TRUE(e.message().contains(QStringLiteral("non ancora"))) << e.message().toStdString();
        }
    }
    const qint64 elapsed = timer.elapsed();
    EXPECT_GE(elapsed, c.minMs);
    EXPECT_LE(elapsed, c.maxMs);

    if (c.attempts >= 0) {
        EXPECT_EQ(GeneratorValue(conn(), QStringLiteral("G_TENTATIVI")) - counted, c.attempts);
    }
    if (c.setup != Setup::RowLocked) {
        const int rows = SQLCount(QStringLiteral("T_RETRY"));
        EXPECT_EQ(rows, c.outcome == Outcome::Success ? 1 : 0);
    }

    const auto log = logLines();
    if (c.logged) {
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].text.toStdString(), std::string(c.logged));
        EXPECT_TRUE(log[0].force);
    } else {
        EXPECT_TRUE(log.empty()) << log.front().text.toStdString();
    }

    if (holding) {
        holding->rollback();
        EXPECT_EQ(SQLValue(QStringLiteral("SELECT V FROM BLOCCATA WHERE ID = 1")).toInt(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RetryRule, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace variz::test
