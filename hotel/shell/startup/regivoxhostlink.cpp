#include "hotel/shell/startup/regivoxhostlink.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/rccoreregivox.h"

namespace variz {

TRegivoxHostLink::TRegivoxHostLink() = default;

TRegivoxHostLink::~TRegivoxHostLink() = default;

void TRegivoxHostLink::Connect(const QString& host, int port)
{
    auto link = std::make_unique<TRCCoreRegivox>(host, port, -1, -2);
    link->Connect();
    m_link = std::move(link);
}

void TRegivoxHostLink::SendKill()
{
    if (!m_link)
        throw Exception(QStringLiteral("Collegamento al registratore non disponibile."));
    if (!m_link->SendKillRequest() && !m_link->FLastReply.isEmpty())
        throw Exception(m_link->LastErrorMessage());
}

void TRegivoxHostLink::Disconnect()
{
    if (m_link)
        m_link->Disconnect();
}

} // namespace variz
