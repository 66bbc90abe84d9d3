#include "host/storage/znhstorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace znh;

namespace {

class HostStorage : public testing::Test
{
protected:
    QString Folder() const { return m_dir.path() + QStringLiteral("/ZNHStorage"); }
    QString File(const char* name) const { return Folder() + u'/' + QLatin1String(name); }
    void Write(const char* name, const QByteArray& content) const
    {
        QDir().mkpath(Folder());
        QFile f(File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTemporaryDir m_dir;
    QStringList m_log;
    TStorageLog Log()
    {
        return [this](const QString& line) { m_log << line; };
    }
};

} // namespace

TEST_F(HostStorage, FirstStartMakesAPrivateFolderWithEveryTableAndTheVersion)
{
    TZNHStorage storage(Folder());
    EXPECT_EQ(storage.GetZNHStorageVersion(), 29);
    for (const char* name : {"version.dat", "a.dat", "b.dat", "settings.dat"})
        EXPECT_TRUE(QFile::exists(File(name))) << name;
    EXPECT_EQ(QFile::permissions(Folder()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_TRUE(storage.Settings().GetListsCheckSum().isEmpty());
}

TEST_F(HostStorage, ARestartKeepsClientsProcessedRequestsAndTheChecksum)
{
    {
        TZNHStorage storage(Folder());
        storage.Clients().RegisterClient(storage.Clients().GetNextClientId(), "Sala", "10.0.0.7", true);
        storage.Requests().StoreRequest(7, 1, 45000);
        storage.Settings().SetListsCheckSum("1704067200", 45292);
    }
    TZNHStorage storage(Folder());
    EXPECT_TRUE(storage.Clients().ClientIdExistentAndEnabled(1));
    EXPECT_TRUE(storage.Requests().RequestExists(7, 1));
    EXPECT_FALSE(storage.Requests().RequestExists(7, 2));
    EXPECT_EQ(storage.Requests().GetLastClientRequest(1), 7);
    EXPECT_EQ(storage.Settings().GetListsCheckSum(), QStringLiteral("1704067200"));
    EXPECT_DOUBLE_EQ(storage.Settings().GetListsCheckSumDateTime(), 45292);
}

TEST_F(HostStorage, StoringTheTimeAloneClearsTheChecksum)
{
    TZNHStorage storage(Folder());
    storage.Settings().SetListsCheckSum("1704067200", 45292);
    storage.Settings().SetListsCheckSumDateTime(0);
    EXPECT_TRUE(TZNHStorage(Folder()).Settings().GetListsCheckSum().isEmpty());
}

TEST_F(HostStorage, OlderVersionFilesAreDeletedAndNewerOnesKept)
{
    Write("version.dat", R"({"version1":28})" "\n");
    Write("a.dat", R"({"a1":1,"a2":"Old","a3":"","a4":true})" "\n");
    EXPECT_FALSE(TZNHStorage(Folder()).Clients().ClientIdExists(1));

    Write("version.dat", R"({"version1":30})" "\n");
    Write("a.dat", R"({"a1":1,"a2":"Kept","a3":"","a4":true})" "\n");
    TZNHStorage storage(Folder());
    EXPECT_TRUE(storage.Clients().ClientIdExists(1));
    EXPECT_EQ(storage.GetZNHStorageVersion(), 29);
}

TEST_F(HostStorage, AFileThatDoesNotLoadIsMovedAsideAndLogged)
{
    Write("version.dat", R"({"version1":29})" "\n");
    Write("a.dat", "{\"a1\":1,\"a2\"");
    TZNHStorage storage(Folder(), Log());
    EXPECT_TRUE(storage.Clients().GetList().empty());
    const QStringList aside = QDir(Folder()).entryList({QStringLiteral("a.dat.bad-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(Folder() + u'/' + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{\"a1\":1,\"a2\""));
    ASSERT_EQ(m_log.size(), 1);
}

TEST_F(HostStorage, ClientIdsAreNeverGivenTwice)
{
    TZNHStorage storage(Folder());
    TZNHClients& clients = storage.Clients();
    for (int i = 0; i < 3; ++i)
        clients.RegisterClient(clients.GetNextClientId(), QString(), QString(), true);
    clients.DeleteById(3);
    EXPECT_EQ(clients.GetNextClientId(), 4);
    EXPECT_EQ(TZNHStorage(Folder()).Clients().GetNextClientId(), 5);
}

TEST_F(HostStorage, ClientRegistryLookups)
{
    TZNHStorage storage(Folder());
    TZNHClients& clients = storage.Clients();
    clients.RegisterClient(5, "Client5", "10.0.0.1", true);
    clients.RegisterClient(6, "Client5_1", "10.0.0.1", false);
    EXPECT_EQ(clients.GenerateClientAlias(5), QStringLiteral("Client5_2"));
    EXPECT_FALSE(clients.CheckClientId(5, "10.0.0.2"));
    EXPECT_TRUE(clients.CheckClientId(5, "10.0.0.1"));
    EXPECT_FALSE(clients.ClientIdExistentAndEnabled(6));
    EXPECT_EQ(clients.GetClient(9).ClientId, -1);
    clients.DeleteByIpAddress("10.0.0.1");
    EXPECT_FALSE(clients.ClientIdExists(5));
    EXPECT_TRUE(clients.ClientIdExists(6));
    EXPECT_EQ(clients.GetContent(), QStringLiteral(R"([{id:6,alias:"Client5_1",ipaddress:"10.0.0.1",enabled:"False"}])"));
}

TEST_F(HostStorage, ProcessedRequestsAreAppendedAndCompactedAtStart)
{
    Write("version.dat", R"({"version1":29})" "\n");
    Write("b.dat", R"({"b1":1,"b2":2,"b3":0})" "\n" R"({"b1":1,"b2":2,"b3":0})" "\n");
    {
        TZNHStorage storage(Folder());
        storage.Requests().StoreRequest(3, 2, 0);
        storage.Requests().StoreRequest(4, 9, 0);
        storage.Requests().DeleteBySenderId(9);
    }
    QFile f(File("b.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 2);
    TZNHStorage storage(Folder());
    EXPECT_TRUE(storage.Requests().RequestExists(3, 2));
    EXPECT_FALSE(storage.Requests().RequestExists(4, 9));
}

TEST_F(HostStorage, AnAppendCutShortByACrashLosesOnlyThatRecord)
{
    Write("version.dat", R"({"version1":29})" "\n");
    Write("b.dat", R"({"b1":1,"b2":2,"b3":0})" "\n" R"({"b1":2,"b2")");
    TZNHStorage storage(Folder(), Log());
    EXPECT_TRUE(storage.Requests().RequestExists(1, 2));
    EXPECT_FALSE(storage.Requests().RequestExists(2, 2));
    EXPECT_TRUE(QDir(Folder()).entryList({QStringLiteral("b.dat.bad-*")}).isEmpty());
    EXPECT_EQ(m_log.size(), 1);
}
