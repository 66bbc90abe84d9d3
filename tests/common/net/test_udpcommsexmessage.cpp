#include "common/net/eudpcommsex.h"
#include "common/net/udpcommsexmessage.h"
#include "referencepacket.h"
#include <QRegularExpression>
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

QByteArray text(int n)
{
    QByteArray b;
    b.reserve(n);
    for (int i = 0; i < n; ++i)
        b += char(i * 7 % 251 + 1);
    return b;
}

std::unique_ptr<TUDPCommsExPacket> parsed(const QByteArray& wire)
{
    auto p = std::make_unique<TUDPCommsExPacket>();
    p->UnwrapPacket(wire);
    return p;
}

QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nessun errore)");
}

std::vector<QByteArray> wireOf(const QByteArray& data, TUDPCommsExEncryption enc)
{
    TUDPCommsExMessage m;
    m.SetEncryption(enc);
    m.SetMessageContent(data);
    std::vector<QByteArray> out;
    for (uint32_t i = 0; i < m.TotalPackets(); ++i)
        out.push_back(m.MessagePacket(i)->WrapPacket());
    return out;
}

} // namespace

TEST(UDPCommsExMessage, FreshIdentifiers)
{
    const QRegularExpression shape(QStringLiteral("^[0-7][0-9A-F]{7}[0-7][0-9A-F]{7}$"));
    const QByteArray a = TUDPCommsExMessage().MessageID();
    EXPECT_TRUE(shape.match(QString::fromLatin1(a)).hasMatch()) << a.constData();
    EXPECT_NE(a, TUDPCommsExMessage().MessageID());
}

TEST(UDPCommsExMessage, SplitsAtPayloadSize)
{
    struct Case
    {
        int size;
        std::vector<int> payloads;
    };
    const Case cases[] = {{1, {1}}, {8132, {8132}}, {8133, {8132, 1}}, {16264, {8132, 8132}}, {20000, {8132, 8132, 3736}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TUDPCommsExMessage m;
        m.SetMessageContent(text(c.size));
        ASSERT_EQ(m.TotalPackets(), c.payloads.size());
        for (uint32_t i = 0; i < m.TotalPackets(); ++i) {
            EXPECT_EQ(m.MessagePacket(i)->Payload().size(), c.payloads[i]);
            EXPECT_EQ(m.MessagePacket(i)->PacketNumber(), i);
            EXPECT_EQ(m.MessagePacket(i)->TotalPackets(), m.TotalPackets());
        }
        EXPECT_EQ(m.MessageContent(), text(c.size));
    }
}

TEST(UDPCommsExMessage, WirePacketsOfTheSplitMatchTheReference)
{
    TUDPCommsExMessage m;
    m.SetEncryption(uceeImplicitKey);
    m.SetMessageContent(text(8133));
    EXPECT_EQ(m.MessagePacket(0)->WrapPacket(), reference::packet(m.MessageID(), 2, 0, true, text(8132)));
    EXPECT_EQ(m.MessagePacket(1)->WrapPacket(), reference::packet(m.MessageID(), 2, 1, true, text(8133).right(1)));
}

TEST(UDPCommsExMessage, ReassemblesInReverseOrder)
{
    for (auto enc : {uceeNoEncryption, uceeImplicitKey}) {
        const QByteArray data = text(20000);
        const auto wire = wireOf(data, enc);
        ASSERT_EQ(wire.size(), 3u);
        TUDPCommsExMessage m(parsed(wire[2]));
        EXPECT_EQ(m.TotalPackets(), 3u);
        EXPECT_FALSE(m.IsMessageComplete());
        EXPECT_EQ(m.MessagePacket(0), nullptr);
        EXPECT_EQ(errorOf([&] { m.MessageContent(); }), "[TUDPCommsExMessage] Messaggio non definito o incompleto!");
        EXPECT_TRUE(m.AddPacket(parsed(wire[1])));
        EXPECT_TRUE(m.AddPacket(parsed(wire[0])));
        ASSERT_TRUE(m.IsMessageComplete());
        EXPECT_EQ(m.MessageContent(), data);
        EXPECT_EQ(m.Encryption(), enc);
    }
}

TEST(UDPCommsExMessage, AddPacketChecks)
{
    const QByteArray id = "00000001000000FF";
    TUDPCommsExMessage m(parsed(reference::packet(id, 3, 0, false, "one")));
    const QString prefix = "[TUDPCommsExMessage] Impossibile integrare il pacchetto: ";

    EXPECT_FALSE(m.AddPacket(parsed(reference::packet(id, 3, 0, false, "one")))) << "identical duplicate";
    EXPECT_EQ(errorOf([&] { m.AddPacket(parsed(reference::packet(id, 3, 0, false, "uno"))); }),
              prefix + "pacchetto già presente nel messaggio!");
    EXPECT_EQ(errorOf([&] { m.AddPacket(parsed(reference::packet("OTHER", 3, 1, false, "two"))); }),
              prefix + "pacchetto non appartenente al messaggio!");
    EXPECT_EQ(errorOf([&] { m.AddPacket(parsed(reference::packet(id, 4, 1, false, "two"))); }),
              prefix + "pacchetto non appartenente al messaggio!");
    EXPECT_EQ(errorOf([&] { m.AddPacket(parsed(reference::packet(id, 3, 1, false, ""))); }),
              prefix + "pacchetto non valido!");
    EXPECT_EQ(m.MessagePacket(0)->Payload(), "one") << "the first packet stays after a conflict";
    EXPECT_EQ(errorOf([&] { m.MessagePacket(3); }).left(20), "[TUDPCommsExMessage]");
}

TEST(UDPCommsExMessage, HugePacketCountCostsNothingUntilPacketsArrive)
{
    TUDPCommsExMessage m(parsed(reference::packet("BIG", 4000000000u, 5, false, "x")));
    EXPECT_EQ(m.TotalPackets(), 4000000000u);
    EXPECT_FALSE(m.IsMessageComplete());
    EXPECT_TRUE(m.AddPacket(parsed(reference::packet("BIG", 4000000000u, 3999999999u, false, "y"))));
}

TEST(UDPCommsExMessage, ContentIsBoundedWhateverTheCountClaims)
{
    const QByteArray full(TUDPCommsExPacket::MaxPayloadSize, 'x');
    const uint32_t fit = uint32_t(TUDPCommsExMessage::MaxContentSize / full.size());
    TUDPCommsExMessage m(parsed(reference::packet("BIG", 4000000000u, 0, false, full)));
    for (uint32_t i = 1; i < fit; ++i) {
        auto p = std::make_unique<TUDPCommsExPacket>();
        p->SetMessageID("BIG");
        p->SetTotalPackets(4000000000u);
        p->SetPacketNumber(i);
        p->SetPayload(full);
        ASSERT_TRUE(m.AddPacket(std::move(p)));
    }
    EXPECT_EQ(m.BufferedBytes(), qsizetype(fit) * full.size());
    EXPECT_EQ(errorOf([&] { m.AddPacket(parsed(reference::packet("BIG", 4000000000u, fit, false, full))); }),
              "[TUDPCommsExMessage] Impossibile integrare il pacchetto: messaggio oltre i limiti consentiti!");
    EXPECT_EQ(m.BufferedBytes(), qsizetype(fit) * full.size());

    TUDPCommsExMessage tooLong;
    EXPECT_EQ(errorOf([&] { tooLong.SetMessageContent(QByteArray(TUDPCommsExMessage::MaxContentSize + 1, 'x')); }),
              "[TUDPCommsExMessage] Impossibile impostare un messaggio oltre i limiti consentiti!");
}

TEST(UDPCommsExMessage, ContentRefusals)
{
    TUDPCommsExMessage m;
    EXPECT_EQ(errorOf([&] { m.SetMessageContent({}); }), "[TUDPCommsExMessage] Impossibile impostare un messaggio vuoto!");
    m.SetProtocolVersion(1);
    EXPECT_EQ(errorOf([&] { m.SetMessageContent("x"); }),
              "[TUDPCommsExMessage] Protocollo di comunicazione #1 sconosciuto!");
    TUDPCommsExMessage bad;
    bad.SetMessageID("bad\x01id");
    EXPECT_EQ(errorOf([&] { bad.SetMessageContent("x"); }), "[TUDPCommsExPacket] ID messaggio \"bad[$01]id\" non valido!");
}
