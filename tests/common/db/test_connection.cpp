#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/firebirdenv.h"
#include "common/db/statement.h"
#include "dbfixture.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace variz;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(FirebirdEnv, PreparesPrivateSuperClassicRoot)
{
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("fb"));
    FirebirdEnv::prepareRoot(root);
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(root).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const QByteArray written = readFile(root + QStringLiteral("/firebird.conf"));
    EXPECT_TRUE(written.contains("\nServerMode = SuperClassic\n"));
    // A row held by a killed program is freed after this many seconds (10 by default).
    EXPECT_TRUE(written.contains("\nDeadlockTimeout = 2\n"));
    for (const char* name : {"plugins", "intl", "UDF", "firebird.msg", "plugins.conf"}) {
        const QFileInfo fi(root + u'/' + QString::fromLatin1(name));
        EXPECT_TRUE(fi.isSymLink()) << name;
        EXPECT_TRUE(fi.exists()) << name << " points nowhere";
    }
    // The lock folder is the machine's, never the user's.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/lock")));

    // A second preparation keeps the administrator's aliases and repairs our own file.
    QFile aliases(root + QStringLiteral("/databases.conf"));
    ASSERT_TRUE(aliases.open(QIODevice::WriteOnly));
    aliases.write("variz = /srv/variz.fdb\n");
    aliases.close();
    QFile conf(root + QStringLiteral("/firebird.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("ServerMode = Super\n");
    conf.close();
    FirebirdEnv::prepareRoot(root);
    EXPECT_EQ(readFile(root + QStringLiteral("/databases.conf")), QByteArray("variz = /srv/variz.fdb\n"));
    EXPECT_TRUE(readFile(root + QStringLiteral("/firebird.conf")).contains("ServerMode = SuperClassic"));
}

TEST(FirebirdEnv, RefusesUnsafeRoot)
{
    QTemporaryDir tmp;
    const QString open = tmp.filePath(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0755), 0);
    ::chmod(QFile::encodeName(open).constData(), 0755);
    EXPECT_THROW(FirebirdEnv::prepareRoot(open), EDatabaseError);

    const QString target = tmp.filePath(QStringLiteral("target"));
    ASSERT_EQ(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
    const QString link = tmp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_THROW(FirebirdEnv::prepareRoot(link), EDatabaseError);
}

TEST(FirebirdEnv, MakesAGroupSharedLockFolderAndRefusesUnsafeOnes)
{
    QTemporaryDir tmp;
    // Missing, under a missing parent: made setgid and closed to other users.
    const QString made = tmp.filePath(QStringLiteral("var/firebird-lock"));
    EXPECT_EQ(FirebirdEnv::prepareLockDir(made), made);
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02770u);
    EXPECT_EQ(FirebirdEnv::prepareLockDir(made), made); // idempotent
    // The engine's files there are shared with the group whatever the creator's umask.
    if (::getxattr(QFile::encodeName(made).constData(), "system.posix_acl_default", nullptr, 0) > 0) {
        const mode_t old = ::umask(022);
        const int fd = ::open(QFile::encodeName(made + QStringLiteral("/fb_init")).constData(),
                              O_RDWR | O_CREAT, 0666);
        ::umask(old);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::fstat(fd, &st), 0);
        ::close(fd);
        EXPECT_EQ(st.st_mode & 0777, 0660u);
    } else {
        EXPECT_EQ(errno, ENOTSUP) << "no default ACL on the lock folder";
    }

    // One folder reached through a link is compared by its real name.
    const QString link = tmp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(made, link));
    EXPECT_EQ(FirebirdEnv::prepareLockDir(link), made);

    const QString open = tmp.filePath(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0700), 0);
    ::chmod(QFile::encodeName(open).constData(), 01777);
    EXPECT_THROW(FirebirdEnv::prepareLockDir(open), EDatabaseError);
    const QString file = tmp.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_THROW(FirebirdEnv::prepareLockDir(file), EDatabaseError);
}

class ConnectionTest : public test::DbFixture {};

TEST_F(ConnectionTest, ProcessUsesTheSharedRootAndTheMachineLockFolder)
{
    EXPECT_EQ(qEnvironmentVariable("FIREBIRD"), FirebirdEnv::rootDir());
    EXPECT_EQ(qEnvironmentVariable("FIREBIRD_LOCK"), FirebirdEnv::lockDir());
    EXPECT_TRUE(FirebirdEnv::shellExports().contains(FirebirdEnv::lockDir()));
    // Whatever the private root: only VARIZ_FIREBIRD_LOCK moves the lock folder.
    const QString lock = qEnvironmentVariable("VARIZ_FIREBIRD_LOCK", FirebirdEnv::defaultLockDir());
    EXPECT_EQ(FirebirdEnv::lockDir(), QFileInfo(lock).canonicalFilePath());
    EXPECT_FALSE(FirebirdEnv::lockDir().startsWith(FirebirdEnv::rootDir()));
}

TEST(ConnectionNames, SplitsServerAndPath)
{
    struct Case { const char* db; const char* server; const char* path; };
    const Case cases[] = {
        {"/data/variz.fdb", "", "/data/variz.fdb"},
        {"variz", "", "variz"},
        {"./rel/a.fdb", "", "./rel/a.fdb"},
        {"/data/odd:name.fdb", "", "/data/odd:name.fdb"},
        {"server:/data/variz.fdb", "server", "/data/variz.fdb"},
        {"192.168.1.5/3051:/data/variz.fdb", "192.168.1.5/3051", "/data/variz.fdb"},
        {"host:alias", "host", "alias"},
    };
    for (const Case& c : cases) {
        Connection conn(QString::fromUtf8(c.db));
        EXPECT_EQ(conn.serverName(), QString::fromUtf8(c.server)) << c.db;
        EXPECT_EQ(conn.databasePath(), QString::fromUtf8(c.path)) << c.db;
        EXPECT_EQ(conn.isEmbedded(), QString::fromUtf8(c.server).isEmpty()) << c.db;
    }
    EXPECT_EQ(Connection().userName(), QStringLiteral("SYSDBA"));
}

TEST_F(ConnectionTest, NewDatabaseIsUtf8WithLargePages)
{
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")).toInt(), 16384);
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(),
              QStringLiteral("UTF8"));
    EXPECT_EQ(conn().selectValue(QStringLiteral(
                  "SELECT TRIM(C.RDB$CHARACTER_SET_NAME) FROM MON$ATTACHMENTS A JOIN RDB$CHARACTER_SETS C "
                  "ON C.RDB$CHARACTER_SET_ID = A.MON$CHARACTER_SET_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
                  .toString(),
              QStringLiteral("UTF8"));
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toInt64(),
              conn().attachmentId());
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")).toString(),
              QStringLiteral("SYSDBA"));
}

TEST_F(ConnectionTest, CreateRefusesExistingFileAndConnectRefusesMissingOne)
{
    Connection again(dbPath());
    EXPECT_THROW(again.createDatabase(), EDatabaseError);
    EXPECT_FALSE(again.isConnected());
    Connection missing(tempDir() + QStringLiteral("/missing.fdb"));
    EXPECT_THROW(missing.connect(), EDatabaseError);
    EXPECT_FALSE(QFile::exists(tempDir() + QStringLiteral("/missing.fdb")));
}

TEST_F(ConnectionTest, DropDeletesTheFile)
{
    const QString path = tempDir() + QStringLiteral("/drop.fdb");
    Connection c(path);
    c.createDatabase();
    ASSERT_TRUE(QFile::exists(path));
    c.dropDatabase();
    EXPECT_FALSE(c.isConnected());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ConnectionTest, DisconnectRollsBackOpenWorkAndStatementsFailCleanly)
{
    conn().executeImmediate(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    Transaction tr(conn());
    Statement ins(conn(), QStringLiteral("INSERT INTO T (A) VALUES (1)"), &tr);
    ins.execute();
    Cursor cur(conn(), QStringLiteral("SELECT A FROM T"), &tr);
    cur.open();
    EXPECT_FALSE(cur.eof());
    conn().disconnect();
    EXPECT_FALSE(tr.inTransaction());
    EXPECT_FALSE(cur.isOpen());
    EXPECT_THROW(ins.execute(), EDatabaseError);
    conn().connect();
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    ins.execute(); // usable again after reconnecting
    tr.commit();
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
}

TEST_F(ConnectionTest, ParametersCannotChangeWhileConnected)
{
    EXPECT_THROW(conn().setDatabase(QStringLiteral("/other.fdb")), EDatabaseError);
    EXPECT_THROW(conn().setUserName(QStringLiteral("OTHER")), EDatabaseError);
    conn().ping();
}

TEST_F(ConnectionTest, ObjectsOutlivingTheConnectionStayHarmless)
{
    auto c = newConnection();
    auto tr = std::make_unique<Transaction>(*c);
    auto st = std::make_unique<Statement>(*c, QStringLiteral("SELECT 1 FROM RDB$DATABASE"), tr.get());
    st->execute();
    c.reset();
    EXPECT_THROW(st->execute(), EDatabaseError);
    EXPECT_THROW(tr->start(), EDatabaseError);
    st.reset();
    tr.reset();
}

TEST_F(ConnectionTest, KilledAttachmentReportsConnectionLost)
{
    conn().executeImmediate(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    Transaction tr(conn());
    Statement ins(conn(), QStringLiteral("INSERT INTO T (A) VALUES (1)"), &tr);
    ins.execute();
    auto admin = newConnection();
    admin->executeImmediate(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1")
                                .arg(conn().attachmentId()));
    try {
        ins.execute();
        FAIL() << "the killed attachment still works";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
    }
    try {
        conn().ping();
        FAIL() << "ping on a killed attachment";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
    }
    conn().disconnect(); // no error: the attachment is gone already
    EXPECT_FALSE(tr.inTransaction());
    conn().connect();
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
}
