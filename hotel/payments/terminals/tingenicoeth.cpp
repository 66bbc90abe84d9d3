#include "hotel/payments/terminals/tingenicoeth.h"
#include "common/core/errors.h"
#include <QElapsedTimer>
#include <QTcpSocket>

namespace variz {

namespace {

constexpr char STX = 0x02, ETX = 0x03, SOH = 0x01, EOT = 0x04, ACK = 0x06, NAK = 0x15, ESC = 0x1b;

QByteArray Cifre(qint64 valore, int larghezza)
{
    return QByteArray::number(valore).rightJustified(larghezza, '0');
}

} // namespace

TIngenicoEth::TIngenicoEth() : m_socket(std::make_unique<QTcpSocket>()) {}

TIngenicoEth::~TIngenicoEth()
{
    Disconnect();
}

void TIngenicoEth::SetHostAddress(const QString& host)
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        Disconnect();
    m_host = host;
}

void TIngenicoEth::SetHostPort(quint16 port)
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        Disconnect();
    m_port = port;
}

char TIngenicoEth::ComputeLRC(const QByteArray& unita)
{
    char lrc = 0x7f;
    for (char c : unita)
        lrc ^= c;
    return lrc;
}

QByteArray TIngenicoEth::BuildPdu(const QByteArray& dati)
{
    QByteArray u;
    u.reserve(dati.size() + 3);
    u += STX;
    u += dati;
    u += ETX;
    u += ComputeLRC(u);
    return u;
}

bool TIngenicoEth::ParsePdu(const QByteArray& unita, QByteArray& dati)
{
    const qsizetype n = unita.size();
    if (n < 4 || unita[0] != STX || unita[n - 2] != ETX || unita[n - 1] != ComputeLRC(unita.left(n - 1)))
        return false;
    dati = unita.mid(1, n - 3);
    return true;
}

const QByteArray& TIngenicoEth::AckPdu()
{
    static const QByteArray u = [] {
        QByteArray b{1, ACK};
        b += ETX;
        b += ComputeLRC(b);
        return b;
    }();
    return u;
}

const QByteArray& TIngenicoEth::NAckPdu()
{
    static const QByteArray u = [] {
        QByteArray b{1, NAK};
        b += ETX;
        b += ComputeLRC(b);
        return b;
    }();
    return u;
}

qint64 TIngenicoEth::ImportoCentesimi(Currency importo)
{
    // Ten-thousandths to cents, halves to the even neighbour.
    const qint64 raw = importo.raw();
    qint64 cent = raw / 100;
    const qint64 resto = raw % 100;
    if (resto > 50 || (resto == 50 && (cent % 2) != 0))
        ++cent;
    if (raw <= 0 || cent <= 0 || cent > 99999999)
        throw Exception(QStringLiteral("Importo non ammesso per il terminale POS: deve essere maggiore di zero e minore di 1.000.000,00"));
    return cent;
}

void TIngenicoEth::Connect()
{
    if (m_host.isEmpty() || m_port == 0)
        throw Exception(MsgParametri());
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        return;
    m_socket->connectToHost(m_host, m_port);
    if (!m_socket->waitForConnected(Tempi.connessione)) {
        const QString errore = m_socket->errorString();
        m_socket->abort();
        throw Exception(errore);
    }
}

void TIngenicoEth::Disconnect()
{
    if (!m_socket)
        return;
    m_socket->abort();
    m_buffer.clear();
}

void TIngenicoEth::Scrivi(const QByteArray& unita)
{
    if (OnDataSent)
        OnDataSent(unita);
    m_socket->write(unita);
    m_socket->waitForBytesWritten(Tempi.poll);
}

void TIngenicoEth::Leggi(int ms)
{
    if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(ms))
        return;
    const QByteArray chunk = m_socket->readAll();
    if (chunk.isEmpty())
        return;
    if (OnDataReceived)
        OnDataReceived(chunk);
    m_buffer += chunk;
}

TIngenicoEth::Unita TIngenicoEth::ProssimaUnita(QByteArray& frame)
{
    while (!m_buffer.isEmpty()) {
        const char primo = m_buffer[0];
        if (primo == SOH) {
            const qsizetype fine = m_buffer.indexOf(EOT);
            if (fine < 0)
                return Unita::Nessuna;
            if (OnStatusMessage)
                OnStatusMessage(m_buffer.mid(1, fine - 1));
            m_buffer.remove(0, fine + 1);
            continue;
        }
        if (primo == STX) {
            const qsizetype fine = m_buffer.indexOf(ETX);
            if (fine < 0 || fine + 1 >= m_buffer.size())
                return Unita::Nessuna;
            frame = m_buffer.left(fine + 2);
            m_buffer.remove(0, fine + 2);
            return Unita::Frame;
        }
        if (primo == ACK || primo == NAK) {
            const QByteArray& atteso = primo == ACK ? AckPdu() : NAckPdu();
            if (m_buffer.size() < atteso.size())
                return Unita::Nessuna;
            if (m_buffer.startsWith(atteso)) {
                m_buffer.remove(0, atteso.size());
                return primo == ACK ? Unita::Ack : Unita::Nak;
            }
        }
        // A stray byte (noise, the rest of a broken unit): dropped.
        m_buffer.remove(0, 1);
    }
    return Unita::Nessuna;
}

bool TIngenicoEth::ExchangePdu(const QByteArray& dati, bool risposta, QByteArray* replica)
{
    // Bytes left over from an earlier exchange belong to no request of ours.
    while (m_socket->bytesAvailable() > 0 || m_socket->waitForReadyRead(0))
        m_socket->readAll();
    m_buffer.clear();
    const QByteArray unita = BuildPdu(dati);
    bool confermato = false;
    for (int invio = 0; invio < 3 && !confermato; ++invio) {
        Scrivi(unita);
        m_buffer.clear();
        QElapsedTimer attesa;
        attesa.start();
        bool rifiutato = false;
        while (!confermato && !rifiutato && attesa.elapsed() < Tempi.attesaAck) {
            Leggi(Tempi.poll);
            // Units up to the acknowledgement or refusal; what follows stays in the buffer
            // (the reply may come in the same chunk). A frame before the acknowledgement
            // answers no request of ours: dropped.
            QByteArray frame;
            while (!confermato && !rifiutato) {
                const Unita u = ProssimaUnita(frame);
                if (u == Unita::Nessuna)
                    break;
                confermato = u == Unita::Ack;
                rifiutato = u == Unita::Nak;
            }
            if (m_socket->state() != QAbstractSocket::ConnectedState && m_socket->bytesAvailable() == 0 && !confermato)
                return false;
        }
    }
    if (!confermato)
        return false;
    if (!risposta)
        return true;
    for (int attese = 0; attese < 3; ++attese) {
        QElapsedTimer attesa;
        attesa.start();
        bool nuovaAttesa = false;
        while (!nuovaAttesa && attesa.elapsed() < Tempi.attesaRisposta) {
            QByteArray frame;
            for (Unita u = ProssimaUnita(frame); u != Unita::Nessuna; u = ProssimaUnita(frame)) {
                if (u != Unita::Frame)
                    continue;   // a late acknowledgement or refusal: nothing to answer
                QByteArray d;
                if (ParsePdu(frame, d)) {
                    Scrivi(AckPdu());
                    if (replica)
                        *replica = d;
                    return true;
                }
                Scrivi(NAckPdu());
                nuovaAttesa = true;
                break;
            }
            if (!nuovaAttesa) {
                if (m_socket->state() != QAbstractSocket::ConnectedState && m_socket->bytesAvailable() == 0)
                    return false;
                Leggi(Tempi.poll);
            }
        }
    }
    return false;
}

bool TIngenicoEth::SendTicketFlag(bool flag)
{
    return SendPdu(Intestazione('E') + (flag ? "1" : "0"));
}

bool TIngenicoEth::ReceiveTicket(QByteArray& ricevuta)
{
    ricevuta.clear();
    m_buffer.clear();
    int fallimenti = 0;
    while (fallimenti < 3) {
        QElapsedTimer attesa;
        attesa.start();
        bool finita = false;
        while (!finita && attesa.elapsed() < Tempi.attesaRicevuta) {
            QByteArray frame;
            Unita u = ProssimaUnita(frame);
            while (u != Unita::Nessuna && u != Unita::Frame)
                u = ProssimaUnita(frame);
            if (u == Unita::Nessuna) {
                if (m_socket->state() != QAbstractSocket::ConnectedState && m_socket->bytesAvailable() == 0)
                    return false;
                Leggi(Tempi.poll);
                continue;
            }
            QByteArray d;
            if (!ParsePdu(frame, d)) {
                Scrivi(NAckPdu());
                ++fallimenti;
                finita = true;
                continue;
            }
            Scrivi(AckPdu());
            if (d.size() < 11)
                return false;
            ricevuta += d.mid(10);
            if (ricevuta.endsWith(ESC))
                return true;
            attesa.restart();
        }
        if (!finita)
            ++fallimenti;
    }
    return false;
}

QByteArray TIngenicoEth::Intestazione(char codice) const
{
    return Cifre(TerminalId, 8) + '0' + codice;
}

template <class R>
std::unique_ptr<R> TIngenicoEth::Esegui(const std::function<QByteArray()>& richiesta, char codice, int minimo,
                                        bool ricevuta)
{
    auto r = std::make_unique<R>();
    try {
        const QByteArray dati = richiesta();
        Connect();
        QByteArray replica;
        if (!SendTicketFlag(ricevuta) || !ExchangePdu(dati, true, &replica)) {
            r->ErrorMessage = MsgComunicazione();
        } else if (replica.size() < minimo || (codice != 0 && replica[9] != codice)) {
            r->ErrorMessage = MsgRisposta();
        } else {
            r->ParseResponse(replica);
            QByteArray testo;
            if (r->Successful && ricevuta && ReceiveTicket(testo))
                r->ParseTicket(testo);
        }
    } catch (const std::exception& e) {
        r->ErrorMessage = QString::fromUtf8(e.what());
    }
    Disconnect();
    return r;
}

std::unique_ptr<TIngenicoEthPaymentVoidResult> TIngenicoEth::Payment(Currency amount, TIngenicoEthCardType allowedCards)
{
    return Esegui<TIngenicoEthPaymentVoidResult>(
        [&] {
            QByteArray d = Intestazione('P') + Cifre(ECRId, 8) + "0000" + Cifre(int(allowedCards), 1)
                           + Cifre(ImportoCentesimi(amount), 8);
            if (Prot37)
                d += QByteArray(128, ' ');
            return d + "00000000";
        },
        'E', 71, PrintTicketOnECR);
}

std::unique_ptr<TIngenicoEthPaymentVoidResult> TIngenicoEth::Void(int transactionSTAN)
{
    return Esegui<TIngenicoEthPaymentVoidResult>(
        [&] {
            if (transactionSTAN < 0 || transactionSTAN > 999999)
                throw Exception(QStringLiteral("STAN della transazione da annullare non valido: %1").arg(transactionSTAN));
            return Intestazione('S') + Cifre(ECRId, 8) + Cifre(transactionSTAN, 6) + "00";
        },
        'E', 84, PrintTicketOnECR);
}

std::unique_ptr<TIngenicoEthBalanceResult> TIngenicoEth::Balance()
{
    return Esegui<TIngenicoEthBalanceResult>([&] { return Intestazione('T') + Cifre(ECRId, 8) + "00000000"; },
                                             'T', 34, PrintTicketOnECR);
}

std::unique_ptr<TIngenicoEthClosureResult> TIngenicoEth::Closure()
{
    return Esegui<TIngenicoEthClosureResult>([&] { return Intestazione('C') + Cifre(ECRId, 8) + "00000000"; },
                                             'C', 44, PrintTicketOnECR);
}

std::unique_ptr<TIngenicoEthSMACTransactionResult> TIngenicoEth::SMACTransaction(Currency amount,
                                                                                 const QString& companyCode)
{
    return Esegui<TIngenicoEthSMACTransactionResult>(
        [&] {
            const QByteArray codice = companyCode.toLatin1();
            if (codice.size() != 2)
                throw Exception(QStringLiteral("Codice azienda SMaC non valido: %1").arg(companyCode));
            return Intestazione('y') + codice + Cifre(ImportoCentesimi(amount), 8) + "978";
        },
        0, 41, PrintSMACOnECR);
}

} // namespace variz
