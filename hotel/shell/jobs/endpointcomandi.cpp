#include "hotel/shell/jobs/endpointcomandi.h"
#include "common/net/udpcommsex.h"

namespace variz {

QList<QHostAddress> IndirizziAmmessi(const QString& impostazione)
{
    QList<QHostAddress> out{QHostAddress(QHostAddress::LocalHost)};
    for (const QString& voce : impostazione.split(u',', Qt::SkipEmptyParts)) {
        QHostAddress a;
        if (a.setAddress(voce.trimmed()) && !out.contains(a))
            out << a;
    }
    return out;
}

TEndpointComandi::TEndpointComandi(uint16_t porta, const QList<QHostAddress>& ammessi, const QByteArray& segreto,
                                   std::function<void(const QByteArray&)> comando, QObject* parent,
                                   std::function<int64_t()> orologio)
    : QObject(parent)
    , m_udp(std::make_unique<TUDPCommsEx>())
    , m_verifica(segreto, std::move(orologio))
    , m_comando(std::move(comando))
{
    m_udp->SetEncryption(uceeImplicitKey);
    m_udp->SetAllowedPeers(ammessi.isEmpty() ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)} : ammessi);
    m_udp->OnMessageReceived = [this](TUDPCommsEx&, const TUDPCommsExPeer& da, const QByteArray& dati,
                                      QByteArray& risposta) {
        risposta.clear();
        const auto parola = m_verifica.Verifica(QHostAddress(da.Host), dati);
        if (!parola)
            return;
        QMetaObject::invokeMethod(
            this, [this, p = *parola] { m_comando(p); }, Qt::QueuedConnection);
    };
    m_udp->SetLocalPort(porta);
    m_udp->SetServerActive(true);
}

TEndpointComandi::~TEndpointComandi()
{
    // Stops the listening thread before the object it hands the commands to goes away.
    m_udp.reset();
}

uint16_t TEndpointComandi::Porta() const
{
    return m_udp->LocalPort();
}

} // namespace variz
