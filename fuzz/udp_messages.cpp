// A run of datagrams through the server's reassembly (TUDPCommsExPartialMessages, as
// TUDPCommsEx files every datagram it receives). The input is a list of records; the first
// byte of each chooses its form:
//   even:  a raw datagram: two length bytes (little-endian), the bytes; the CRC is written in
//   odd:   a packet built by the writer: identifier (one of four), packet count, packet
//          number, encryption, payload length, payload
// Every completed message is checked against a plain record of what was sent: for each
// packet number the first payload accepted since the message started, joined in order.
#include "common/net/eudpcommsex.h"
#include "common/net/udpcommsexpartialmessages.h"
#include "fuzz/fuzzcheck.h"
#include "fuzz/udpwire.h"
#include <map>
#include <utility>

using namespace variz;

namespace {

class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    QByteArray bytes(size_t n)
    {
        n = std::min(n, m_size - m_pos);
        QByteArray b(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return b;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

uint32_t packetCount(uint8_t b)
{
    switch (b) {
    case 255: return 4000000000u;
    case 254: return 0xFFFFFFFFu;
    case 253: return 65536;
    default: return uint32_t(b % 5) + 1;
    }
}

QByteArray builtDatagram(Input& in)
{
    static const QByteArray ids[] = {"0000000100000002", "ID", "x y", QByteArray(25, 'Z')};
    TUDPCommsExPacket p;
    p.SetMessageID(ids[in.byte() % 4]);
    const uint32_t count = packetCount(in.byte());
    const uint8_t number = in.byte();
    p.SetTotalPackets(count);
    p.SetPacketNumber(number < 250 ? number % count : count - 1 - number % 4);
    p.SetEncryption(in.byte() & 1 ? uceeImplicitKey : uceeNoEncryption);
    p.SetPayload(in.bytes(in.byte()));
    try {
        return p.WrapPacket();
    } catch (const EUDPCommsEx&) {
        return QByteArray(); // an empty payload: the writer refuses it
    }
}

using Key = std::pair<QByteArray, uint32_t>;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    TUDPCommsExPartialMessages store;
    std::map<Key, std::map<uint32_t, QByteArray>> sent;
    bool mayHaveDropped = false; // once the store is full, it drops messages that the record keeps

    while (!in.atEnd()) {
        QByteArray wire;
        if (in.byte() % 2 == 0) {
            const uint8_t lo = in.byte();
            wire = in.bytes(size_t(lo) | size_t(in.byte()) << 8);
            fuzz::WriteCrc(wire);
        } else {
            wire = builtDatagram(in);
        }

        std::optional<TUDPCommsExPartialMessages::Completed> completed;
        try {
            completed = store.AddDatagram(wire);
        } catch (const EUDPCommsEx&) {
            continue;
        }
        FUZZ_CHECK(store.Count() <= TUDPCommsExPartialMessages::MaxMessages);
        FUZZ_CHECK(store.BufferedBytes() <= TUDPCommsExPartialMessages::MaxBufferedBytes);
        mayHaveDropped = mayHaveDropped || store.Count() == TUDPCommsExPartialMessages::MaxMessages;

        // The store took the datagram, so it reads.
        TUDPCommsExPacket packet;
        packet.UnwrapPacket(wire);
        if (packet.TotalPackets() == 1) {
            FUZZ_CHECK(completed && completed->Content == packet.Payload());
            FUZZ_CHECK(completed->MessageID == packet.MessageID());
            continue;
        }
        const Key key{packet.MessageID(), packet.TotalPackets()};
        auto& record = sent[key];
        record.emplace(packet.PacketNumber(), packet.Payload());
        bool full = record.size() == packet.TotalPackets();
        QByteArray joined;
        for (const auto& [number, payload] : record) {
            full = full && !payload.isEmpty();
            joined += payload;
        }
        if (completed) {
            FUZZ_CHECK(!completed->Content.isEmpty());
            FUZZ_CHECK(completed->MessageID == packet.MessageID());
            FUZZ_CHECK(mayHaveDropped || (full && completed->Content == joined));
            sent.erase(key);
        } else {
            FUZZ_CHECK(mayHaveDropped || !full);
        }
    }
    return 0;
}
