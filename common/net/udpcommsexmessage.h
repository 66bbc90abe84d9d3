#pragma once
// One UDP message as numbered packet slots: split into packets for sending, put back
// together from packets arriving in any order.
#include "common/net/udpcommsexpacket.h"
#include <map>
#include <memory>

namespace variz {

class TUDPCommsExMessage
{
public:
    // The largest content a message may carry, sent or received. The packet count comes from
    // the peer and costs nothing by itself; the payloads that arrive are what is kept, so a
    // packet that would take a received message past this size is refused.
    static constexpr qsizetype MaxContentSize = 64 * 1024 * 1024;

    // An empty message with a fresh identifier.
    TUDPCommsExMessage();
    // A message for reassembly, shaped by its first packet, which goes into its slot.
    explicit TUDPCommsExMessage(std::unique_ptr<TUDPCommsExPacket> packet);

    // Sixteen upper-case hexadecimal digits from two random numbers.
    static QByteArray NewMessageID();

    uint32_t ProtocolVersion() const { return m_protocolVersion; }
    void SetProtocolVersion(uint32_t v) { m_protocolVersion = v; }
    const QByteArray& MessageID() const { return m_messageId; }
    void SetMessageID(const QByteArray& id) { m_messageId = id; }
    TUDPCommsExEncryption Encryption() const { return m_encryption; }
    void SetEncryption(TUDPCommsExEncryption e) { m_encryption = e; }
    uint32_t TotalPackets() const { return m_totalPackets; }
    // The payload bytes held in the slots.
    qsizetype BufferedBytes() const { return m_bufferedBytes; }

    // The payloads joined in packet order; an error while a slot is empty.
    QByteArray MessageContent() const;
    // Replaces the packets with data cut into payloads of MaxPayloadSize bytes; data beyond
    // MaxContentSize is refused.
    void SetMessageContent(const QByteArray& data);

    // The packet of slot i stamped with the message's header, or null for an empty slot.
    TUDPCommsExPacket* MessagePacket(uint32_t i);

    // True when placed; false when the same packet was already there (it is dropped).
    bool AddPacket(std::unique_ptr<TUDPCommsExPacket> packet);
    bool IsMessageComplete() const;

private:
    void addPacket(std::unique_ptr<TUDPCommsExPacket>& packet, bool& placed);

    uint32_t m_protocolVersion = 0;
    QByteArray m_messageId;
    TUDPCommsExEncryption m_encryption = uceeNoEncryption;
    // The slots: packet number to packet, filled slots only. The count comes from a peer,
    // so empty slots take no memory.
    uint32_t m_totalPackets = 0;
    std::map<uint32_t, std::unique_ptr<TUDPCommsExPacket>> m_packets;
    qsizetype m_bufferedBytes = 0;
};

} // namespace variz
