#include "hotel/settings/company/lockmanagerauth.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "hotel/settings/company/storedpassword.h"

namespace variz {

QString TLockManagerAuth::Explanation()
{
    return QStringLiteral("La procedura richiesta risulta essere in utilizzo da un'altra postazione. "
                          "E' tuttavia possibile proseguire fornendo le credenziali di un utente "
                          "abilitato a forzare il blocco.");
}

bool TLockManagerAuth::CheckCredentials(Connection& config, const QStringList& operators, const QString& user,
                                        const QString& password, const TLoginThrottle::Clock& clock)
{
    // Only a name of the list counts; the password goes through the one password check.
    if (user.isEmpty() || !operators.contains(user))
        return false;
    TLoginThrottle throttle(config, clock);
    if (const int left = throttle.SecondsLeft(user); left > 0)
        throw Exception(TLoginThrottle::LoginErrorPrefix() + TLoginThrottle::RefusedText(left));
    if (!CheckStoredPassword(config, TPasswordOwner::User, user, password)) {
        throttle.RecordFailure(user);
        return false;
    }
    throttle.RecordSuccess(user);
    return true;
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
        try {
            if (CheckCredentials(config, operators, user, password, m_clock))
                return true;
            MessageDlgBeep(WrongCredentials(), MsgDlgType::Error, mbOK);
        } catch (const Exception& e) {
            MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
        }
    }
}

} // namespace variz
