#pragma once
// A mail that could not be built or sent; carries the SMTP server's reply code when the
// server refused something (0 otherwise).
#include "common/core/errors.h"

namespace variz {

class EMailError : public Exception
{
public:
    explicit EMailError(const QString& message, int replyCode = 0)
        : Exception(message), m_replyCode(replyCode)
    {
    }
    int replyCode() const { return m_replyCode; }

private:
    int m_replyCode;
};

} // namespace variz
