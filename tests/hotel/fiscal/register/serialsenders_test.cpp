#include "common/core/errors.h"
#include "hotel/fiscal/register/kube.h"
#include "hotel/fiscal/register/rccancelsource.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/sarema.h"
#include "hotel/fiscal/register/swedamicropos.h"
#include "hotel/settings/params/postazione.h"
#include "ptyregister.h"
#include <gtest/gtest.h>
#include <thread>
#include "registertesthelpers.h"

using namespace variz;
using namespace variz::test;
using Clock = std::chrono::steady_clock;

namespace {

// 9600 baud, 8 bits, no parity, one stop bit, no flow control, on the pseudo-terminal.
TRCSendContext serialContext(const PtyRegister& pty)
{
    TRCSendContext c;
    c.link.port = pty.path;
    c.link.baud = 6;
    c.link.databits = 4;
    return c;
}

} // namespace

TEST(KubeSender, FramesCountAndWrapAndTheLastReplyIsReturned)
{
    PtyRegister pty;
    QStringList commands{QStringLiteral("2002")};
    for (int i = 1; i <= 100; ++i)
        commands << QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0'));
    QList<QByteArray> frames;
    std::thread reg([&] {
        for (int i = 0; i < commands.size(); ++i) {
            const QByteArray frame = pty.readFrame();
            if (frame.isEmpty())
                return;
            frames << frame;
            pty.write("\x06\x02" "R" + QByteArray::number(i) + "\x03" "junk");
            pty.readFrame();   // the sender's ACK
        }
    });
    const QString last = InviaComandiKube(commands, serialContext(pty));
    reg.join();
    ASSERT_EQ(frames.size(), 101);
    EXPECT_EQ(frames[0], QByteArray::fromHex("0230303032303032343003"));
    EXPECT_EQ(frames[99].mid(1, 3), QByteArray("990"));
    EXPECT_EQ(frames[100].mid(1, 3), QByteArray("000")) << "after 99 the counter starts again";
    EXPECT_EQ(last, QStringLiteral("R100")) << "the body of the last reply, bytes after ETX dropped";
}

TEST(KubeSender, NakEndsTheWaitAtOnceAndFailsTheList)
{
    PtyRegister pty;
    int frames = 0;
    QByteArray afterNak;
    std::thread reg([&] {
        if (pty.readFrame().isEmpty())
            return;
        ++frames;
        pty.write("\x15");
        afterNak = pty.readFrame(1500);
        if (!pty.readFrame(500).isEmpty())
            ++frames;
    });
    const auto start = Clock::now();
    const QString text = raised([&] { InviaComandiKube({QStringLiteral("2002"), QStringLiteral("3003")}, serialContext(pty)); });
    const auto elapsed = Clock::now() - start;
    reg.join();
    EXPECT_EQ(text, QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa"));
    EXPECT_LT(elapsed, std::chrono::seconds(3)) << "a NAK does not wait for the reply bound";
    EXPECT_EQ(afterNak, QByteArray("\x06")) << "whatever came is acknowledged";
    EXPECT_EQ(frames, 1) << "nothing is sent after the refused command";
}

TEST(SerialSenders, APortThatCannotBeOpenedIsAConnectionError)
{
    TRCSendContext c;
    c.link.port = QStringLiteral("/nonexistent/tty");
    c.link.baud = 6;
    c.link.databits = 4;
    const QString prefix = QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa: [");
    EXPECT_TRUE(raised([&] { InviaComandiKube({QStringLiteral("1")}, c); }).startsWith(prefix + QStringLiteral("TKube]")));
    EXPECT_TRUE(raised([&] { InviaComandiSwedaCR({QStringLiteral("1")}, c); }).startsWith(prefix + QStringLiteral("TSwedaMicropos]")));
    EXPECT_TRUE(raised([&] { InviaComandiSarema({QStringLiteral("1")}, c); }).startsWith(prefix + QStringLiteral("TSarema]")));
}

TEST(SwedaSender, EachCommandEndsAsItsProtocolSaysAndWaitsForEot)
{
    struct Case
    {
        void (*send)(const QStringList&, const TRCSendContext&);
        QByteArray expected;
    } cases[] = {
        {InviaComandiSwedaCRLF, QByteArray("V1\r\nT\r\n")},
        {InviaComandiSwedaCR, QByteArray("V1\rT\r")},
    };
    for (const Case& c : cases) {
        PtyRegister pty;
        QByteArray got;
        std::thread reg([&] {
            for (qsizetype size : {c.expected.indexOf('T'), c.expected.size() - c.expected.indexOf('T')}) {
                got += pty.readBytes(size);
                pty.write("\x04");
            }
        });
        EXPECT_NO_THROW(c.send({QStringLiteral("V1"), QStringLiteral("T")}, serialContext(pty)));
        reg.join();
        EXPECT_EQ(got, c.expected);
    }
}

TEST(SwedaSender, TheWaitForEotIsCancellable)
{
    PtyRegister pty;
    TRCCancelSource cancel;
    TRCSendContext c = serialContext(pty);
    c.cancel = &cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel.Cancel();
    });
    const auto start = Clock::now();
    EXPECT_THROW(InviaComandiSwedaCRLF({QStringLiteral("V1")}, c), EAbort);
    canceller.join();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

TEST(SaremaSender, WritesTheCommandsAsTheyAre)
{
    PtyRegister pty;
    TParamList params;
    params.SetValue(QStringLiteral("7Ext_Rc_Delay"), QStringLiteral("50"));
    TPostazione ws(QStringLiteral("pc"), QStringLiteral("1"), nullptr, params);
    TRCSendContext c = serialContext(pty);
    c.postazione = &ws;
    QByteArray got;
    std::thread reg([&] { got = pty.readBytes(12); });
    InviaComandiSarema({QStringLiteral("1H1R"), QStringLiteral("caffè"), QStringLiteral("\"x\"")}, c);
    reg.join();
    EXPECT_EQ(got, QByteArray("1H1Rcaff\xE8\"x\""));
}
