#pragma once
// TRegisterHostLink: the link to the cash-register host program, as far as the company
// object needs it (asking the program to quit). The fiscal-register layer implements it.
#include <QString>

namespace variz {

class TRegisterHostLink
{
public:
    virtual ~TRegisterHostLink() = default;
    // Raises the link's connection error when the host program does not answer.
    virtual void Connect(const QString& host, int port) = 0;
    virtual void SendKill() = 0;
    virtual void Disconnect() = 0;
};

} // namespace variz
