#pragma once
// TRelaySignalR: the plain UDP endpoint (port 6603) through which an outside relay program
// passes the notices of the cloud services: table-booking order notices, booking-platform
// amounts, QR-ordering and self-order requests, caller numbers of the switchboard. It runs
// on the thread that owns it (the main thread). Only the relay program's address is
// accepted; the endpoint listens on the loopback unless that address is another computer's.
// The texts are Windows-1252; every failure is written to the user log (forced) and the
// endpoint keeps listening.
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>

class QUdpSocket;

namespace variz {

class Connection;

// The services the relay hands its requests to; each belongs to another part of the
// program. Without them, a request is logged as not available here.
class IServiziRelay
{
public:
    virtual ~IServiziRelay() = default;
    // Order (ordine) or table notice of the table-booking service; false with the error text.
    virtual bool NotificaTablora(bool ordine, int id, QString& errore) = 0;
    virtual void RichiestaQodeUp(const QString& requestId, const QString& requestType, const QString& tableId,
                                 const QString& orderId, const QString& body) = 0;
    // Self-order reply with the state of a table's order lines; false when it failed.
    virtual bool RigheAYCE(const QString& requestId, int resourceId) = 0;
    virtual void Centralino(const QString& callerNumber, const QString& calledNumber) = 0;
};

struct TImpostazioniRelay
{
    uint16_t porta = 6603;
    QString indirizzoRelay = QStringLiteral("127.0.0.1"); // R_SignalRHost_Indirizzo
    int tentativiSQL = -1;                                // HR_TentativiSQL
};

class TRelaySignalR : public QObject
{
    Q_OBJECT
public:
    // db answers the company connection the amounts are written on; servizi may be null.
    TRelaySignalR(TImpostazioniRelay impostazioni, std::function<Connection&()> db, IServiziRelay* servizi,
                  QObject* parent = nullptr);
    ~TRelaySignalR() override;

    // Starts listening; a port already in use is logged and answers false.
    bool Apri();
    bool Aperto() const;
    uint16_t Porta() const;

    // One datagram from the given sender.
    void Gestisci(const QHostAddress& mittente, const QByteArray& datagramma);

private:
    void leggi();
    void gestisciTesto(const QString& testo);
    void importi(const QString& testo);

    TImpostazioniRelay m_imp;
    QHostAddress m_relay;
    std::function<Connection&()> m_db;
    IServiziRelay* m_servizi;
    QUdpSocket* m_socket = nullptr;
};

} // namespace variz
