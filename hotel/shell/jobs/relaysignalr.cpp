#include "hotel/shell/jobs/relaysignalr.h"
#include "common/core/codepage.h"
#include "common/core/currency.h"
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/text/textescape.h"
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <nlohmann/json.hpp>

namespace variz {

namespace {

using json = nlohmann::json;

bool contiene(const QString& testo, const char* chiave)
{
    return testo.contains(QLatin1String(chiave), Qt::CaseInsensitive);
}

json analizza(const QString& testo)
{
    const QByteArray utf8 = testo.toUtf8();
    return json::parse(utf8.constBegin(), utf8.constEnd());
}

const json& chiave(const json& j, const char* nome)
{
    if (!j.is_object() || !j.contains(nome))
        throw Exception(QStringLiteral("Chiave JSON mancante: %1").arg(QLatin1String(nome)));
    return j.at(nome);
}

QString testoDi(const json& j, const char* nome)
{
    const json& v = chiave(j, nome);
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
}

double numeroDi(const json& j, const char* nome)
{
    const json& v = chiave(j, nome);
    if (v.is_number())
        return v.get<double>();
    bool ok = false;
    const double d = v.is_string() ? QString::fromStdString(v.get<std::string>()).toDouble(&ok) : 0;
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un numero valido").arg(QString::fromStdString(v.dump())));
    return d;
}

int interoDi(const json& j, const char* nome)
{
    const json& v = chiave(j, nome);
    if (v.is_number_integer())
        return v.get<int>();
    bool ok = false;
    const int n = v.is_string() ? QString::fromStdString(v.get<std::string>()).toInt(&ok) : 0;
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un valore intero valido").arg(QString::fromStdString(v.dump())));
    return n;
}

void nonDisponibile(const char* servizio)
{
    WriteLog(QStringLiteral("Signal-R Host: servizio non disponibile in questa installazione (%1)")
                 .arg(QLatin1String(servizio)),
             true);
}

} // namespace

TRelaySignalR::TRelaySignalR(TImpostazioniRelay impostazioni, std::function<Connection&()> db,
                             IServiziRelay* servizi, QObject* parent)
    : QObject(parent)
    , m_imp(std::move(impostazioni))
    , m_relay(m_imp.indirizzoRelay.trimmed())
    , m_db(std::move(db))
    , m_servizi(servizi)
{
}

TRelaySignalR::~TRelaySignalR() = default;

bool TRelaySignalR::Apri()
{
    delete m_socket;
    m_socket = new QUdpSocket(this);
    // Only the relay program may talk to this port: on the loopback unless it runs elsewhere.
    const QHostAddress ascolto = m_relay.isNull() || m_relay.isLoopback() ? QHostAddress(QHostAddress::LocalHost)
                                                                           : QHostAddress(QHostAddress::AnyIPv4);
    if (!m_socket->bind(ascolto, m_imp.porta)) {
        WriteLog(QStringLiteral("Signal-R Host. Impossibile ascoltare sulla porta UDP %1: %2")
                     .arg(m_imp.porta)
                     .arg(m_socket->errorString()),
                 true);
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &TRelaySignalR::leggi);
    connect(m_socket, &QUdpSocket::errorOccurred, this, [this] {
        // The socket's own errors (an ICMP refusal of an earlier datagram...): logged, and
        // the endpoint keeps listening.
        WriteLog(QStringLiteral("Signal-R Host. ERRORE (UDPServer/%1): %2")
                     .arg(m_relay.toString(), ShowControlChars(m_socket->errorString(), EscapeBlank, {}, true)),
                 true);
    });
    return true;
}

bool TRelaySignalR::Aperto() const
{
    return m_socket != nullptr;
}

uint16_t TRelaySignalR::Porta() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void TRelaySignalR::leggi()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket->receiveDatagram();
        if (d.isValid())
            Gestisci(d.senderAddress(), d.data());
    }
}

void TRelaySignalR::Gestisci(const QHostAddress& mittente, const QByteArray& datagramma)
{
    QHostAddress da = mittente;
    if (da.protocol() == QAbstractSocket::IPv6Protocol) {
        bool v4 = false;
        const quint32 ip = da.toIPv4Address(&v4);
        if (v4)
            da = QHostAddress(ip);
    }
    if (m_relay.isNull() || da != m_relay)
        return;
    try {
        gestisciTesto(DecodeCodePage(datagramma, CodePage::Windows1252));
    } catch (const std::exception& e) {
        const QString msg = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).message()
                                                               : QString::fromUtf8(e.what());
        WriteLog(QStringLiteral("Signal-R Host. ERRORE (UDPServer/%1): %2").arg(da.toString(), msg), true);
    }
}

void TRelaySignalR::gestisciTesto(const QString& t)
{
    if (t.startsWith(QLatin1String("orderId")) || t.startsWith(QLatin1String("tableId"))) {
        const QStringList parti = t.split(u':');
        if (parti.size() != 2)
            return;
        const bool ordine = parti[0].compare(QLatin1String("orderId"), Qt::CaseInsensitive) == 0;
        bool ok = false;
        const int id = parti[1].trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' non è un valore intero valido").arg(parti[1]));
        if (!m_servizi)
            return nonDisponibile("TheFork");
        QString errore;
        if (!m_servizi->NotificaTablora(ordine, id, errore))
            WriteLog((ordine ? QStringLiteral("SynchronizeTablora - TheFork: Errore invio dettaglio Ordine Id: %1 Errore: %2")
                             : QStringLiteral("SynchronizeTablora - TheFork: Errore invio dettaglio Tavolo Id: %1 Errore: %2"))
                         .arg(parti[1], errore),
                     true);
        return;
    }
    if (contiene(t, "ReservationId") || contiene(t, "ChannelAmount") || contiene(t, "ChannelTip"))
        return importi(t);
    if (contiene(t, "requestId") && contiene(t, "requestType") && (contiene(t, "tableId") || contiene(t, "orderId"))) {
        const json j = analizza(t);
        const QString requestId = testoDi(j, "requestId"), requestType = testoDi(j, "requestType"),
                      tableId = testoDi(j, "tableId"), orderId = testoDi(j, "orderId"), body = testoDi(j, "body");
        if (!m_servizi)
            return nonDisponibile("QodeUp");
        m_servizi->RichiestaQodeUp(requestId, requestType, tableId, orderId, body);
        return;
    }
    if (contiene(t, "RequestId") && contiene(t, "RequestType") && contiene(t, "ResourceId")) {
        const json j = analizza(t);
        const QString requestId = testoDi(j, "RequestId");
        const int resourceId = interoDi(j, "ResourceId");
        if (!m_servizi)
            return nonDisponibile("Kioskra");
        if (!m_servizi->RigheAYCE(requestId, resourceId))
            WriteLog(QStringLiteral("Kioskra(GetSessionLinesStatus): Errore invio stato comanda Tavolo Id: %1")
                         .arg(resourceId),
                     true);
        return;
    }
    if (contiene(t, "CallerNumber") && contiene(t, "CalledNumber")) {
        const json j = analizza(t);
        const QString caller = testoDi(j, "CallerNumber"), called = testoDi(j, "CalledNumber");
        if (!m_servizi)
            return nonDisponibile("Centralino");
        m_servizi->Centralino(caller, called);
        return;
    }
    if (!t.isEmpty())
        WriteLog(QStringLiteral("Signal-R Host. Richiesta non valida (%1)!").arg(ShowControlChars(t, EscapeHex)), true);
}

void TRelaySignalR::importi(const QString& t)
{
    const json j = analizza(t);
    const int id = interoDi(j, "ReservationId");
    const Currency importo = Currency::fromDouble(numeroDi(j, "ChannelAmount")) / 100;
    const Currency mancia = Currency::fromDouble(numeroDi(j, "ChannelTip")) / 100;
    if (id == 0)
        return;
    // One statement adds to what is stored, so two notices never lose one another; a sum of
    // zero is kept as NULL, and a row whose sums are both zero is left alone.
    Statement st(m_db(),
                 QStringLiteral("UPDATE PRZRIST SET\n"
                                "  EXTERNALAMOUNT = NULLIF(COALESCE(EXTERNALAMOUNT, 0) + :A1, 0),\n"
                                "  EXTERNALTIP = NULLIF(COALESCE(EXTERNALTIP, 0) + :T1, 0)\n"
                                "WHERE IDPRZTLR = :ID\n"
                                "  AND (COALESCE(EXTERNALAMOUNT, 0) + :A2 <> 0 OR COALESCE(EXTERNALTIP, 0) + :T2 <> 0)"));
    st.setParam(QStringLiteral("A1"), importo);
    st.setParam(QStringLiteral("A2"), importo);
    st.setParam(QStringLiteral("T1"), mancia);
    st.setParam(QStringLiteral("T2"), mancia);
    st.setParam(QStringLiteral("ID"), id);
    if (m_imp.tentativiSQL >= 1)
        TryDSQLExecute(st, m_imp.tentativiSQL);
    else
        st.execute();
}

} // namespace variz
