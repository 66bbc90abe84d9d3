#pragma once
// TIngenicoEth: the client of an Ingenico card terminal over TCP. One request per operation
// (payment, void, balance, day closure, SMaC loyalty transaction): framed ASCII units with
// an LRC, acknowledged or refused unit by unit, status messages of the terminal consumed
// wherever they arrive, the receipt collected frame by frame when the program prints it.
//
// Every operation opens the connection, blocks its thread while it polls the socket and
// closes the connection before returning; every wait is bounded (TTempiIngenicoEth), so the
// windows run it on a worker thread. Failures never raise: they become the result's
// ErrorMessage. An amount of zero, below zero or of one million or more is refused before
// anything is sent.
#include "hotel/payments/terminals/tingenicoethresult.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QTcpSocket;

namespace variz {

// The waits of the link, in milliseconds. A wait ends when more than its whole seconds have
// passed, as the terminal expects: 5 s for an acknowledgement (so about 6), 75 s for a
// reply, 10 s for a receipt frame.
struct TTempiIngenicoEth
{
    int poll = 50;
    int attesaAck = 6000;
    int attesaRisposta = 76000;
    int attesaRicevuta = 11000;
    int connessione = 10000;
};

class TIngenicoEth
{
public:
    using TOnDataTransferred = std::function<void(const QByteArray&)>;

    TIngenicoEth();
    ~TIngenicoEth();
    TIngenicoEth(const TIngenicoEth&) = delete;
    TIngenicoEth& operator=(const TIngenicoEth&) = delete;

    QString HostAddress() const { return m_host; }
    void SetHostAddress(const QString& host);
    quint16 HostPort() const { return m_port; }
    void SetHostPort(quint16 port);

    int32_t TerminalId = 0;
    int32_t ECRId = 0;
    bool PrintTicketOnECR = true;
    bool PrintSMACOnECR = true;
    bool Prot37 = false;
    TTempiIngenicoEth Tempi;

    TOnDataTransferred OnDataSent;
    TOnDataTransferred OnDataReceived;
    TOnDataTransferred OnStatusMessage;

    std::unique_ptr<TIngenicoEthPaymentVoidResult> Payment(Currency amount, TIngenicoEthCardType allowedCards = ictAuto);
    // Voids the transaction of that STAN; 0 is the terminal's last transaction.
    std::unique_ptr<TIngenicoEthPaymentVoidResult> Void(int transactionSTAN);
    std::unique_ptr<TIngenicoEthBalanceResult> Balance();
    std::unique_ptr<TIngenicoEthClosureResult> Closure();
    std::unique_ptr<TIngenicoEthSMACTransactionResult> SMACTransaction(Currency amount, const QString& companyCode);

    // The wire units, for the terminal's side of tests and logs.
    static char ComputeLRC(const QByteArray& unita);
    static QByteArray BuildPdu(const QByteArray& dati);
    // Whether the unit is a well-formed frame (STX, data, ETX, LRC); its data into dati.
    static bool ParsePdu(const QByteArray& unita, QByteArray& dati);
    static const QByteArray& AckPdu();
    static const QByteArray& NAckPdu();
    // An amount in whole cents for the wire, halves to the even neighbour; refused (raises)
    // when it is not above 0 or does not fit in eight digits.
    static qint64 ImportoCentesimi(Currency importo);

    static QString MsgParametri() { return QStringLiteral("Parametri di connessione non impostati!"); }
    static QString MsgComunicazione() { return QStringLiteral("Errore di comunicazione con il terminale POS!"); }
    static QString MsgRisposta() { return QStringLiteral("Risposta incongruente o errata!"); }

private:
    enum class Unita { Nessuna, Ack, Nak, Frame };

    void Connect();
    void Disconnect();
    bool ExchangePdu(const QByteArray& dati, bool risposta, QByteArray* replica);
    bool SendPdu(const QByteArray& dati) { return ExchangePdu(dati, false, nullptr); }
    bool SendTicketFlag(bool flag);
    bool ReceiveTicket(QByteArray& ricevuta);
    void Scrivi(const QByteArray& unita);
    // Waits up to ms for bytes and appends them to the buffer.
    void Leggi(int ms);
    // Takes the next whole unit off the front of the buffer, reporting and dropping status
    // messages and stray bytes on the way; Nessuna while the next unit is incomplete.
    Unita ProssimaUnita(QByteArray& frame);
    QByteArray Intestazione(char codice) const;
    // One operation: the request (built first, so a refused amount sends nothing), the
    // receipt flag, the exchange, the reply's check (codice 0: none) and the receipt.
    template <class R>
    std::unique_ptr<R> Esegui(const std::function<QByteArray()>& richiesta, char codice, int minimo, bool ricevuta);

    std::unique_ptr<QTcpSocket> m_socket;
    QString m_host;
    quint16 m_port = 0;
    QByteArray m_buffer;
};

} // namespace variz
