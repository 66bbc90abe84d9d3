#pragma once
// Who may give a command to the UDP command endpoints. The transport's encipherment proves
// nothing about the sender, so a bare command word is taken only from this computer
// (loopback); any other allowed address sends "word time hmac": the word, the sender's time
// in whole seconds since 1970 (UTC) and the HMAC-SHA256 in hexadecimal, under the shared
// secret, of "word time". A time more than FinestraSecondi away from ours is refused, and so
// is a signature already seen within that window (a replayed datagram).
#include <QByteArray>
#include <QHostAddress>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace variz {

// The signed form of a command word at the given time.
QByteArray ComponiComandoFirmato(const QByteArray& parola, const QByteArray& segreto, int64_t secondiUtc);

// Sends the command in its signed form to host:porta through the enciphered transport;
// false when the peer's port refused it. The program's own notices to another workstation's
// endpoints go through it.
bool InviaComandoUDP(const QString& host, uint16_t porta, const QByteArray& parola, const QByteArray& segreto);

class TVerificaComando
{
public:
    static constexpr int FinestraSecondi = 60;

    // orologio answers the current time in seconds since 1970 (UTC); empty: the machine's.
    explicit TVerificaComando(QByteArray segreto, std::function<int64_t()> orologio = {});

    // The command word, or nothing when the message must be dropped. Thread-safe (the
    // transport calls it on its listening thread).
    std::optional<QByteArray> Verifica(const QHostAddress& mittente, const QByteArray& messaggio);

private:
    int64_t adesso() const;

    QByteArray m_segreto;
    std::function<int64_t()> m_orologio;
    std::mutex m_lock;
    std::multimap<int64_t, QByteArray> m_visti; // time of the signature -> signature
    QSet<QByteArray> m_firme;
};

} // namespace variz
