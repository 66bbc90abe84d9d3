#pragma once
// TLockManagerAuth: the credential check offered when a record lock is refused: a user
// entitled to override locks (UTENTI.GESTIONE_LOCK = 1, not hidden) gives name and
// password and the work may go on. The window implements the same interface; this one asks
// through the prompt service (unattended runs, tests).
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
    static QString Caption() { return QStringLiteral("Autenticazione"); }
    static QString Explanation();
    static QString WrongCredentials() { return QStringLiteral("Utente o password non corretti."); }

    // Asks "Operatore:" (a name of the list only) and "Password:" until the credentials are
    // right or one of the questions is cancelled.
    bool Authorize(Connection& config, const QStringList& operators) override;

    // The check of the OK button: the user is one of the list and the password is its own.
    static bool CheckCredentials(Connection& config, const QStringList& operators,
                                 const QString& user, const QString& password);
};

} // namespace variz
