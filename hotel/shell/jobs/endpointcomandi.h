#pragma once
// TEndpointComandi: one enciphered UDP command endpoint. The transport listens on its own
// thread and drops datagrams from addresses outside the allow-list (this computer plus the
// configured ones); each whole message is checked (TVerificaComando) there and the command
// word is handed to the thread that owns this object (the main thread), where the jobs run.
// Nothing is ever sent back.
#include "hotel/shell/jobs/firmacomando.h"
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

namespace variz {

class TUDPCommsEx;

// The allow-list from the setting's comma-separated text, with this computer first; entries
// that are not addresses are skipped.
QList<QHostAddress> IndirizziAmmessi(const QString& impostazione);

class TEndpointComandi : public QObject
{
    Q_OBJECT
public:
    // Opens the endpoint; raises when the port cannot be opened (the caller logs and goes on).
    TEndpointComandi(uint16_t porta, const QList<QHostAddress>& ammessi, const QByteArray& segreto,
                     std::function<void(const QByteArray& parola)> comando, QObject* parent = nullptr,
                     std::function<int64_t()> orologio = {});
    ~TEndpointComandi() override;

    uint16_t Porta() const;

private:
    std::unique_ptr<TUDPCommsEx> m_udp;
    TVerificaComando m_verifica;
    std::function<void(const QByteArray&)> m_comando;
};

} // namespace variz
