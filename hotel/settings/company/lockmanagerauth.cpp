#include "hotel/settings/company/lockmanagerauth.h"
#include "common/core/prompt.h"
#include "hotel/settings/company/storedpassword.h"

namespace variz {

QString TLockManagerAuth::Explanation()
{
    return QStringLiteral("La procedura richiesta risulta essere in utilizzo da un'altra postazione. "
                          "E' tuttavia possibile proseguire fornendo le credenziali di un utente "
                          "abilitato a forzare il blocco.");
}

bool TLockManagerAuth::CheckCredentials(Connection& config, const QStringList& operators,
                                        const QString& user, const QString& password)
{
    // Only a name of the list counts; the password goes through the one password check.
    if (user.isEmpty() || !operators.contains(user))
        return false;
    return CheckStoredPassword(config, TPasswordOwner::User, user, password);
}

bool TLockManagerAuth::Authorize(Connection& config, const QStringList& operators)
{
    for (;;) {
        QString user;
        if (!InputValore(QStringLiteral("Operatore:"), user, 16))
            return false;
        QString password;
        if (!InputValore(QStringLiteral("Password:"), password, 255))
            return false;
        if (CheckCredentials(config, operators, user, password))
            return true;
        MessageDlgBeep(WrongCredentials(), MsgDlgType::Error, mbOK);
    }
}

} // namespace variz
