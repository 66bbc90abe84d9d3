#include "common/core/errors.h"
#include "hotel/fiscal/register/rccorecustom.h"
#include "hotel/fiscal/register/rccoreepsonfp.h"
#include "ptyregister.h"
#include <gtest/gtest.h>
#include <QList>
#include <atomic>
#include <chrono>
#include <thread>

using namespace variz;

namespace {

QByteArray expectedFrame(const QByteArray& counter, char marker, const QByteArray& body)
{
    QByteArray checked = counter + marker + body;
    int sum = 0;
    for (char c : checked)
        sum += uint8_t(c);
    return "\x02" + checked + QByteArray::number(sum % 100).rightJustified(2, '0') + "\x03";
}

// 9600 baud (6), 8 bits (4), no parity, 1 stop bit, no flow control.
TRCCoreCustom customOn(const QString& port)
{
    return TRCCoreCustom(port, 6, 4, 0, 0, 0);
}

} // namespace

TEST(SerialLink, Pdu)
{
    EXPECT_EQ(TRCCoreCustom::Pdu(1, 5, "AB"), QByteArray("1005AB"));
    EXPECT_EQ(TRCCoreEpsonFP::Pdu(3, 1234, ""), QByteArray("31234"));
    EXPECT_EQ(TRCCoreEpsonFP::Pdu(0, 7, "x"), QByteArray("0007x"));
}

TEST(SerialLink, ConnectFailures)
{
    struct Case
    {
        QString port;
        int baud;
        QString message;
    } cases[] = {
        {QString(), 6, QStringLiteral("[TRCCoreCustom]\r\n\r\nPorta COM non settata!")},
        {QStringLiteral("/nonexistent/tty"), 6,
         QStringLiteral("[TRCCoreCustom]\r\n\r\nImpossibile accedere alla porta /nonexistent/tty: ")},
    };
    for (const Case& c : cases) {
        TRCCoreCustom link(c.port, c.baud, 4, 0, 0, 0);
        try {
            link.Connect();
            ADD_FAILURE() << c.port.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.message().toStdString();
        }
    }
    PtyRegister pty;
    TRCCoreCustom oddSpeed(pty.path, 7, 4, 0, 0, 0); // 14400 baud
    try {
        oddSpeed.Connect();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("velocità 14400 non supportata"))) << e.message().toStdString();
    }
    EXPECT_FALSE(oddSpeed.Connected());
}

TEST(SerialLink, PortIsNotShared)
{
    PtyRegister pty;
    auto first = customOn(pty.path);
    first.Connect();
    auto second = customOn(pty.path);
    EXPECT_THROW(second.Connect(), Exception);
    first.Disconnect();
    EXPECT_NO_THROW(second.Connect());
}

TEST(SerialLink, CommandIsFramedAcknowledgedAndAnswered)
{
    PtyRegister pty;
    auto link = customOn(pty.path);
    QByteArray seen, ackFromLink;
    std::thread reg([&] {
        seen = pty.readFrame();
        pty.write("\x06");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pty.write("noise\x02" "00REPLY\x03");
        ackFromLink = pty.readFrame();
    });
    QList<QByteArray> received;
    link.FOnDataReceived = [&](TRCCore&, const QByteArray& d) { received << d; };
    EXPECT_TRUE(link.SendCommand(TRCCoreCustom::Pdu(1, 5, "AB"), 0, true));
    reg.join();
    EXPECT_EQ(seen, expectedFrame("00", '0', "1005AB"));
    EXPECT_EQ(link.FLastReply, QByteArray("\x02" "00REPLY\x03"));
    EXPECT_EQ(ackFromLink, QByteArray("\x06")) << "the answer frame is acknowledged";
    EXPECT_EQ(link.FCnt, 1);
    EXPECT_TRUE(received.contains(QByteArray("noise"))) << "bytes ahead of a frame are reported";
}

TEST(SerialLink, EpsonFrameUsesItsMarkerAndCounter)
{
    PtyRegister pty;
    TRCCoreEpsonFP link(pty.path, 6, 4, 0, 0, 0);
    link.FCnt = 99;
    link.FLastReply = "old";
    QByteArray seen;
    std::thread reg([&] {
        seen = pty.readFrame();
        pty.write("\x06");
    });
    EXPECT_TRUE(link.SendCommand("1074", 0, false));
    reg.join();
    EXPECT_EQ(seen, expectedFrame("99", 'E', "1074"));
    EXPECT_EQ(link.FCnt, 0) << "the counter wraps at 100";
    EXPECT_TRUE(link.FLastReply.isEmpty()) << "the Epson link forgets the previous answer";
}

TEST(SerialLink, WithoutAcknowledgementTheFrameIsSentAgainThenGivenUp)
{
    PtyRegister pty;
    auto link = customOn(pty.path);
    std::atomic<int> frames{0};
    std::thread reg([&] {
        while (!pty.readFrame(1500).isEmpty())
            ++frames;
    });
    EXPECT_FALSE(link.SendCommand("X", 1, true));
    reg.join();
    EXPECT_EQ(frames.load(), 2);
    EXPECT_EQ(link.FCnt, 0);
}

TEST(SerialLink, MissingAnswerFailsWithinTheBound)
{
    PtyRegister pty;
    auto link = customOn(pty.path);
    link.FReplyTimeout = 300;
    std::thread reg([&] {
        pty.readFrame();
        pty.write("\x06");
    });
    const auto start = std::chrono::steady_clock::now();
    try {
        link.SendCommand("X", 0, true);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nessuna risposta dal registratore di cassa")));
    }
    reg.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
