#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/servicemanager.h"
#include "test_dbhelpers_fixture.h"
#include <QElapsedTimer>

namespace variz::test {
namespace {

// Port 1 of the loopback address: refused at once, no service manager there.
const QString Unreachable = QStringLiteral("127.0.0.1/1");

TEST(ServiceManager, NamesTheService)
{
    EXPECT_EQ(ServiceManager::serviceName(QString()), QStringLiteral("service_mgr"));
    EXPECT_EQ(ServiceManager::serviceName(QStringLiteral("srv")), QStringLiteral("srv:service_mgr"));
    EXPECT_EQ(ServiceManager::serviceName(QStringLiteral("srv/3051")), QStringLiteral("srv/3051:service_mgr"));
}

TEST(ServiceManager, AsksTheEmbeddedEngine)
{
    const TFirebirdServerVersionInfo info = GetServerVersionInfo(QString(), QStringLiteral("SYSDBA"), QString());
    EXPECT_TRUE(info.ServerVersion.contains(QStringLiteral("3.0"))) << info.ServerVersion.toStdString();
    EXPECT_FALSE(info.ServerImplementation.isEmpty());
    EXPECT_GT(info.ServiceVersion, 0);

    ServiceManager manager;
    manager.attach();
    EXPECT_TRUE(manager.isAttached());
    EXPECT_EQ(manager.versionInfo().ServerVersion, info.ServerVersion);
    manager.detach();
    EXPECT_FALSE(manager.isAttached());
}

TEST(ServiceManager, UnreachableServerGivesTheDefaults)
{
    ServiceManager manager(Unreachable, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
    EXPECT_THROW(manager.attach(), EDatabaseError);

    QElapsedTimer timer;
    timer.start();
    const TFirebirdServerVersionInfo info =
        GetServerVersionInfo(Unreachable, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
    EXPECT_EQ(info.ServerVersion, QStringLiteral("Firebird/Interbase 1.x"));
    EXPECT_EQ(info.ServerImplementation, QString());
    EXPECT_EQ(info.ServiceVersion, 0);
    EXPECT_LT(timer.elapsed(), 5000);
}

using CompanyServer = DbHelpersFixture;

TEST_F(CompanyServer, FirebirdServerVersionOfTheCompanyConnection)
{
    EXPECT_TRUE(FirebirdServerVersion().contains(QStringLiteral("3.0")));

    Connection remote(Unreachable + QStringLiteral(":/tmp/nessuno.fdb"), QStringLiteral("SYSDBA"),
                      QStringLiteral("masterkey"));
    SetDbAzienda(&remote);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(FirebirdServerVersion(), QStringLiteral("Firebird/Interbase 1.x"));
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
} // namespace variz::test
