#include "hotel/shell/jobs/firmacomando.h"
#include "common/net/udpcommsex.h"
#include <QDateTime>
#include <QMessageAuthenticationCode>

namespace variz {

namespace {

QByteArray firma(const QByteArray& parola, const QByteArray& segreto, const QByteArray& tempo)
{
    return QMessageAuthenticationCode::hash(parola + ' ' + tempo, segreto, QCryptographicHash::Sha256).toHex();
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool uguali(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char d = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        d |= uchar(a[i]) ^ uchar(b[i]);
    return d == 0;
}

} // namespace

QByteArray ComponiComandoFirmato(const QByteArray& parola, const QByteArray& segreto, int64_t secondiUtc)
{
    const QByteArray tempo = QByteArray::number(qint64(secondiUtc));
    return parola + ' ' + tempo + ' ' + firma(parola, segreto, tempo);
}

bool InviaComandoUDP(const QString& host, uint16_t porta, const QByteArray& parola, const QByteArray& segreto)
{
    TUDPCommsEx client;
    client.SetEncryption(uceeImplicitKey);
    client.SetRemoteHost(host);
    client.SetRemotePort(porta);
    return client.SendMessage(ComponiComandoFirmato(parola, segreto, QDateTime::currentSecsSinceEpoch()));
}

TVerificaComando::TVerificaComando(QByteArray segreto, std::function<int64_t()> orologio)
    : m_segreto(std::move(segreto))
    , m_orologio(std::move(orologio))
{
}

int64_t TVerificaComando::adesso() const
{
    return m_orologio ? m_orologio() : QDateTime::currentSecsSinceEpoch();
}

std::optional<QByteArray> TVerificaComando::Verifica(const QHostAddress& mittente, const QByteArray& messaggio)
{
    const QList<QByteArray> parti = messaggio.split(' ');
    if (parti.size() == 1)
        return mittente.isLoopback() ? std::optional(messaggio) : std::nullopt;
    if (parti.size() != 3 || m_segreto.isEmpty() || parti[0].isEmpty())
        return std::nullopt;
    bool ok = false;
    const int64_t tempo = parti[1].toLongLong(&ok);
    if (!ok || QByteArray::number(qint64(tempo)) != parti[1])
        return std::nullopt;
    const int64_t ora = adesso();
    if (tempo < ora - FinestraSecondi || tempo > ora + FinestraSecondi)
        return std::nullopt;
    if (!uguali(parti[2], firma(parti[0], m_segreto, parti[1])))
        return std::nullopt;

    std::lock_guard g(m_lock);
    // Signatures older than the window can no longer pass the time test: forget them.
    while (!m_visti.empty() && m_visti.begin()->first < ora - FinestraSecondi) {
        m_firme.remove(m_visti.begin()->second);
        m_visti.erase(m_visti.begin());
    }
    if (m_firme.contains(parti[2]))
        return std::nullopt;
    m_firme.insert(parti[2]);
    m_visti.emplace(tempo, parti[2]);
    return parti[0];
}

} // namespace variz
