#include "common/services/servicestate.h"

#include "common/sys/syserrors.h"
#include "fakesystemd.h"
#include "support/coreapplication.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace variz;
using variz::test::FakeManager;
using variz::test::FakeUnitState;
using variz::test::ensureCoreApplication;

TEST(ServiceState, UnitStatesMapOntoServiceStates)
{
    struct Case
    {
        QString active;
        QString freezer;
        std::optional<TStatoServizio> state;
    } cases[] = {
        {"active", "running", ssRunning},
        {"active", "", ssRunning},
        {"active", "frozen", ssPaused},
        {"active", "freezing", ssPausePending},
        {"active", "thawing", ssContinuePending},
        {"reloading", "running", ssRunning},
        {"refreshing", "", ssRunning},
        {"activating", "running", ssStartPending},
        {"deactivating", "running", ssStopPending},
        {"inactive", "running", ssStopped},
        {"failed", "", ssStopped},
        {"maintenance", "", ssStopped},
        {"", "", std::nullopt},
        {"Active", "running", std::nullopt},
        {"sleeping", "running", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapUnitState(c.active, c.freezer), c.state) << c.active.toStdString() << "/" << c.freezer.toStdString();
}

TEST(ServiceState, TheStatesKeepTheirNumbers)
{
    const int numbers[] = {ssNotInstalled, ssStartPending, ssRunning, ssPausePending,
                           ssPaused, ssContinuePending, ssStopPending, ssStopped};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(numbers[i], i);
}

TEST(ServiceState, ServiceNamesBecomeUnitNames)
{
    EXPECT_EQ(ServiceUnitName("CertPropSvc"), "CertPropSvc.service");
    EXPECT_EQ(ServiceUnitName("svcZentroCloud"), "svcZentroCloud.service");
    EXPECT_EQ(ServiceUnitName("cups.service"), "cups.service");
    EXPECT_EQ(ServiceUnitName("cups.socket"), "cups.socket");
    EXPECT_EQ(ServiceUnitName("my.app"), "my.app.service");
}

TEST(ServiceState, NoBusIsAnErrorNotACrash)
{
    ensureCoreApplication();
    QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/variz-bus"),
                                                         QStringLiteral("variz-no-bus"));
    ASSERT_FALSE(none.isConnected());
    try {
        StatoServizioWindows("CertPropSvc", none);
        FAIL() << "no error";
    } catch (const EOSError& e) {
        EXPECT_TRUE(e.message().startsWith("Bus di sistema non disponibile")) << e.message().toStdString();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("variz-no-bus"));
}

TEST(ServiceState, TheSystemBusAnswersOrFailsCleanly)
{
    ensureCoreApplication();
    if (QDBusConnection::systemBus().isConnected()) {
        // A machine with systemd: a name no one installs is not installed.
        try {
            EXPECT_EQ(StatoServizioWindows("variz-no-such-service-4711"), ssNotInstalled);
        } catch (const EOSError& e) {
            // A bus without systemd on it (some containers) refuses the call instead.
            SUCCEED() << e.message().toStdString();
        }
    } else {
        EXPECT_THROW(StatoServizioWindows("CertPropSvc"), EOSError);
    }
}

class PrivateBusTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ensureCoreApplication();
        const QString daemonPath = QStandardPaths::findExecutable("dbus-daemon");
        if (daemonPath.isEmpty())
            return;
        daemon = new QProcess;
        daemon->start(daemonPath, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!daemon->waitForStarted(5000) || !daemon->waitForReadyRead(5000))
            return;
        address = QString::fromUtf8(daemon->readLine()).trimmed();
        worker = new QThread;
        worker->start();
        workerContext = new QObject;
        workerContext->moveToThread(worker);
    }

    static void TearDownTestSuite()
    {
        if (worker) {
            QObject* context = workerContext;
            QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
            workerContext = nullptr;
            worker->quit();
            worker->wait();
            delete worker;
            worker = nullptr;
        }
        if (daemon) {
            daemon->kill();
            daemon->waitForFinished(5000);
            delete daemon;
            daemon = nullptr;
        }
    }

    void SetUp() override
    {
        if (address.isEmpty())
            GTEST_SKIP() << "no dbus-daemon for a private bus";
        const QString n = QString::number(++serial);
        serverName = "fake-systemd-" + n;
        clientName = "client-" + n;
        QDBusConnection server = QDBusConnection::connectToBus(address, serverName);
        ASSERT_TRUE(server.isConnected());
        QMap<QString, FakeUnitState> units;
        units["running.service"] = {"loaded", "active", "running", "running", true};
        units["CertPropSvc.service"] = {"loaded", "inactive", "dead", "running", false};
        units["frozen.service"] = {"loaded", "active", "running", "frozen", true};
        units["stopping.service"] = {"loaded", "deactivating", "stop-sigterm", "running", true};
        units["odd.service"] = {"loaded", "sleeping", "zzz", "running", true};
        units["masked.service"] = {"masked", "inactive", "dead", "running", false};
        manager = std::make_unique<FakeManager>(server, units);
        manager->moveToThread(worker);
        ASSERT_TRUE(server.registerObject("/org/freedesktop/systemd1", manager.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(server.registerService("org.freedesktop.systemd1"));
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, clientName));
        ASSERT_TRUE(client->isConnected());
    }

    void TearDown() override
    {
        client.reset();
        QDBusConnection::disconnectFromBus(clientName);
        QDBusConnection::disconnectFromBus(serverName);
        if (manager) {
            // Destroyed in its own thread, with the unit objects it owns.
            FakeManager* m = manager.release();
            QMetaObject::invokeMethod(workerContext, [m] { delete m; }, Qt::BlockingQueuedConnection);
        }
    }

    static inline QProcess* daemon = nullptr;
    static inline QThread* worker = nullptr;
    static inline QObject* workerContext = nullptr; // lives in worker
    static inline QString address;
    static inline int serial = 0;
    QString serverName, clientName;
    std::unique_ptr<FakeManager> manager;
    std::unique_ptr<QDBusConnection> client;
};

TEST_F(PrivateBusTest, ReadsTheStateOfEachUnit)
{
    struct Case
    {
        QString service;
        TStatoServizio state;
    } cases[] = {
        {"running", ssRunning},
        {"frozen.service", ssPaused},
        {"stopping", ssStopPending},
        {"masked", ssStopped},
        {"svcZentroCloud", ssNotInstalled},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatoServizioWindows(c.service, *client), c.state) << c.service.toStdString();
    // The caller's connection is left open.
    EXPECT_TRUE(client->isConnected());
}

TEST_F(PrivateBusTest, AStoppedServiceThatIsNotLoadedIsStoppedNotMissing)
{
    EXPECT_EQ(StatoServizioWindows("CertPropSvc", *client), ssStopped);
    EXPECT_EQ(manager->calls(), (QStringList{"GetUnit CertPropSvc.service", "LoadUnit CertPropSvc.service"}));
}

TEST_F(PrivateBusTest, AnUnknownStateIsReportedWithItsName)
{
    try {
        StatoServizioWindows("odd", *client);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "Service status sleeping unknown!");
    }
}

TEST_F(PrivateBusTest, ARefusalOfTheManagerIsAnError)
{
    try {
        StatoServizioWindows("secret", *client);
        FAIL() << "no error";
    } catch (const EOSError& e) {
        EXPECT_TRUE(e.message().contains("org.freedesktop.DBus.Error.AccessDenied")) << e.message().toStdString();
    }
}

TEST_F(PrivateBusTest, ABusWithoutSystemdIsAnError)
{
    QDBusConnection server = QDBusConnection(serverName);
    ASSERT_TRUE(server.unregisterService("org.freedesktop.systemd1"));
    EXPECT_THROW(StatoServizioWindows("running", *client), EOSError);
}
