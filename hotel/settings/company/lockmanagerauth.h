#pragma once
// TLockManagerAuth: the credential check offered when a record lock is refused: a user
// entitled to override locks (UTENTI.GESTIONE_LOCK = 1, not hidden) gives name and
// password and the work may go on. The window implements the same interface; this one asks
// through the prompt service (unattended runs, tests). A wrong password is a failed login of
// the name it was typed for: it counts in the same throttle as the login, and a locked name
// is refused before its password is looked at.
#include "hotel/settings/company/loginthrottle.h"
#include <QString>
#include <QStringList>

namespace variz {

class Connection;

class ILockManagerAuth
{
public:
    virtual ~ILockManagerAuth() = default;
    // operators: the entitled users, in the order the query returns them. True when the
    // dialog closed with OK and valid credentials, false when it was cancelled.
    virtual bool Authorize(Connection& config, const QStringList& operators) = 0;
};

class TLockManagerAuth : public ILockManagerAuth
{
public:
    // clock: the throttle's (empty: the machine's).
    explicit TLockManagerAuth(TLoginThrottle::Clock clock = {}) : m_clock(std::move(clock)) {}

    static QString Caption() { return QStringLiteral("Autenticazione"); }
    static QString Explanation();
    static QString WrongCredentials() { return QStringLiteral("Utente o password non corretti."); }

    // Asks "Operatore:" (a name of the list only) and "Password:" until the credentials are
    // right or one of the questions is cancelled; a refusal shows its message.
    bool Authorize(Connection& config, const QStringList& operators) override;

    // The check of the OK button: the user is one of the list and the password is its own.
    // Raises Exception ("Impossibile effettuare il login: troppi tentativi non riusciti,
    // riprovare tra %d secondi.") while failed logins lock the name; a wrong password counts
    // one more failure of the name, a right one clears its count.
    static bool CheckCredentials(Connection& config, const QStringList& operators, const QString& user,
                                 const QString& password, const TLoginThrottle::Clock& clock = {});

private:
    TLoginThrottle::Clock m_clock;
};

} // namespace variz
