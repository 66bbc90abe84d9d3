#include "common/net/eudpcommsex.h"
#include "common/net/udpcommsexpartialmessages.h"
#include "referencepacket.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

std::unique_ptr<TUDPCommsExPacket> packet(const QByteArray& id, uint32_t count, uint32_t number,
                                          const QByteArray& payload)
{
    auto p = std::make_unique<TUDPCommsExPacket>();
    p->SetMessageID(id);
    p->SetTotalPackets(count);
    p->SetPacketNumber(number);
    p->SetPayload(payload);
    return p;
}

QByteArray idOf(int n)
{
    return "M" + QByteArray::number(n);
}

} // namespace

TEST(UDPCommsExPartialMessages, ReassemblesFromDatagramsAndForgetsTheMessage)
{
    TUDPCommsExPartialMessages store;
    EXPECT_FALSE(store.AddDatagram(reference::packet("ID", 2, 1, true, "world")));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.BufferedBytes(), 5);
    const auto done = store.AddDatagram(reference::packet("ID", 2, 0, true, "hello "));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->Content, "hello world");
    EXPECT_EQ(done->MessageID, "ID");
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.BufferedBytes(), 0);
}

TEST(UDPCommsExPartialMessages, RefusedDatagramLeavesTheStoreAsItWas)
{
    TUDPCommsExPartialMessages store;
    store.AddDatagram(reference::packet("ID", 2, 0, false, "one"));
    QByteArray damaged = reference::packet("ID", 2, 1, false, "two");
    damaged[damaged.size() - 2] = 'X';
    EXPECT_THROW(store.AddDatagram(damaged), EUDPCommsEx);
    EXPECT_THROW(store.AddDatagram(reference::packet("ID", 2, 0, false, "uno")), EUDPCommsEx);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.BufferedBytes(), 3);
    EXPECT_EQ(store.AddDatagram(reference::packet("ID", 2, 1, false, "two"))->Content, "onetwo");
}

// A peer decides how many packets a message claims and may never send the rest: beyond the
// limits the oldest partial messages make room, the newest is kept.
TEST(UDPCommsExPartialMessages, TooManyPartialMessagesDropTheOldest)
{
    TUDPCommsExPartialMessages store;
    for (int i = 0; i <= TUDPCommsExPartialMessages::MaxMessages; ++i)
        EXPECT_FALSE(store.AddPacket(packet(idOf(i), 2, 0, "a")));
    EXPECT_EQ(store.Count(), TUDPCommsExPartialMessages::MaxMessages);
    const auto second = store.AddPacket(packet(idOf(1), 2, 1, "b"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Content, "ab");
    EXPECT_FALSE(store.AddPacket(packet(idOf(0), 2, 1, "b"))) << "the oldest was dropped: this starts it again";
    EXPECT_EQ(store.Count(), TUDPCommsExPartialMessages::MaxMessages);
}

TEST(UDPCommsExPartialMessages, BufferedBytesAreBounded)
{
    const QByteArray full(TUDPCommsExPacket::MaxPayloadSize, 'x');
    const uint32_t perMessage = TUDPCommsExMessage::MaxContentSize / full.size();
    TUDPCommsExPartialMessages store;
    // The largest message leaves less than this much room beside it.
    store.AddPacket(packet("OLD", 2, 0, QByteArray(4000, 'o')));
    for (uint32_t i = 0; i < perMessage; ++i)
        EXPECT_FALSE(store.AddPacket(packet("BIG", perMessage + 1, i, full)));
    EXPECT_EQ(store.Count(), 1) << "the older message made room";
    EXPECT_LE(store.BufferedBytes(), TUDPCommsExPartialMessages::MaxBufferedBytes);
    EXPECT_FALSE(store.AddPacket(packet("OLD", 2, 1, "b")));
    EXPECT_EQ(store.Count(), 2);
}

TEST(UDPCommsExPartialMessages, APartialMessageExpiresWhenItsRestComesTooLate)
{
    qint64 now = 1000;
    TUDPCommsExPartialMessages store;
    store.SetClock([&] { return now; });
    store.AddPacket(packet("LATE", 2, 0, "one"));
    store.AddPacket(packet("SOON", 2, 0, "uno"));
    now += TUDPCommsExPartialMessages::MaxAgeMs;
    EXPECT_EQ(store.AddPacket(packet("SOON", 2, 1, "due"))->Content, "unodue") << "still within its time";
    now += 1;
    EXPECT_FALSE(store.AddPacket(packet("LATE", 2, 1, "two"))) << "the first half was dropped: this starts anew";
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.BufferedBytes(), 3);
}
