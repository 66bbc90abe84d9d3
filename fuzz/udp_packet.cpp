// One datagram read as the server and the waiting client read it (UnwrapPacket). The first
// input byte is not sent: when its low bit is set the CRC is written into the datagram first.
// A refused datagram must leave the packet reset; an accepted one must hold a valid header
// and, when the writer takes it, write back to bytes that read to the same fields.
#include "common/net/eudpcommsex.h"
#include "common/net/udpcommsexpacket.h"
#include "fuzz/fuzzcheck.h"
#include "fuzz/udpwire.h"

using namespace variz;

namespace {

bool sameFields(const TUDPCommsExPacket& a, const TUDPCommsExPacket& b)
{
    return a.ProtocolVersion() == b.ProtocolVersion() && a.MessageID() == b.MessageID()
           && a.TotalPackets() == b.TotalPackets() && a.PacketNumber() == b.PacketNumber()
           && a.Encryption() == b.Encryption() && a.Payload() == b.Payload();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QByteArray wire(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        fuzz::WriteCrc(wire);

    // A packet that already holds fields, to see that a refusal resets them.
    TUDPCommsExPacket packet;
    packet.SetMessageID("PREVIOUS");
    packet.SetTotalPackets(2);
    packet.SetPacketNumber(1);
    packet.SetEncryption(uceeImplicitKey);
    packet.SetPayload("previous");
    try {
        packet.UnwrapPacket(wire);
    } catch (const EUDPCommsEx&) {
        FUZZ_CHECK(sameFields(packet, TUDPCommsExPacket()));
        return 0;
    }

    FUZZ_CHECK(packet.ProtocolVersion() == 0);
    FUZZ_CHECK(TUDPCommsExPacket::IsValidMessageID(packet.MessageID()));
    FUZZ_CHECK(packet.MessageID().size() <= TUDPCommsExPacket::MaxMessageIdLength);
    FUZZ_CHECK(packet.PacketNumber() < packet.TotalPackets());
    FUZZ_CHECK(packet.Encryption() == uceeNoEncryption || packet.Encryption() == uceeImplicitKey);
    FUZZ_CHECK(packet.Payload().size() < wire.size());

    QByteArray rewritten;
    try {
        rewritten = packet.WrapPacket();
    } catch (const EUDPCommsEx&) {
        // The writer refuses an empty payload and a packet over 8192 bytes, which the reader
        // takes; it writes numbers without leading zeros, so never longer than it read.
        FUZZ_CHECK(packet.Payload().isEmpty() || wire.size() > TUDPCommsExPacket::MaxPacketSize);
        return 0;
    }
    TUDPCommsExPacket back;
    back.UnwrapPacket(rewritten);
    FUZZ_CHECK(sameFields(back, packet));
    return 0;
}
