#pragma once
// TLoginThrottle: failed logins counted per user name in the configuration database
// (LOGIN_TENTATIVI), so the login window, the lock-override check and varizctl share one
// count. Five failures in a row lock the name for 30 seconds, each further failure doubles
// the wait up to 15 minutes; a successful login clears the count.
//
// Every change is one statement on the row (the count is raised by the database, never read
// and written back), in a short transaction of its own that is retried on a concurrent
// update; so two programs failing at once both count. Times are milliseconds since the
// epoch from the injected clock (by default the machine's clock, without the working-date
// offset a login may set), so a moved working date neither shortens nor lengthens a wait.
#include <QDateTime>
#include <QString>
#include <functional>

namespace variz {

class Connection;

class TLoginThrottle
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr int FailuresBeforeLock = 5;
    static constexpr int FirstWaitSeconds = 30;
    static constexpr int MaxWaitSeconds = 15 * 60;

    // config: the configuration database, not owned. clock: empty for the machine's clock.
    explicit TLoginThrottle(Connection& config, Clock clock = {});

    // The wait after failures in a row: 0 below five, then 30, 60, ... up to 900 seconds.
    static int WaitSeconds(int failures);
    // "troppi tentativi non riusciti, riprovare tra %d secondi." (the login adds its prefix).
    static QString RefusedText(int seconds);
    // The prefix of every refused login: "Impossibile effettuare il login: ".
    static QString LoginErrorPrefix() { return QStringLiteral("Impossibile effettuare il login: "); }

    // Whole seconds (rounded up) before the name may try again; 0 when it may now.
    int SecondsLeft(const QString& userName) const;
    // Raises Exception with RefusedText while the name is locked.
    void CheckAllowed(const QString& userName) const;
    // One more failure in a row for the name (locks it from the fifth on).
    void RecordFailure(const QString& userName);
    // A successful login: the count of the name starts again.
    void RecordSuccess(const QString& userName);

private:
    qint64 nowMs() const;
    static QString key(const QString& userName);

    Connection& m_config;
    Clock m_clock;
};

} // namespace variz
