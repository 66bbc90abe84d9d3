#pragma once
// A failed socket call, with the system's error number.
#include "common/core/errors.h"

namespace variz {

class ESocketError : public Exception
{
public:
    ESocketError(const QString& message, int code)
        : Exception(message), m_code(code)
    {
    }
    int code() const { return m_code; }
    // The peer's port refused the datagram (an ICMP "port unreachable" came back).
    bool isConnectionRefused() const;

private:
    int m_code;
};

} // namespace variz
