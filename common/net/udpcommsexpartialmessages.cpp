#include "common/net/udpcommsexpartialmessages.h"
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

    auto it = std::find_if(m_messages.begin(), m_messages.end(), [&](const auto& m) {
        return m->MessageID() == packet->MessageID() && m->TotalPackets() == packet->TotalPackets();
    });
    if (it == m_messages.end()) {
        m_messages.push_back(std::make_unique<TUDPCommsExMessage>(std::move(packet)));
        makeRoom(m_messages.back().get());
        return std::nullopt;
    }
    (*it)->AddPacket(std::move(packet));
    if ((*it)->IsMessageComplete()) {
        Completed done{(*it)->MessageID(), (*it)->MessageContent()};
        m_messages.erase(it);
        return done;
    }
    makeRoom(it->get());
    return std::nullopt;
}

qsizetype TUDPCommsExPartialMessages::BufferedBytes() const
{
    qsizetype total = 0;
    for (const auto& m : m_messages)
        total += m->BufferedBytes();
    return total;
}

void TUDPCommsExPartialMessages::makeRoom(const TUDPCommsExMessage* keep)
{
    qsizetype total = BufferedBytes();
    for (auto it = m_messages.begin();
         it != m_messages.end() && (Count() > MaxMessages || total > MaxBufferedBytes);) {
        if (it->get() == keep) {
            ++it;
            continue;
        }
        total -= (*it)->BufferedBytes();
        it = m_messages.erase(it);
    }
}

} // namespace variz
