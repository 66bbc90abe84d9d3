#pragma once
// One packet of a UDP message: header fields, the clear payload, and its wire form.
#include <QByteArray>
#include <cstdint>

namespace variz {

enum TUDPCommsExEncryption : uint8_t {
    uceeNoEncryption = 0, // payload in clear
    uceeImplicitKey = 1   // payload enciphered with a key derived from the message identifier
};

class TUDPCommsExPacket
{
public:
    static constexpr int MaxPacketSize = 8192;
    static constexpr int MaxPayloadSize = 8132;
    static constexpr int MaxMessageIdLength = 25;

    TUDPCommsExPacket() = default;

    uint32_t ProtocolVersion() const { return m_protocolVersion; }
    void SetProtocolVersion(uint32_t v) { m_protocolVersion = v; }
    const QByteArray& MessageID() const { return m_messageId; }
    // At least one character, none below 0x20.
    void SetMessageID(const QByteArray& id);
    uint32_t TotalPackets() const { return m_totalPackets; }
    void SetTotalPackets(uint32_t v) { m_totalPackets = v; }
    uint32_t PacketNumber() const { return m_packetNumber; }
    void SetPacketNumber(uint32_t v) { m_packetNumber = v; }
    TUDPCommsExEncryption Encryption() const { return m_encryption; }
    void SetEncryption(TUDPCommsExEncryption e) { m_encryption = e; }
    const QByteArray& Payload() const { return m_payload; }
    void SetPayload(const QByteArray& p) { m_payload = p; }

    QByteArray WrapPacket() const;
    // Fills every field from wire bytes (payload deciphered); on error all fields are reset.
    void UnwrapPacket(const QByteArray& packet);

    static bool IsValidMessageID(const QByteArray& id);

private:
    void unwrap(const QByteArray& packet);
    void reset();

    uint32_t m_protocolVersion = 0;
    QByteArray m_messageId;
    uint32_t m_totalPackets = 0;
    uint32_t m_packetNumber = 0;
    TUDPCommsExEncryption m_encryption = uceeNoEncryption;
    QByteArray m_payload;
};

} // namespace variz
