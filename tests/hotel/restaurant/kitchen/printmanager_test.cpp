// The ESC/POS spooler against fake printers on 127.0.0.1: the order of jobs, retries of a
// failing printer at the next pass, and the interval thread that drives the passes.
#include "common/timer/ttimerthread.h"
#include "fakeescposprinter.h"
#include "hotel/restaurant/kitchen/escposprintmanager.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class PrintManagerTest : public ::testing::Test
{
protected:
    // A manager whose thread never ticks on its own during the test: passes are run by hand.
    std::unique_ptr<TESCPOSPrintManager> manager(bool ignoreResponse = false)
    {
        auto m = std::make_unique<TESCPOSPrintManager>(3600 * 1000, ignoreResponse);
        m->StopPrintThread();
        m->ConnectTimeoutMs = 1000;
        m->CommandTimeoutMs = 300;
        m->SetOnError([this](TESCPOSPrintManager*, const ESCPOSException& e) {
            errors.push_back({e.ErrorType, e.PrinterDescription, e.message()});
        });
        return m;
    }

    void job(TESCPOSPrintManager& m, int key, const FakeEscPosPrinter& printer, const QString& description,
             const QString& text, bool ready = true)
    {
        m.CreateQueue(key, QStringLiteral("127.0.0.1"), printer.port(), description);
        m.AddPrintLine(key, text, epfsNormal, epsjLeft, false);
        if (ready)
            m.SetQueueReady(key);
    }

    struct Error
    {
        TESCPOSErrorType type;
        QString printer, message;
    };
    std::vector<Error> errors;
};

// The printed texts of a document, in order.
QList<QByteArray> texts(const QByteArray& document)
{
    QList<QByteArray> out;
    const QByteArray mode("\x1B\x21", 2);
    for (qsizetype p = document.indexOf(mode); p >= 0; p = document.indexOf(mode, p + 1)) {
        const qsizetype end = document.indexOf('\n', p + 3);
        out.append(document.mid(p + 3, end - p - 3));
    }
    return out;
}

TEST_F(PrintManagerTest, JobsPrintInTheOrderTheirNumbersWereDrawn)
{
    FakeEscPosPrinter printer;
    auto m = manager();
    job(*m, 8, printer, QStringLiteral("Cucina"), QStringLiteral("otto"));
    job(*m, 7, printer, QStringLiteral("Cucina"), QStringLiteral("sette"));
    job(*m, 6, printer, QStringLiteral("Cucina"), QStringLiteral("non pronto"), false);
    m->PrintThreadTick();
    const auto docs = printer.documents();
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(texts(docs[0]), QList<QByteArray>{"sette"});
    EXPECT_EQ(texts(docs[1]), QList<QByteArray>{"otto"});
    EXPECT_EQ(m->QueueKeys(), std::vector<int>{6});
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrintManagerTest, UnreachablePrinterIsRetriedAtTheNextPassAndLosesNothing)
{
    FakeEscPosPrinter kitchen, bar;
    const int kitchenPort = kitchen.port();
    kitchen.Stop();
    auto m = manager();
    job(*m, 1, kitchen, QStringLiteral("Cucina"), QStringLiteral("pasta"));
    job(*m, 2, bar, QStringLiteral("Bar"), QStringLiteral("caffe"));

    m->PrintThreadTick();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, eptConnectionError);
    EXPECT_EQ(errors[0].printer, QStringLiteral("Cucina"));
    EXPECT_EQ(bar.documents().size(), 1);
    EXPECT_EQ(m->QueueKeys(), std::vector<int>{1});

    m->PrintThreadTick();
    EXPECT_EQ(errors.size(), 2u) << "each failed attempt is reported";

    kitchen.Start(kitchenPort);
    m->PrintThreadTick();
    ASSERT_EQ(kitchen.documents().size(), 1);
    EXPECT_EQ(texts(kitchen.documents()[0]), QList<QByteArray>{"pasta"});
    EXPECT_EQ(m->QueueCount(), 0);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrintManagerTest, PaperOutAfterPrintingKeepsTheWholeJob)
{
    FakeEscPosPrinter printer;
    printer.setStatus(0x32);
    auto m = manager();
    job(*m, 1, printer, QStringLiteral("Cucina"), QStringLiteral("pasta"));
    m->PrintThreadTick();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, eptPaperError);
    EXPECT_EQ(errors[0].message, QStringLiteral("Paper error"));
    EXPECT_EQ(m->QueueCount(), 1);
    printer.setStatus(0x12);
    m->PrintThreadTick();
    EXPECT_EQ(m->QueueCount(), 0);
    EXPECT_EQ(texts(printer.documents().last()), QList<QByteArray>{"pasta"});
}

TEST_F(PrintManagerTest, IgnoreResponsePrintsOnASilentPrinterWithoutAsking)
{
    FakeEscPosPrinter printer;
    printer.setSilent(true);
    auto m = manager(true);
    job(*m, 1, printer, QStringLiteral("Cucina"), QStringLiteral("pasta"));
    m->PrintThreadTick();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(m->QueueCount(), 0);
    EXPECT_EQ(printer.statusRequests(), 0);
}

TEST_F(PrintManagerTest, QueueKeysAreUniqueAndDeletedByPrinter)
{
    FakeEscPosPrinter printer;
    auto m = manager();
    for (int key : {1, 2, 3})
        job(*m, key, printer, QStringLiteral("Cucina"), QStringLiteral("x"), false);
    job(*m, 4, printer, QStringLiteral("Bar"), QStringLiteral("y"), false);
    try {
        m->CreateQueue(2, QStringLiteral("10.1.1.1"), 9100, QStringLiteral("Pizzeria"));
        FAIL() << "duplicate key accepted";
    } catch (const ESCPOSException& e) {
        EXPECT_EQ(e.ErrorType, eptGeneric);
        EXPECT_EQ(e.PrinterIP, QStringLiteral("10.1.1.1"));
        EXPECT_EQ(e.PrinterPort, 9100);
        EXPECT_EQ(e.PrinterDescription, QStringLiteral("Pizzeria"));
        EXPECT_EQ(e.message(), QStringLiteral("Print queue 2 already exists"));
    }
    EXPECT_EQ(m->Queue(2).PrinterDescription, QStringLiteral("Cucina"));
    EXPECT_THROW(m->AddPaperCut(99), ESCPOSException);
    EXPECT_FALSE(m->SetQueueReady(99));
    m->DeleteQueuesOfPrinter(QStringLiteral("Cucina"));
    EXPECT_EQ(m->QueueKeys(), std::vector<int>{4});
}

TEST_F(PrintManagerTest, TheIntervalThreadPrintsWithoutTheCaller)
{
    FakeEscPosPrinter printer;
    TESCPOSPrintManager m(50, false);
    job(m, 1, printer, QStringLiteral("Cucina"), QStringLiteral("pasta"));
    QElapsedTimer t;
    t.start();
    while (m.QueueCount() > 0 && t.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(m.QueueCount(), 0);
    EXPECT_EQ(printer.documents().size(), 1);
}

TEST(TimerThreadTest, StartOnEnableTicksAtOnceOnlyTheFirstTime)
{
    std::atomic<int> ticks{0};
    TTimerThread timer(3600 * 1000);
    timer.SetPauseMs(10);
    timer.SetStartOnEnable(true);
    timer.SetOnTimer([&ticks](TTimerThread*) { ++ticks; });
    timer.SetEnabled(true);
    QElapsedTimer t;
    t.start();
    while (ticks == 0 && t.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ticks, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ticks, 1) << "later ticks wait the interval";
    // Destroying the thread in the middle of an hour-long wait returns at once (the test
    // would hang otherwise).
}

TEST(TimerThreadTest, DisabledThreadDoesNotTickAndUnassignedHandlerIsSilent)
{
    std::atomic<int> ticks{0};
    {
        TTimerThread silent(1);
        silent.SetPauseMs(1);
        silent.SetEnabled(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    TTimerThread timer(1);
    timer.SetPauseMs(1);
    timer.SetOnTimer([&ticks](TTimerThread*) { ++ticks; });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    QElapsedTimer t;
    t.start();
    while (ticks < 3 && t.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(ticks, 3);
    timer.SetEnabled(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int after = ticks;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ticks, after);
}

} // namespace
