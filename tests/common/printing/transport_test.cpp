// Raw jobs over the real transports: a fake network printer on 127.0.0.1, a private CUPS
// scheduler with a raw queue on a file device, and printers that cannot be reached.
#include "privatecups.h"
#include "common/printing/cassettostampante.h"
#include "common/printing/rawprinter.h"
#include "support/isolatedenvironment.h"
#include "support/printers.h"
#include "support/varizctlrun.h"
#include <QDirIterator>

using namespace variz;
using namespace variz::test;

namespace {

class CupsTransport : public PrintingFixture
{
protected:
    static void SetUpTestSuite()
    {
        cups = new PrivateCups();
        skipReason = cups->start();
    }
    static void TearDownTestSuite()
    {
        delete cups;
        cups = nullptr;
    }
    void SetUp() override
    {
        PrintingFixture::SetUp();
        if (!skipReason.isEmpty())
            GTEST_SKIP() << skipReason.toStdString();
    }

    static PrivateCups* cups;
    static QString skipReason;
};

PrivateCups* CupsTransport::cups = nullptr;
QString CupsTransport::skipReason;

TEST_F(CupsTransport, TheGoldenDocumentReachesANetworkPrinterAndARawQueueByteForByte)
{
    FakeRawPrinter network;
    ASSERT_GT(network.port, 0);
    TTextPrinter toNetwork(QStringLiteral("tcp:127.0.0.1:%1").arg(network.port));
    ComposeTwoPages(toNetwork);
    toNetwork.EndDoc();
    EXPECT_EQ(network.receive(), GoldenTwoPages());

    TTextPrinter toQueue(QStringLiteral("cups:raw"));
    ComposeTwoPages(toQueue);
    toQueue.EndDoc();
    ASSERT_TRUE(cups->waitForJob(QStringLiteral("Due pagine")));
    EXPECT_EQ(ReadAll(cups->output()), GoldenTwoPages());
}

TEST_F(CupsTransport, NoPrinterNameMeansTheDefaultDestination)
{
    const QByteArray bytes("\x1b@senza nome\r\n\x00\xff", 16);
    WriteRawToPrinter(QString(), QStringLiteral("Predefinita"), bytes);
    ASSERT_TRUE(cups->waitForJob(QStringLiteral("Predefinita")));
    EXPECT_EQ(ReadAll(cups->output()), bytes);
}

TEST_F(CupsTransport, TheDrawerJobIsTitledDrawerAndHoldsExactlyThePulse)
{
    ApriCassettoStampante(QStringLiteral("cups:raw"));
    ASSERT_TRUE(cups->waitForJob(QStringLiteral("Drawer")));
    EXPECT_EQ(ReadAll(cups->output()), QByteArray("\x1b\x70\x00\xc8\xc8", 5));
}

TEST_F(CupsTransport, AQueueThatDoesNotExistIsRaisedAndLogged)
{
    EXPECT_THROW(WriteRawToPrinter(QStringLiteral("cups:nessuna"), QStringLiteral("Persa"), "x"), ERawPrintError);
    EXPECT_TRUE(logText().contains(QStringLiteral("cups:nessuna"))) << logText().toStdString();
}

std::string UnreachableName(const ::testing::TestParamInfo<QString>& info)
{
    static const char* const names[] = {"ClosedPort", "NoPort", "PortOutOfRange", "MissingFolder", "NoPath"};
    return names[info.index];
}

class Unreachable : public PrintingFixture, public ::testing::WithParamInterface<QString>
{
};

TEST_P(Unreachable, PrintersRaiseNamingThePrinterAndLeaveALogLine)
{
    const QString printer = QString(GetParam()).replace(QStringLiteral("PORT"), QString::number(ClosedPort()));
    try {
        WriteRawToPrinter(printer, QStringLiteral("Scontrino"), "abc");
        ADD_FAILURE() << "no error";
    } catch (const ERawPrintError& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("\"Scontrino\""))) << logText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, Unreachable,
                         ::testing::Values(QStringLiteral("tcp:127.0.0.1:PORT"), QStringLiteral("tcp:127.0.0.1"),
                                           QStringLiteral("tcp:127.0.0.1:99999"),
                                           QStringLiteral("file:/nonexistent-folder/x.prn"),
                                           QStringLiteral("file:")),
                         UnreachableName);

TEST_F(PrintingFixture, TheDrawerWithoutAPrinterSendsNothing)
{
    EXPECT_NO_THROW(ApriCassettoStampante(QString()));
    EXPECT_TRUE(logText().isEmpty());
}

TEST(PrintTextCommand, AnUnreachablePrinterExitsOneWithTheErrorOnStderrAndALogLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    IsolatedEnvironment isolated(dir.path());
    const QString text = dir.filePath(QStringLiteral("conto.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Totale 12,50\n");
    }
    const QString printer = QStringLiteral("tcp:127.0.0.1:%1").arg(ClosedPort());
    const CtlRun r = RunVarizctl({QStringLiteral("print-text"), text, QStringLiteral("--printer"), printer},
                                 isolated.env());
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("non raggiungibile"))) << r;
    EXPECT_TRUE(r.out.isEmpty()) << r;
    QString log;
    for (QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        if (f.contains(QStringLiteral("/Stampa/")))
            log += QString::fromLatin1(ReadAll(f));
    }
    EXPECT_TRUE(log.contains(printer) && log.contains(QStringLiteral("conto.txt"))) << log.toStdString();

    const CtlRun usage = RunVarizctl({QStringLiteral("print-text")}, isolated.env());
    EXPECT_EQ(usage.code, 2) << usage;
}

} // namespace
