#include "common/net/eudpcommsex.h"
#include "common/net/udpcommsexpacket.h"
#include "referencepacket.h"
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

const QByteArray kId = "1A2B3C4D5E6F7081";

QByteArray bytes(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += char('a' + i % 26);
    return b;
}

TUDPCommsExPacket makePacket(const QByteArray& payload, TUDPCommsExEncryption enc, unsigned count = 1,
                             unsigned number = 0, const QByteArray& id = kId)
{
    TUDPCommsExPacket p;
    p.SetMessageID(id);
    p.SetTotalPackets(count);
    p.SetPacketNumber(number);
    p.SetEncryption(enc);
    p.SetPayload(payload);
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

QString unwrapError(const QByteArray& wire)
{
    return errorOf([&] {
        TUDPCommsExPacket p;
        p.UnwrapPacket(wire);
    });
}

} // namespace

TEST(UDPCommsExPacket, KnownAnswerPackets)
{
    for (int len : {8, 13, 16}) {
        for (bool enciphered : {false, true}) {
            SCOPED_TRACE(testing::Message() << len << (enciphered ? " enciphered" : " clear"));
            const QByteArray payload = bytes(len);
            const QByteArray expected = reference::packet(kId, 3, 2, enciphered, payload);
            const auto p = makePacket(payload, enciphered ? uceeImplicitKey : uceeNoEncryption, 3, 2);
            const QByteArray wire = p.WrapPacket();
            EXPECT_EQ(wire.toHex(), expected.toHex());
            // start, version, CRC, six separators, encryption, payload start and end: 19 bytes
            EXPECT_EQ(wire.size(), 19 + kId.size() + 1 + 1 + QByteArray::number(len).size() + len);

            TUDPCommsExPacket back;
            back.UnwrapPacket(expected);
            EXPECT_EQ(back.ProtocolVersion(), 0u);
            EXPECT_EQ(back.MessageID(), kId);
            EXPECT_EQ(back.TotalPackets(), 3u);
            EXPECT_EQ(back.PacketNumber(), 2u);
            EXPECT_EQ(back.Encryption(), enciphered ? uceeImplicitKey : uceeNoEncryption);
            EXPECT_EQ(back.Payload(), payload);
        }
    }
}

TEST(UDPCommsExPacket, EmptyPayloadIsReadButNeverWritten)
{
    for (bool enciphered : {false, true}) {
        TUDPCommsExPacket back;
        back.UnwrapPacket(reference::packet(kId, 1, 0, enciphered, {}));
        EXPECT_TRUE(back.Payload().isEmpty());
        EXPECT_EQ(back.MessageID(), kId);
        EXPECT_EQ(errorOf([&] { makePacket({}, enciphered ? uceeImplicitKey : uceeNoEncryption).WrapPacket(); }),
                  "[TUDPCommsExPacket] Impossibile compilare un pacchetto incompleto o non valido!");
    }
}

TEST(UDPCommsExPacket, WrapRefusals)
{
    struct Case
    {
        const char* name;
        std::function<void(TUDPCommsExPacket&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"number not below count", [](auto& p) { p.SetPacketNumber(1); },
         "[TUDPCommsExPacket] Impossibile compilare un pacchetto incompleto o non valido!"},
        {"no identifier", [](auto& p) { p = TUDPCommsExPacket(); p.SetTotalPackets(1); p.SetPayload("x"); },
         "[TUDPCommsExPacket] Impossibile compilare un pacchetto incompleto o non valido!"},
        {"encryption", [](auto& p) { p.SetEncryption(TUDPCommsExEncryption(5)); },
         "[TUDPCommsExPacket] Protocollo di criptazione #5 sconosciuto!"},
        {"version", [](auto& p) { p.SetProtocolVersion(2); },
         "[TUDPCommsExPacket] Protocollo di comunicazione #2 sconosciuto!"},
        {"identifier too long", [](auto& p) { p.SetMessageID(QByteArray(26, 'A')); },
         "[TUDPCommsExPacket] Impossibile compilare un pacchetto incompatibile con il protocollo di "
         "comunicazione selezionato!"},
        {"over 8192 bytes", [](auto& p) { p.SetPayload(bytes(8200)); },
         "[TUDPCommsExPacket] Impossibile compilare un pacchetto al di fuori dei limiti consentiti!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = makePacket("payload", uceeNoEncryption);
        c.change(p);
        EXPECT_EQ(errorOf([&] { p.WrapPacket(); }), QString::fromUtf8(c.error));
    }
}

TEST(UDPCommsExPacket, SizeLimitFollowsIdentifierLength)
{
    // A full payload fits with any identifier unless the header's numbers grow very long.
    EXPECT_EQ(makePacket(bytes(8132), uceeImplicitKey, 2, 1).WrapPacket().size(), 8173);
    EXPECT_EQ(makePacket(bytes(8132), uceeNoEncryption, 2, 1, QByteArray(25, 'K')).WrapPacket().size(), 8182);
    EXPECT_EQ(errorOf([] {
                  makePacket(bytes(8132), uceeNoEncryption, 100000000, 99999999, QByteArray(25, 'K')).WrapPacket();
              }),
              "[TUDPCommsExPacket] Impossibile compilare un pacchetto al di fuori dei limiti consentiti!");
}

TEST(UDPCommsExPacket, MessageIdValidation)
{
    TUDPCommsExPacket p;
    EXPECT_EQ(errorOf([&] { p.SetMessageID(QByteArray("AB\tC")); }),
              "[TUDPCommsExPacket] ID messaggio \"AB[$09]C\" non valido!");
    EXPECT_EQ(errorOf([&] { p.SetMessageID(QByteArray()); }), "[TUDPCommsExPacket] ID messaggio \"\" non valido!");
    EXPECT_TRUE(p.MessageID().isEmpty());
}

TEST(UDPCommsExPacket, UnwrapRefusals)
{
    const QByteArray good = reference::packet(kId, 2, 1, false, "hello world");
    const QString structure = "[TUDPCommsExPacket] Struttura del pacchetto non valida!";
    const QString header = "[TUDPCommsExPacket] Pacchetto non valido: header incongruente o errato!";
    const QString crc = "[TUDPCommsExPacket] Pacchetto non valido: CRC non valido!";
    const auto flip = [](QByteArray p, qsizetype at) {
        p[at] = char(p[at] ^ 0x01);
        return p;
    };
    const auto replaceField = [](const QByteArray& p, const QByteArray& from, const QByteArray& to) {
        QByteArray q = p;
        q.replace(from, to);
        return reference::withFreshCrc(q);
    };
    struct Case
    {
        const char* name;
        QByteArray wire;
        QString error;
    };
    const Case cases[] = {
        {"empty", QByteArray(), structure},
        {"no start byte", good.mid(1), structure},
        {"no end byte", good.chopped(1), structure},
        {"no payload start", QByteArray("\x01" "0\x1E" "00000000\x03"), structure},
        {"no header field", QByteArray("\x01\x02xyz\x03"), structure},
        {"version not a number", QByteArray(good).replace(1, 1, "x"), structure},
        {"unknown version", reference::withFreshCrc(QByteArray(good).replace(1, 1, "7")),
         "[TUDPCommsExPacket] Pacchetto non valido: protocollo di comunicazione #7 sconosciuto!"},
        {"flipped payload byte", flip(good, good.size() - 3), crc},
        {"flipped identifier byte", flip(good, 13), crc},
        {"length too large", replaceField(good, "\x1E" "11\x02", "\x1E" "12\x02"), header},
        {"length too small", replaceField(good, "\x1E" "11\x02", "\x1E" "10\x02"), header},
        {"length not a number", replaceField(good, "\x1E" "11\x02", "\x1E" "1a\x02"), header},
        {"number not below count", replaceField(good, "\x1E" "2\x1E" "1\x1E", "\x1E" "2\x1E" "2\x1E"), header},
        {"count not a number", replaceField(good, "\x1E" "2\x1E" "1\x1E", "\x1E" "-2\x1E" "1\x1E"), header},
        {"eight fields", replaceField(good, "\x1E" "0\x1E" "11", "\x1E" "0\x1E" "0\x1E" "11"), header},
        {"short CRC field", QByteArray(good).remove(3, 1), header},
        {"identifier of 26 characters", reference::packet(QByteArray(26, 'A'), 1, 0, false, "x"), header},
        {"identifier with a control character", reference::packet("AB\x1F" "C", 1, 0, false, "x"), header},
        {"unknown encryption", replaceField(good, "\x1E" "0\x1E" "11", "\x1E" "3\x1E" "11"),
         "[TUDPCommsExPacket] Pacchetto non valido: protocollo di criptazione #3 sconosciuto!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unwrapError(c.wire), c.error);
    }
}

TEST(UDPCommsExPacket, CrcComparisonIgnoresCase)
{
    QByteArray wire = reference::packet(kId, 1, 0, false, "lower case crc");
    const QByteArray crc = wire.mid(3, 8);
    ASSERT_NE(crc.toLower(), crc) << "pick a payload whose CRC holds letters";
    wire.replace(3, 8, crc.toLower());
    TUDPCommsExPacket p;
    p.UnwrapPacket(wire);
    EXPECT_EQ(p.Payload(), "lower case crc");
}

TEST(UDPCommsExPacket, FailedUnwrapResetsEveryField)
{
    TUDPCommsExPacket p;
    p.UnwrapPacket(reference::packet(kId, 4, 3, true, "first"));
    QByteArray bad = reference::packet(kId, 4, 3, true, "second");
    bad[bad.size() - 2] = 'X';
    EXPECT_THROW(p.UnwrapPacket(bad), EUDPCommsEx);
    EXPECT_TRUE(p.MessageID().isEmpty());
    EXPECT_TRUE(p.Payload().isEmpty());
    EXPECT_EQ(p.TotalPackets(), 0u);
    EXPECT_EQ(p.PacketNumber(), 0u);
    EXPECT_EQ(p.Encryption(), uceeNoEncryption);
}
