#include "common/net/udpcommsexpartialmessages.h"
#include <QDeadlineTimer>
#include <algorithm>

namespace variz {

std::optional<TUDPCommsExPartialMessages::Completed> TUDPCommsExPartialMessages::AddDatagram(const QByteArray& raw)
{
    auto packet = std::make_unique<TUDPCommsExPacket>();
    packet->UnwrapPacket(raw);
    return AddPacket(std::move(packet));
}

std::optional<TUDPCommsExPartialMessages::Completed>
TUDPCommsExPartialMessages::AddPacket(std::unique_ptr<TUDPCommsExPacket> packet)
{
    if (packet->TotalPackets() == 1)
        return Completed{packet->MessageID(), packet->Payload()};

    const qint64 nowMs = now();
    dropExpired(nowMs);
    auto it = std::find_if(m_messages.begin(), m_messages.end(), [&](const Entry& e) {
        return e.message->MessageID() == packet->MessageID() && e.message->TotalPackets() == packet->TotalPackets();
    });
    if (it == m_messages.end()) {
        m_messages.push_back(Entry{std::make_unique<TUDPCommsExMessage>(std::move(packet)), nowMs});
        makeRoom(m_messages.back().message.get());
        return std::nullopt;
    }
    it->message->AddPacket(std::move(packet));
    if (it->message->IsMessageComplete()) {
        Completed done{it->message->MessageID(), it->message->MessageContent()};
        m_messages.erase(it);
        return done;
    }
    makeRoom(it->message.get());
    return std::nullopt;
}

qsizetype TUDPCommsExPartialMessages::BufferedBytes() const
{
    qsizetype total = 0;
    for (const auto& e : m_messages)
        total += e.message->BufferedBytes();
    return total;
}

qint64 TUDPCommsExPartialMessages::now() const
{
    return m_clock ? m_clock() : QDeadlineTimer::current().deadline();
}

void TUDPCommsExPartialMessages::dropExpired(qint64 nowMs)
{
    std::erase_if(m_messages, [&](const Entry& e) { return nowMs - e.firstPacketMs > MaxAgeMs; });
}

void TUDPCommsExPartialMessages::makeRoom(const TUDPCommsExMessage* keep)
{
    qsizetype total = BufferedBytes();
    for (auto it = m_messages.begin();
         it != m_messages.end() && (Count() > MaxMessages || total > MaxBufferedBytes);) {
        if (it->message.get() == keep) {
            ++it;
            continue;
        }
        total -= it->message->BufferedBytes();
        it = m_messages.erase(it);
    }
}

} // namespace variz
