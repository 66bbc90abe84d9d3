#include "common/core/errors.h"
#include "hotel/fiscal/register/rccoremicrelec.h"
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace variz;

namespace {

class QtApplication : public testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_hotel_fiscal_register";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv); // lives for the whole run
    }
};
[[maybe_unused]] testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new QtApplication);

class MicrelecExchange : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString input = dir.filePath(QStringLiteral("in.txt"));
    QString output = dir.filePath(QStringLiteral("out.xml"));
    QProcess driver;

    void startDriver(const char* mode)
    {
        driver.start(QStringLiteral(VARIZ_BIN_DIR "/fake_register_driver"),
                     {input, output, QString::fromLatin1(mode)});
        ASSERT_TRUE(driver.waitForStarted());
    }
    void TearDown() override
    {
        if (driver.state() != QProcess::NotRunning) {
            driver.kill();
            driver.waitForFinished();
        }
    }
    QByteArray received() const
    {
        QFile f(output + QStringLiteral(".received"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TRCCoreMicrelec link(int timeoutInput = 3000, int timeoutOutput = 3000)
    {
        return TRCCoreMicrelec(input, output, timeoutInput, timeoutOutput);
    }
    static QString failure(TRCCoreMicrelec& l)
    {
        try {
            l.SendCommandQueue();
        } catch (const Exception& e) {
            return e.message();
        }
        return QString();
    }
};

const QString prefix = QStringLiteral(
    "[TRCCoreMicrelec]\r\n\r\nErrore durante la comunicazione col registratore di cassa: ");

} // namespace

TEST_F(MicrelecExchange, QueueGoesToTheDriverAndAnOkAnswerPasses)
{
    startDriver("ok");
    auto l = link();
    l.QueueCommand(QStringLiteral("VEND;Caffè;1,20€"));
    l.QueueCommand(QStringLiteral("CHIUDI"));
    EXPECT_NO_THROW(l.SendCommandQueue());
    EXPECT_TRUE(l.FReplyReceived);
    EXPECT_EQ(l.CommandCount(), 0);
    EXPECT_EQ(received(), QByteArray("VEND;Caff\xE8;1,20\x80\r\nCHIUDI\r\n"));
    EXPECT_TRUE(driver.waitForFinished());
}

TEST_F(MicrelecExchange, RefusalCarriesTheRegisterLines)
{
    startDriver("ko");
    auto l = link();
    l.QueueCommand(QStringLiteral("X"));
    EXPECT_EQ(failure(l), prefix + QStringLiteral("\r\n[2] Reparto inesistente\r\n[3] Importo errato\r\n"));
    EXPECT_EQ(l.CommandCount(), 0) << "the queue is emptied on failure too";
}

TEST_F(MicrelecExchange, SendReportsARefusalAsAnOutcome)
{
    startDriver("ko");
    auto l = link();
    TRCSendResult r = l.Send({QStringLiteral("X")});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.endsWith(QStringLiteral("[3] Importo errato\r\n")));
}

TEST_F(MicrelecExchange, AnswersThatSayNothingOfTheOutcomeAreRefused)
{
    for (const char* mode : {"plain", "noesito"}) {
        SCOPED_TRACE(mode);
        QFile::remove(output);
        startDriver(mode);
        auto l = link();
        l.QueueCommand(QStringLiteral("X"));
        EXPECT_EQ(failure(l), prefix + QStringLiteral("Ricevuta risposta non conforme dal registratore di cassa!"));
        driver.waitForFinished();
    }
}

TEST_F(MicrelecExchange, NoAnswerWithinTheOutputTimeIsNoError)
{
    startDriver("none");
    auto l = link(3000, 300);
    l.QueueCommand(QStringLiteral("X"));
    EXPECT_NO_THROW(l.SendCommandQueue());
    EXPECT_FALSE(l.FReplyReceived);
}

TEST_F(MicrelecExchange, DriverThatDoesNotTakeTheFileFailsAndTheFileIsRemoved)
{
    auto l = link(300, 300);
    l.QueueCommand(QStringLiteral("X"));
    EXPECT_EQ(failure(l), prefix + QStringLiteral("driver non in funzione o bloccato."));
    EXPECT_FALSE(QFileInfo::exists(input));
}

TEST_F(MicrelecExchange, PendingJobOfAnotherSenderBlocksTheSend)
{
    QFile previous(input);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("OLD\r\n");
    previous.close();
    auto l = link(300, 300);
    l.QueueCommand(QStringLiteral("X"));
    EXPECT_EQ(failure(l), prefix + QStringLiteral("driver non in funzione o bloccato."));
    QFile still(input);
    ASSERT_TRUE(still.open(QIODevice::ReadOnly));
    EXPECT_EQ(still.readAll(), QByteArray("OLD\r\n")) << "the other job is not overwritten";
}

TEST_F(MicrelecExchange, EmptyQueueDoesNothing)
{
    auto l = link(300, 300);
    EXPECT_NO_THROW(l.SendCommandQueue());
    EXPECT_FALSE(QFileInfo::exists(input));
}

TEST(MicrelecLink, IncompleteConfigurationIsRefused)
{
    for (const auto& [in, out] : {std::pair{QString(), QStringLiteral("/tmp/out.xml")},
                                  std::pair{QStringLiteral("/tmp/in.txt"), QStringLiteral("/tmp/")}}) {
        try {
            TRCCoreMicrelec l(in, out, 100, 100);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("[TRCCoreMicrelec]\r\n\r\nConfigurazione del registratore "
                                                  "di cassa incompleta o errata!"));
        }
    }
}
