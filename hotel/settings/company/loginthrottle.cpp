#include "hotel/settings/company/loginthrottle.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include <QThread>
#include <algorithm>

namespace variz {

namespace {

// The longest user name UTENTI holds: longer names cannot have a row.
constexpr int kMaxName = 16;
constexpr int kAttempts = 20;

// The wait of the failure that makes the count n, as SQL over the column's old value
// (FALLITI + 1 is the new count), written from WaitSeconds so the rule has one home.
QString waitCase()
{
    QString sql = QStringLiteral("CASE FALLITI + 1");
    for (int n = 1;; ++n) {
        const int wait = TLoginThrottle::WaitSeconds(n);
        if (wait == TLoginThrottle::MaxWaitSeconds)
            break;
        sql += QStringLiteral(" WHEN %1 THEN %2").arg(n).arg(wait);
    }
    return sql + QStringLiteral(" ELSE %1 END").arg(TLoginThrottle::MaxWaitSeconds);
}

// Runs work in a short transaction of its own, again when another program changed the same
// row meanwhile.
template <typename Work>
void retried(Connection& config, Work work)
{
    for (int attempt = 1;; ++attempt) {
        Transaction tr(config, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::Wait);
        tr.setLockTimeout(5);
        try {
            tr.start();
            work(tr);
            tr.commit();
            return;
        } catch (const EDatabaseError& e) {
            tr.rollback();
            if (!(e.isLockConflict() || e.isUniqueViolation()) || attempt >= kAttempts)
                throw;
        }
        QThread::msleep(10);
    }
}

} // namespace

TLoginThrottle::TLoginThrottle(Connection& config, Clock clock)
    : m_config(config), m_clock(std::move(clock))
{
}

int TLoginThrottle::WaitSeconds(int failures)
{
    if (failures < FailuresBeforeLock)
        return 0;
    qint64 wait = FirstWaitSeconds;
    for (int n = FailuresBeforeLock; n < failures && wait < MaxWaitSeconds; ++n)
        wait *= 2;
    return int(std::min<qint64>(wait, MaxWaitSeconds));
}

QString TLoginThrottle::RefusedText(int seconds)
{
    return QStringLiteral("troppi tentativi non riusciti, riprovare tra %1 secondi.").arg(seconds);
}

qint64 TLoginThrottle::nowMs() const
{
    if (m_clock)
        return m_clock().toMSecsSinceEpoch();
    return ProgramClock::now().toMSecsSinceEpoch() - ProgramClock::offsetMs();
}

QString TLoginThrottle::key(const QString& userName)
{
    return userName.toUpper();
}

int TLoginThrottle::SecondsLeft(const QString& userName) const
{
    if (userName.isEmpty() || userName.size() > kMaxName)
        return 0;
    Statement st(m_config, QStringLiteral("SELECT BLOCCATO_FINO FROM LOGIN_TENTATIVI WHERE USERNAME = :NOME"));
    st.setParam(QStringLiteral("NOME"), key(userName));
    st.execute();
    if (!st.hasRow())
        return 0;
    const qint64 left = st.field(0).toInt64() - nowMs();
    return left > 0 ? int((left + 999) / 1000) : 0;
}

void TLoginThrottle::CheckAllowed(const QString& userName) const
{
    if (const int left = SecondsLeft(userName); left > 0)
        throw Exception(RefusedText(left));
}

void TLoginThrottle::RecordFailure(const QString& userName)
{
    if (userName.isEmpty() || userName.size() > kMaxName)
        return;
    const qint64 now = nowMs();
    retried(m_config, [&](Transaction& tr) {
        Statement raise(m_config, QStringLiteral("UPDATE LOGIN_TENTATIVI SET FALLITI = FALLITI + 1,\n"
                                                 "  BLOCCATO_FINO = CAST(:ORA AS BIGINT) + 1000 * (%1)\n"
                                                 "WHERE USERNAME = :NOME").arg(waitCase()),
                        &tr);
        raise.setParam(QStringLiteral("ORA"), int64_t(now));
        raise.setParam(QStringLiteral("NOME"), key(userName));
        raise.execute();
        if (raise.rowsAffected() > 0)
            return;
        // The first failure: a concurrent first failure makes this insert a unique
        // violation, and the retry raises the row the other program created.
        Statement create(m_config, QStringLiteral("INSERT INTO LOGIN_TENTATIVI (USERNAME, FALLITI, BLOCCATO_FINO) "
                                                  "VALUES (:NOME, 1, :FINO)"),
                         &tr);
        create.setParam(QStringLiteral("NOME"), key(userName));
        create.setParam(QStringLiteral("FINO"), int64_t(now + 1000LL * WaitSeconds(1)));
        create.execute();
    });
}

void TLoginThrottle::RecordSuccess(const QString& userName)
{
    if (userName.isEmpty() || userName.size() > kMaxName)
        return;
    retried(m_config, [&](Transaction& tr) {
        Statement clear(m_config, QStringLiteral("DELETE FROM LOGIN_TENTATIVI WHERE USERNAME = :NOME"), &tr);
        clear.setParam(QStringLiteral("NOME"), key(userName));
        clear.execute();
    });
}

} // namespace variz
