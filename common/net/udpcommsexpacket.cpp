#include "common/net/udpcommsexpacket.h"
#include "common/net/eudpcommsex.h"
#include "common/net/udpcommsexcipher.h"
#include "common/text/crc32.h"
#include "common/text/textescape.h"
#include <QList>

namespace variz {

namespace {

const QString kClass = QStringLiteral("TUDPCommsExPacket");
constexpr char kStart = 0x01;
constexpr char kPayloadStart = 0x02;
constexpr char kEnd = 0x03;
constexpr char kSep = 0x1E;
constexpr int kCrcOffset = 3;
constexpr int kCrcLength = 8;

[[noreturn]] void fail(const QString& text)
{
    throw EUDPCommsEx(kClass, text);
}

[[noreturn]] void invalid(const QString& text)
{
    fail(QStringLiteral("Pacchetto non valido: ") + text);
}

// Unsigned decimal text that fits in 32 bits.
bool parseUnsigned(const QByteArray& text, uint32_t& value)
{
    if (text.isEmpty() || text.size() > 10)
        return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + uint64_t(c - '0');
    }
    if (v > 0xFFFFFFFFu)
        return false;
    value = uint32_t(v);
    return true;
}

QByteArray crcText(const QByteArray& bytes)
{
    const uint32_t crc = CalcCRC32(bytes);
    return QByteArray::number(crc, 16).toUpper().rightJustified(kCrcLength, '0');
}

} // namespace

bool TUDPCommsExPacket::IsValidMessageID(const QByteArray& id)
{
    if (id.isEmpty())
        return false;
    for (char c : id)
        if (uint8_t(c) < 0x20)
            return false;
    return true;
}

void TUDPCommsExPacket::SetMessageID(const QByteArray& id)
{
    if (!IsValidMessageID(id))
        fail(QStringLiteral("ID messaggio \"%1\" non valido!")
                 .arg(ShowControlChars(QString::fromLatin1(id), EscapeHex)));
    m_messageId = id;
}

QByteArray TUDPCommsExPacket::WrapPacket() const
{
    if (m_messageId.isEmpty() || m_packetNumber >= m_totalPackets || m_payload.isEmpty())
        fail(QStringLiteral("Impossibile compilare un pacchetto incompleto o non valido!"));

    QByteArray wirePayload;
    switch (m_encryption) {
    case uceeNoEncryption:
        wirePayload = m_payload;
        break;
    case uceeImplicitKey:
        wirePayload = TUDPCommsExCipher::Encipher(m_messageId, m_payload);
        break;
    default:
        fail(QStringLiteral("Protocollo di criptazione #%1 sconosciuto!").arg(int(m_encryption)));
    }

    if (m_protocolVersion != 0)
        fail(QStringLiteral("Protocollo di comunicazione #%1 sconosciuto!").arg(m_protocolVersion));
    if (m_messageId.size() > MaxMessageIdLength)
        fail(QStringLiteral("Impossibile compilare un pacchetto incompatibile con il protocollo di "
                            "comunicazione selezionato!"));

    QByteArray packet;
    packet.reserve(64 + int(wirePayload.size()) + int(m_messageId.size()));
    packet += kStart;
    packet += '0';
    packet += kSep;
    packet += QByteArray(kCrcLength, '0');
    packet += kSep;
    packet += m_messageId;
    packet += kSep;
    packet += QByteArray::number(m_totalPackets);
    packet += kSep;
    packet += QByteArray::number(m_packetNumber);
    packet += kSep;
    packet += QByteArray::number(int(m_encryption));
    packet += kSep;
    packet += QByteArray::number(qsizetype(m_payload.size()));
    packet += kPayloadStart;
    packet += wirePayload;
    packet += kEnd;

    packet.replace(kCrcOffset, kCrcLength, crcText(packet));

    if (packet.size() > MaxPacketSize)
        fail(QStringLiteral("Impossibile compilare un pacchetto al di fuori dei limiti consentiti!"));
    return packet;
}

void TUDPCommsExPacket::UnwrapPacket(const QByteArray& packet)
{
    try {
        unwrap(packet);
    } catch (...) {
        reset();
        throw;
    }
}

void TUDPCommsExPacket::unwrap(const QByteArray& packet)
{
    const auto structure = [] { fail(QStringLiteral("Struttura del pacchetto non valida!")); };
    const auto header = [] { invalid(QStringLiteral("header incongruente o errato!")); };

    if (packet.isEmpty() || packet.front() != kStart || packet.back() != kEnd)
        structure();
    const qsizetype stx = packet.indexOf(kPayloadStart, 1);
    if (stx < 0)
        structure();
    const QByteArray headerText = packet.mid(1, stx - 1);
    if (headerText.isEmpty())
        structure();
    const QList<QByteArray> fields = headerText.split(kSep);
    uint32_t version = 0;
    if (!parseUnsigned(fields[0], version))
        structure();

    if (version != 0)
        invalid(QStringLiteral("protocollo di comunicazione #%1 sconosciuto!").arg(version));

    if (fields.size() != 7 || fields[1].size() != kCrcLength)
        header();
    const QByteArray& id = fields[2];
    if (!IsValidMessageID(id) || id.size() > MaxMessageIdLength)
        header();
    uint32_t count = 0, number = 0, encryption = 0, length = 0;
    if (!parseUnsigned(fields[3], count) || !parseUnsigned(fields[4], number)
        || !parseUnsigned(fields[5], encryption) || !parseUnsigned(fields[6], length))
        header();
    const qsizetype payloadLength = packet.size() - stx - 2;
    if (number >= count || qsizetype(length) != payloadLength)
        header();

    QByteArray blanked = packet;
    blanked.replace(kCrcOffset, kCrcLength, QByteArray(kCrcLength, '0'));
    if (crcText(blanked).compare(fields[1], Qt::CaseInsensitive) != 0)
        invalid(QStringLiteral("CRC non valido!"));

    const QByteArray wirePayload = packet.mid(stx + 1, payloadLength);
    QByteArray payload;
    if (encryption == uceeImplicitKey)
        payload = TUDPCommsExCipher::Decipher(id, wirePayload);
    else if (encryption == uceeNoEncryption)
        payload = wirePayload;
    else
        invalid(QStringLiteral("protocollo di criptazione #%1 sconosciuto!").arg(encryption));

    m_protocolVersion = version;
    m_messageId = id;
    m_totalPackets = count;
    m_packetNumber = number;
    m_encryption = TUDPCommsExEncryption(encryption);
    m_payload = payload;
}

void TUDPCommsExPacket::reset()
{
    *this = TUDPCommsExPacket();
}

} // namespace variz
