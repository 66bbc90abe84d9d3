#pragma once
// TKSQResponseSender: posts an answer of ours to the self-order kiosk service through the
// notification hub (its client, created with the hub's API key on the test or production
// server, implements it). Transport errors raise.
#include <QString>

namespace variz {

class TKSQResponseSender
{
public:
    virtual ~TKSQResponseSender() = default;
    virtual void SendResponseToServerKSQ(const QString& requestId, const QString& response) = 0;
};

} // namespace variz
