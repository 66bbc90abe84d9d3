#pragma once
// ECreditSafeTokenError: the company-credit service refused or failed the sign-in. The
// message is the one the users see; Cause() keeps what went wrong, for the logs.
#include "common/core/errors.h"

namespace variz {

class ECreditSafeTokenError : public Exception
{
public:
    explicit ECreditSafeTokenError(QString cause)
        : Exception(QStringLiteral("Credit Safe, Errore richiesta token")), m_cause(std::move(cause)) {}
    const QString& Cause() const { return m_cause; }

private:
    QString m_cause;
};

} // namespace variz
