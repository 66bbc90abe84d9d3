// The guard that keeps engine instances with different lock folders off one database file.
// Its locks belong to each open guard file, so one process can play several instances.
#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/engineguard.h"
#include "common/db/firebirdenv.h"
#include "dbfixture.h"
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace variz;

namespace {

const QString kOtherLock = QStringLiteral("/var/lib/altro/firebird-lock");

QString refusal(const std::function<void()>& open)
{
    try {
        open();
    } catch (const EDatabaseError& e) {
        return e.message();
    }
    return {};
}

} // namespace

class EngineGuardTest : public test::DbFixture {};

TEST_F(EngineGuardTest, AnotherLockFolderIsRefusedWhileTheFileIsHeld)
{
    const QString db = QFileInfo(dbPath()).canonicalFilePath();
    const QString ours = FirebirdEnv::lockDir();
    // conn() holds the file with this process's lock folder: the same folder is welcome.
    {
        auto same = EngineGuard::take(db, ours);
        ASSERT_TRUE(same);
        EXPECT_EQ(same->fileName(), QFileInfo(db).absolutePath() + QStringLiteral("/.test.fdb.lockdir"));
    }
    const QString msg = refusal([&] { EngineGuard::take(db, kOtherLock); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Il database %1 è già aperto").arg(db))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(ours) && msg.contains(kOtherLock)) << msg.toStdString();

    // Once nobody of ours has it open, the other folder takes it over, and then ours is refused.
    conn().disconnect();
    auto other = EngineGuard::take(db, kOtherLock);
    ASSERT_TRUE(other);
    EXPECT_THROW(conn().connect(), EDatabaseError);
    EXPECT_FALSE(conn().isConnected());
    other.reset(); // the guard dies with its holder: nothing stale remains
    conn().connect();
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).toInt(), 1);
}

TEST_F(EngineGuardTest, ConnectAndCreateAreRefusedBeforeTheEngineTouchesTheFile)
{
    // A new database whose name another instance already guards (it is creating it).
    const QString fresh = QFileInfo(tempDir()).canonicalFilePath() + QStringLiteral("/nuovo.fdb");
    auto creating = EngineGuard::take(fresh, kOtherLock);
    Connection create(fresh);
    EXPECT_THROW(create.createDatabase(), EDatabaseError);
    EXPECT_FALSE(QFile::exists(fresh));

    conn().disconnect();
    const QString db = QFileInfo(dbPath()).canonicalFilePath();
    auto holder = EngineGuard::take(db, kOtherLock);
    for (const QString& name : {dbPath(), tempDir() + QStringLiteral("/./test.fdb")}) {
        Connection c(name);
        const QString msg = refusal([&] { c.connect(); });
        EXPECT_TRUE(msg.contains(kOtherLock)) << name.toStdString() << ": " << msg.toStdString();
        EXPECT_FALSE(c.isConnected());
    }
}

TEST_F(EngineGuardTest, GuardFileFollowsTheDatabaseAndGoesWithIt)
{
    const QString db = tempDir() + QStringLiteral("/gruppo.fdb");
    const QByteArray dbName = QFile::encodeName(db);
    const QString guardFile = EngineGuard::guardFileOf(db);
    const auto rights = [&] {
        struct stat st{};
        EXPECT_EQ(::stat(QFile::encodeName(guardFile).constData(), &st), 0);
        return std::pair<mode_t, gid_t>(st.st_mode & 0777, st.st_gid);
    };
    const auto open = [&] {
        Connection c(db);
        c.connect();
    };
    createDatabaseFile(db);
    EXPECT_EQ(rights().first, 0660u);

    // Whoever may write the database may write its guard: the guard takes its group and
    // group rights, whether it is made now or was made before the database changed hands.
    const gid_t group = ::geteuid() == 0 ? 4242 : ::getegid();
    ASSERT_EQ(::chown(dbName.constData(), uid_t(-1), group), 0);
    ASSERT_EQ(::chmod(dbName.constData(), 0600), 0);
    open();
    EXPECT_EQ(rights(), std::make_pair(mode_t(0600), group));
    ASSERT_TRUE(QFile::remove(guardFile));
    ASSERT_EQ(::chmod(dbName.constData(), 0660), 0);
    open();
    EXPECT_EQ(rights(), std::make_pair(mode_t(0660), group));

    Connection c(db);
    c.connect();
    c.dropDatabase();
    EXPECT_FALSE(QFile::exists(db));
    EXPECT_FALSE(QFile::exists(guardFile));
}

TEST_F(EngineGuardTest, NamesLeadToTheRealFile)
{
    const QString real = QFileInfo(dbPath()).canonicalFilePath();
    const QString link = tempDir() + QStringLiteral("/collegamento.fdb");
    ASSERT_TRUE(QFile::link(dbPath(), link));
    const QString alias = QStringLiteral("guard_test_%1").arg(::getpid());
    AliasesFile aliases(FirebirdEnv::databasesConf());
    aliases.add(alias, dbPath());
    struct Case { QString name; QString file; };
    const Case cases[] = {
        {dbPath(), real},
        {link, real},
        {alias, real},
        {tempDir() + QStringLiteral("/nuovo.fdb"), QFileInfo(tempDir()).canonicalFilePath() + QStringLiteral("/nuovo.fdb")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineGuard::resolve(c.name), c.file) << c.name.toStdString();
    aliases.remove(alias);

    // Reached through the link, the file is still held for our folder.
    EXPECT_THROW(EngineGuard::take(EngineGuard::resolve(link), kOtherLock), EDatabaseError);
}
