#include "common/net/udpcommsexmessage.h"
#include "common/net/eudpcommsex.h"
#include "common/text/textescape.h"
#include <QRandomGenerator>

namespace variz {

namespace {

const QString kClass = QStringLiteral("TUDPCommsExMessage");

[[noreturn]] void fail(const QString& text)
{
    throw EUDPCommsEx(kClass, text);
}

} // namespace

TUDPCommsExMessage::TUDPCommsExMessage()
    : m_messageId(NewMessageID())
{
}

TUDPCommsExMessage::TUDPCommsExMessage(std::unique_ptr<TUDPCommsExPacket> packet)
    : m_protocolVersion(packet->ProtocolVersion()),
      m_messageId(packet->MessageID()),
      m_encryption(packet->Encryption())
{
    m_totalPackets = packet->TotalPackets();
    const uint32_t n = packet->PacketNumber();
    if (n < m_totalPackets) {
        m_bufferedBytes = packet->Payload().size();
        m_packets[n] = std::move(packet);
    }
}

QByteArray TUDPCommsExMessage::NewMessageID()
{
    auto* rng = QRandomGenerator::global();
    // Each number lies in 0 .. 2^31 - 2.
    const quint32 a = rng->bounded(quint32(0x7FFFFFFF));
    const quint32 b = rng->bounded(quint32(0x7FFFFFFF));
    return QByteArray::number(a, 16).toUpper().rightJustified(8, '0')
           + QByteArray::number(b, 16).toUpper().rightJustified(8, '0');
}

QByteArray TUDPCommsExMessage::MessageContent() const
{
    if (!IsMessageComplete())
        fail(QStringLiteral("Messaggio non definito o incompleto!"));
    QByteArray data;
    for (const auto& [n, p] : m_packets)
        data += p->Payload();
    return data;
}

void TUDPCommsExMessage::SetMessageContent(const QByteArray& data)
{
    m_packets.clear();
    m_totalPackets = 0;
    m_bufferedBytes = 0;
    if (data.isEmpty())
        fail(QStringLiteral("Impossibile impostare un messaggio vuoto!"));
    if (data.size() > MaxContentSize)
        fail(QStringLiteral("Impossibile impostare un messaggio oltre i limiti consentiti!"));
    if (m_protocolVersion != 0)
        fail(QStringLiteral("Protocollo di comunicazione #%1 sconosciuto!").arg(m_protocolVersion));

    const qsizetype size = TUDPCommsExPacket::MaxPayloadSize;
    const uint32_t count = uint32_t(data.size() / size + (data.size() % size != 0 ? 1 : 0));
    std::map<uint32_t, std::unique_ptr<TUDPCommsExPacket>> packets;
    for (uint32_t i = 0; i < count; ++i) {
        auto p = std::make_unique<TUDPCommsExPacket>();
        p->SetProtocolVersion(m_protocolVersion);
        p->SetMessageID(m_messageId);
        p->SetEncryption(m_encryption);
        p->SetTotalPackets(count);
        p->SetPacketNumber(i);
        p->SetPayload(data.mid(qsizetype(i) * size, size));
        packets[i] = std::move(p);
    }
    m_packets = std::move(packets);
    m_totalPackets = count;
    m_bufferedBytes = data.size();
}

TUDPCommsExPacket* TUDPCommsExMessage::MessagePacket(uint32_t i)
{
    if (i >= m_totalPackets)
        fail(QStringLiteral("Pacchetto #%1 inesistente: il messaggio ne ha %2!")
                 .arg(i)
                 .arg(m_totalPackets));
    const auto it = m_packets.find(i);
    TUDPCommsExPacket* p = it == m_packets.end() ? nullptr : it->second.get();
    if (p) {
        p->SetProtocolVersion(m_protocolVersion);
        p->SetMessageID(m_messageId);
        p->SetEncryption(m_encryption);
        p->SetTotalPackets(TotalPackets());
        p->SetPacketNumber(i);
    }
    return p;
}

bool TUDPCommsExMessage::AddPacket(std::unique_ptr<TUDPCommsExPacket> packet)
{
    bool placed = false;
    try {
        addPacket(packet, placed);
    } catch (const EUDPCommsEx& e) {
        fail(QStringLiteral("Impossibile integrare il pacchetto: %1")
                 .arg(ShowControlChars(e.text(), EscapeDrop, QString(), true)));
    }
    return placed;
}

void TUDPCommsExMessage::addPacket(std::unique_ptr<TUDPCommsExPacket>& packet, bool& placed)
{
    const auto inner = [](const char* text) { throw EUDPCommsEx(kClass, QString::fromUtf8(text)); };
    if (packet->MessageID() != m_messageId || packet->TotalPackets() != TotalPackets())
        inner("pacchetto non appartenente al messaggio!");
    if (packet->PacketNumber() >= packet->TotalPackets() || packet->Payload().isEmpty())
        inner("pacchetto non valido!");
    const uint32_t n = packet->PacketNumber();
    const auto it = m_packets.find(n);
    if (it != m_packets.end()) {
        if (it->second->Payload() != packet->Payload())
            inner("pacchetto già presente nel messaggio!");
        placed = false;
        return;
    }
    if (packet->Payload().size() > MaxContentSize - m_bufferedBytes)
        inner("messaggio oltre i limiti consentiti!");
    m_bufferedBytes += packet->Payload().size();
    m_packets[n] = std::move(packet);
    placed = true;
}

bool TUDPCommsExMessage::IsMessageComplete() const
{
    if (m_totalPackets == 0 || m_packets.size() != m_totalPackets)
        return false;
    for (const auto& [n, p] : m_packets)
        if (!p || p->Payload().isEmpty())
            return false;
    return true;
}

} // namespace variz
