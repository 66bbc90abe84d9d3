#pragma once
// TRegivoxHostLink: the company maintenance's link to the cash-register host program
// (asking it to quit) over the host program's TCP protocol (TRCCoreRegivox).
#include "hotel/settings/company/registerhostlink.h"
#include <memory>

namespace variz {

class TRCCoreRegivox;

class TRegivoxHostLink : public TRegisterHostLink
{
public:
    TRegivoxHostLink();
    ~TRegivoxHostLink() override;

    // The link's default connection time-out, no reply time-out (the longest wait).
    void Connect(const QString& host, int port) override;
    // A host that closes the connection without answering has quit as asked; an answer
    // other than success raises its message.
    void SendKill() override;
    void Disconnect() override;

private:
    std::unique_ptr<TRCCoreRegivox> m_link;
};

} // namespace variz
