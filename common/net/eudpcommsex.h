#pragma once
// Errors of the UDP message transport; the text carries the raising class in brackets.
#include "common/core/errors.h"

namespace variz {

class EUDPCommsEx : public Exception
{
public:
    // "[className] text"
    EUDPCommsEx(const QString& className, const QString& text)
        : Exception(QStringLiteral("[%1] %2").arg(className, text)), m_text(text)
    {
    }
    // The text without the class prefix.
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace variz
