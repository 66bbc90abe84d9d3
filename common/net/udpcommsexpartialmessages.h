#pragma once
// The messages a server endpoint is putting back together, in order of their first packet.
// The peer decides how many packets a message claims and may never send the rest, so the
// store is bounded: at most MaxMessages partial messages and MaxBufferedBytes of payload;
// room for a new packet is made by dropping the oldest partial messages. A partial message
// whose rest has not come within MaxAgeMs of its first packet is dropped as well.
#include "common/net/udpcommsexmessage.h"
#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace variz {

class TUDPCommsExPartialMessages
{
public:
    static constexpr int MaxMessages = 256;
    static constexpr qsizetype MaxBufferedBytes = TUDPCommsExMessage::MaxContentSize;
    static constexpr qint64 MaxAgeMs = 30000;

    // Tests replace the monotonic clock (milliseconds); an empty function restores it.
    void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    struct Completed
    {
        QByteArray MessageID;
        QByteArray Content;
    };

    // Reads one datagram and files its packet; the message it completes, if any. A packet
    // that cannot be read or placed raises, and the store stays as it was.
    std::optional<Completed> AddDatagram(const QByteArray& raw);
    // A packet of a single-packet message completes it at once (also when it repeats); any
    // other goes to the first partial message with its identifier and packet count, or
    // starts a new one.
    std::optional<Completed> AddPacket(std::unique_ptr<TUDPCommsExPacket> packet);

    int Count() const { return int(m_messages.size()); }
    qsizetype BufferedBytes() const;

private:
    struct Entry
    {
        std::unique_ptr<TUDPCommsExMessage> message;
        qint64 firstPacketMs = 0;
    };
    void makeRoom(const TUDPCommsExMessage* keep);
    void dropExpired(qint64 nowMs);
    qint64 now() const;

    std::vector<Entry> m_messages;
    std::function<qint64()> m_clock;
};

} // namespace variz
