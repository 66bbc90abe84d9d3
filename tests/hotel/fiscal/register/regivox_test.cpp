#include "common/core/errors.h"
#include "fakeregisterhost.h"
#include "hotel/fiscal/register/rccore3iregivox.h"
#include "hotel/fiscal/register/rccorecustomregivox.h"
#include "hotel/fiscal/register/rccoredtrregivox.h"
#include "hotel/fiscal/register/rccoreiswingregivox.h"
#include "hotel/fiscal/register/rccoremicrelecregivox.h"
#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include "registertesthelpers.h"

using namespace variz;
using namespace variz::test;
using Clock = std::chrono::steady_clock;

namespace {

int elapsedMs(Clock::time_point start)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A quick command time-out keeps the silent cases short.
TRCCoreCustomRegivox customLink(const FakeRegisterHost& host, int commandTimeout = 2000)
{
    return TRCCoreCustomRegivox(QStringLiteral("127.0.0.1"), host.port, -1, commandTimeout);
}

} // namespace

TEST(RegivoxLink, QueuedLinesGoOutJoinedByUnitSeparatorAndEndedByEtx)
{
    FakeRegisterHost host({says("[0]")});
    TRCCoreCustomRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
    link.QueueCommand(QStringLiteral("VEND 1"));
    link.QueueCommand(QString());
    link.QueueCommand(QStringLiteral("TOTALE 10€"));
    link.QueueCommand(QStringLiteral("FINE"));

    EXPECT_TRUE(link.SendCommandQueue());
    ASSERT_EQ(host.messages().size(), 1);
    EXPECT_EQ(host.messages()[0], QByteArray("VEND 1\x1FTOTALE 10\x80\x1F" "FINE\x03"));
    EXPECT_EQ(link.FLastErrorCode, 0);
    EXPECT_EQ(link.FLastReply, QByteArray("[0]"));
    EXPECT_EQ(link.CommandCount(), 4) << "the queue is left as it was";
}

TEST(RegivoxLink, EmptyQueueSendsNothing)
{
    FakeRegisterHost host({says("[0]")});
    auto link = customLink(host);
    EXPECT_FALSE(link.SendCommandQueue());
    EXPECT_EQ(host.connections(), 0);
    EXPECT_FALSE(link.LastErrorMessage().isEmpty());
}

struct ReplyCase
{
    const char* name;
    FakeRegisterHost::Reply reply;
    bool ok;
    int code;
    QString message; // expected LastErrorMessage (prefix) when not ok
};

class RegivoxReplies : public testing::TestWithParam<ReplyCase>
{
};

TEST_P(RegivoxReplies, AreJudgedByTheirCode)
{
    const ReplyCase& c = GetParam();
    FakeRegisterHost host({c.reply});
    auto link = customLink(host);
    link.QueueCommand(QStringLiteral("X"));
    EXPECT_EQ(link.SendCommandQueue(), c.ok);
    EXPECT_EQ(link.FLastErrorCode, c.code);
    if (!c.ok) {
        EXPECT_TRUE(link.LastErrorMessage().startsWith(c.message)) << link.LastErrorMessage().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegivoxReplies,
    testing::Values(
        ReplyCase{"Success", says("[0]"), true, 0, {}},
        ReplyCase{"SuccessWithText", says("[0]stampato"), true, 0, {}},
        ReplyCase{"CoverOpen", says("[16]x"), false, 16,
                  QStringLiteral("Il coperchio della stampante è aperto oppure la carta è esaurita. (Errore 16)")},
        ReplyCase{"UnknownCode", says("[99]"), false, 99, QStringLiteral("Errore sconosciuto. (Errore 99)")},
        ReplyCase{"SignAndBlanks", says("[ -1]"), false, -1, QStringLiteral("Errore sconosciuto. (Errore -1)")},
        // Garbage from a fiscal device is never a success.
        ReplyCase{"NoBracket", says("0"), false, 0, QStringLiteral("Risposta non valida dal registratore di cassa: 0")},
        ReplyCase{"NoClosingBracket", says("[0"), false, 0, QStringLiteral("Risposta non valida")},
        ReplyCase{"NotANumber", says("[ok]"), false, 0, QStringLiteral("Risposta non valida")},
        ReplyCase{"EmptyCode", says("[]"), false, 0, QStringLiteral("Risposta non valida")},
        ReplyCase{"SplitAcrossSegments", FakeRegisterHost::Reply{{"[1", 0}, {"6]x", 60}}, false, 16,
                  QStringLiteral("Il coperchio della stampante")}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(RegivoxLink, ReplySplitAcrossSegmentsIsReadWhole)
{
    FakeRegisterHost host({FakeRegisterHost::Reply{{"[0", 0}, {"]risposta ", 80}, {"completa", 80}}});
    auto link = customLink(host);
    link.QueueCommand(QStringLiteral("X"));
    EXPECT_TRUE(link.SendCommandQueue());
    EXPECT_EQ(link.FLastReply, QByteArray("[0]risposta completa"));
}

TEST(RegivoxLink, SilenceFailsWithinTheBound)
{
    FakeRegisterHost host({FakeRegisterHost::Reply{}});
    auto link = customLink(host, 400);
    link.QueueCommand(QStringLiteral("X"));
    const auto start = Clock::now();
    EXPECT_FALSE(link.SendCommandQueue());
    EXPECT_GE(elapsedMs(start), 350);
    EXPECT_LT(elapsedMs(start), 2000);
    EXPECT_TRUE(link.LastErrorMessage().startsWith(QStringLiteral("Nessuna risposta dal registratore di cassa")));
}

TEST(RegivoxLink, NoLimitStillHasABound)
{
    EXPECT_EQ(TRCCore::EffectiveTimeout(-2, 1000), TRCCore::LongestWaitMs);
    EXPECT_EQ(TRCCore::EffectiveTimeout(-1, 1000), 1000);
    EXPECT_EQ(TRCCore::EffectiveTimeout(500, 1000), 500);
}

TEST(RegivoxLink, WaitIsCancellableFromAnotherThread)
{
    FakeRegisterHost host({FakeRegisterHost::Reply{}});
    TRCCoreCustomRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, -2);
    link.QueueCommand(QStringLiteral("X"));
    auto canceller = std::async(std::launch::async, [&link] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        link.Cancel();
    });
    const auto start = Clock::now();
    EXPECT_THROW(link.SendCommandQueue(), EAbort);
    EXPECT_LT(elapsedMs(start), 2000);
    canceller.get();
}

TEST(RegivoxLink, OneRegisterServesOneOperationAtATime)
{
    FakeRegisterHost host({FakeRegisterHost::Reply{}, says("[0]")});
    TRCCoreCustomRegivox first(QStringLiteral("127.0.0.1"), host.port, -1, 800);
    first.QueueCommand(QStringLiteral("A"));
    auto busy = std::async(std::launch::async, [&first] { return first.SendCommandQueue(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));

    TRCCoreCustomRegivox second(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
    second.QueueCommand(QStringLiteral("B"));
    second.FBusyTimeout = 100;
    try {
        second.SendCommandQueue();
        ADD_FAILURE() << "the second operation ran while the register was busy";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("[TRCCoreCustomRegivox]\r\n\r\nIl registratore di cassa è "
                                              "impegnato in un'altra operazione; riprovare."));
    }
    EXPECT_FALSE(busy.get());
    EXPECT_FALSE(first.Connected()) << "a link without an answer drops its connection";

    second.FBusyTimeout = 2000;
    EXPECT_TRUE(second.SendCommandQueue()) << "the register is free again";
}

TEST(RegivoxLink, HostRequests)
{
    FakeRegisterHost host({says("[0]"), says("[0]"), says("[0]"), says("[0]")});
    auto link = customLink(host);
    link.QueueCommand(QStringLiteral("riga"));
    EXPECT_TRUE(link.SendQueueToECR(QStringLiteral("10.0.0.5"), 9100));
    EXPECT_EQ(link.CommandCount(), 0);
    EXPECT_TRUE(link.SendQueueToECR(QString(), 0));
    EXPECT_TRUE(link.SendClearQueueRequest());
    EXPECT_TRUE(link.SendKillRequest());
    const auto messages = host.messages();
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages[0], QByteArray("__SENDTOECR\x1F" "10.0.0.5\x1F" "9100\x03"));
    EXPECT_EQ(messages[1], QByteArray("__SENDTOECR\x1F\x1F" "0\x03"));
    EXPECT_EQ(messages[2], QByteArray("__CLEARQUEUE\x03"));
    EXPECT_EQ(messages[3], QByteArray("__KILL\x03"));
    EXPECT_EQ(host.connections(), 1) << "one connection serves the whole exchange";
}

TEST(RegivoxLink, SendReportsOutcomeAndEvents)
{
    FakeRegisterHost host({says("[0]"), says("[47]")});
    auto link = customLink(host);
    QList<QByteArray> sent, received;
    link.FOnDataSent = [&](TRCCore&, const QByteArray& d) { sent << d; };
    link.FOnDataReceived = [&](TRCCore&, const QByteArray& d) { received << d; };

    TRCSendResult ok = link.Send({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_TRUE(ok.ok);
    EXPECT_TRUE(ok.message.isEmpty());
    TRCSendResult refused = link.Send({QStringLiteral("C")});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.errorCode, 47);
    EXPECT_EQ(refused.message, QStringLiteral("Il registratore di cassa potrebbe essere al momento in uso; "
                                              "riprovare. (Errore 47)"));
    EXPECT_EQ(sent, (QList<QByteArray>{"A\x1F" "B\x03", "C\x03"}));
    EXPECT_EQ(received, (QList<QByteArray>{"[0]", "[47]"}));
    EXPECT_EQ(link.CommandCount(), 0);
}

TEST(RegivoxLink, ConnectionFailures)
{
    TRCCoreRegivox noHost(QString(), 21928, -1, -2);
    try {
        noHost.Connect();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("[TRCCoreRegivox]\r\n\r\nDestinazione remota non settata!"));
    }

    int closedPort;
    {
        FakeRegisterHost gone({});
        closedPort = gone.port;
    }
    TRCCoreRegivox refused(QStringLiteral("127.0.0.1"), closedPort, 1000, -2);
    refused.QueueCommand(QStringLiteral("X"));
    try {
        refused.SendCommandQueue();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("[TRCCoreRegivox]\r\n\r\nImpossibile connettersi alla destinazione remota 127.0.0.1:%1 : ")
                .arg(closedPort)))
            << e.message().toStdString();
    }
}

TEST(RegivoxLink, DestinationCannotChangeWhileConnected)
{
    FakeRegisterHost host({});
    auto link = customLink(host);
    link.Connect();
    EXPECT_TRUE(link.Connected());
    EXPECT_THROW(link.SetPort(1), Exception);
    link.Disconnect();
    EXPECT_FALSE(link.Connected());
    link.Disconnect(); // twice is no error
    EXPECT_NO_THROW(link.SetPort(1));
}

struct MessageCase
{
    int code;
    QString custom, threeI, iswing, micrelec;
};

TEST(RegivoxErrorTexts, DependOnTheProtocol)
{
    const MessageCase cases[] = {
        {0, QString(), QStringLiteral("Ok (Errore 0)"), QStringLiteral("Nessun errore (Errore 0)"),
         QStringLiteral("Ok (Errore 0)")},
        {44, QStringLiteral("Errore sconosciuto. (Errore 44)"), QStringLiteral("Sconosciuto (Errore 44)"),
         QStringLiteral("Sconosciuto (Errore 44)"), QStringLiteral("Fine carta (Errore 44)")},
        {65536, QStringLiteral("Comando sconosciuto. (Errore 65536)"), QStringLiteral("Ok (Errore 65536)"),
         QStringLiteral("Nessun errore (Errore 65536)"), QStringLiteral("Ok (Errore 65536)")},
        {250, QStringLiteral("Errore sconosciuto. (Errore 250)"), QStringLiteral("Errore di timeout (Errore 250)"),
         QStringLiteral("Sconosciuto (Errore 250)"), QStringLiteral("Sconosciuto (Errore 250)")},
        {-1, QStringLiteral("Errore sconosciuto. (Errore -1)"), QStringLiteral("Errore socket (Errore -1)"),
         QStringLiteral("Sconosciuto (Errore -1)"),
         QStringLiteral("Impossibile stabilire la connessione. Risposta non corretta della parte connessa dopo "
                        "l'intervallo di tempo oppure mancata risposta dall'host collegato (Errore -1)")},
        {257, QStringLiteral("Errore sconosciuto. (Errore 257)"), QStringLiteral("Sconosciuto (Errore 257)"),
         QStringLiteral("Errore (Errore 257)"), QStringLiteral("Comando non valido (Errore 257)")},
        {511, QStringLiteral("Errore sconosciuto. (Errore 511)"), QStringLiteral("Errore socket (Errore 511)"),
         QStringLiteral("Sconosciuto (Errore 511)"), QStringLiteral("Impossibile stabilire la connessione. Risposta "
         "non corretta della parte connessa dopo l'intervallo di tempo oppure mancata risposta dall'host collegato "
         "(Errore 511)")},
    };
    const QString h = QStringLiteral("127.0.0.1");
    TRCCoreCustomRegivox custom(h, 1, -1, -2);
    TRCCore3IRegivox threeI(h, 1, -1, -2);
    TRCCoreDtrRegivox dtr(h, 1, -1, -2);
    TRCCoreISwingRegivox iswing(h, 1, -1, -2);
    TRCCoreMicrelecRegivox micrelec(h, 1, -1, -2);
    for (const MessageCase& c : cases) {
        custom.FLastErrorCode = threeI.FLastErrorCode = dtr.FLastErrorCode = c.code;
        iswing.FLastErrorCode = micrelec.FLastErrorCode = c.code;
        SCOPED_TRACE(c.code);
        EXPECT_EQ(custom.BuildLastErrorMessage(), c.custom);
        EXPECT_EQ(threeI.BuildLastErrorMessage(), c.threeI);
        EXPECT_EQ(dtr.BuildLastErrorMessage(), c.threeI);
        EXPECT_EQ(iswing.BuildLastErrorMessage(), c.iswing);
        EXPECT_EQ(micrelec.BuildLastErrorMessage(), c.micrelec);
    }
}
