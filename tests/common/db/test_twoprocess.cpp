#include "common/db/cursor.h"
#include "common/db/firebirdenv.h"
#include "common/db/statement.h"
#include "dbfixture.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

using namespace variz;

namespace {

// The db_peer executable driven through its standard input.
class Peer
{
public:
    // runAs: a command line that runs the peer as another user ("setpriv --reuid ...").
    explicit Peer(const QString& db, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                  const QStringList& runAs = {})
    {
        const QString peer = QStringLiteral(VARIZ_BIN_DIR "/db_peer");
        m_proc.setProgram(runAs.isEmpty() ? peer : runAs.first());
        m_proc.setArguments(runAs.isEmpty() ? QStringList{db} : runAs.mid(1) + QStringList{peer, db});
        m_proc.setProcessEnvironment(env);
        m_proc.start();
    }
    ~Peer()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.write("quit\n");
            if (!m_proc.waitForFinished(10000))
                m_proc.kill();
        }
    }
    QString readLine()
    {
        while (!m_proc.canReadLine())
            if (!m_proc.waitForReadyRead(20000))
                return QStringLiteral("timeout: ") + QString::fromUtf8(m_proc.readAllStandardError());
        return QString::fromUtf8(m_proc.readLine()).trimmed();
    }
    QString ask(const QString& command)
    {
        m_proc.write((command + u'\n').toUtf8());
        return readLine();
    }
    // Sends a command without waiting for its answer.
    void send(const QString& command) { m_proc.write((command + u'\n').toUtf8()); }
    bool finish()
    {
        m_proc.write("quit\n");
        return m_proc.waitForFinished(10000) && m_proc.exitCode() == 0;
    }
    // Ends the peer as a crash would: nothing of its own runs at exit.
    void kill()
    {
        m_proc.kill();
        m_proc.waitForFinished(10000);
    }
    int exitCode()
    {
        m_proc.waitForFinished(10000);
        return m_proc.exitCode();
    }

private:
    QProcess m_proc;
};

QString list(Connection& c)
{
    Cursor cur(c, QStringLiteral("SELECT ID, TXT FROM PEER_ROWS ORDER BY ID"));
    QStringList rows;
    for (cur.open(); !cur.eof(); cur.next())
        rows << cur.field(0).toString() + u'=' + cur.field(1).toString();
    return rows.join(u';');
}

} // namespace

class TwoProcessTest : public test::DbFixture {};

TEST_F(TwoProcessTest, BothProcessesWriteTheSameEmbeddedFile)
{
    conn().executeImmediate(QStringLiteral("CREATE TABLE PEER_ROWS (ID INTEGER NOT NULL PRIMARY KEY, TXT VARCHAR(40))"));
    conn().executeImmediate(QStringLiteral("INSERT INTO PEER_ROWS VALUES (1, 'primo')"));

    // This process keeps the file open all along.
    Peer peer(dbPath());
    ASSERT_EQ(peer.readLine(), QStringLiteral("ready"));
    EXPECT_EQ(peer.ask(QStringLiteral("list")), QStringLiteral("1=primo"));
    EXPECT_EQ(peer.ask(QStringLiteral("insert 2 secondo €")), QStringLiteral("ok"));
    EXPECT_EQ(list(conn()), QStringLiteral("1=primo;2=secondo €"));

    conn().executeImmediate(QStringLiteral("INSERT INTO PEER_ROWS VALUES (3, 'terzo')"));
    EXPECT_EQ(peer.ask(QStringLiteral("list")), QStringLiteral("1=primo;2=secondo €;3=terzo"));

    // A conflicting write from the peer fails there and leaves our data alone.
    EXPECT_TRUE(peer.ask(QStringLiteral("insert 3 doppio")).startsWith(QStringLiteral("error: ")));

    // A second peer at the same time.
    Peer second(dbPath());
    ASSERT_EQ(second.readLine(), QStringLiteral("ready"));
    EXPECT_EQ(second.ask(QStringLiteral("insert 4 quarto")), QStringLiteral("ok"));
    EXPECT_EQ(peer.ask(QStringLiteral("list")), QStringLiteral("1=primo;2=secondo €;3=terzo;4=quarto"));
    EXPECT_TRUE(second.finish());
    EXPECT_TRUE(peer.finish());
    EXPECT_EQ(list(conn()), QStringLiteral("1=primo;2=secondo €;3=terzo;4=quarto"));
}

// Two programs writing one database file at the same time, as the users of one machine do:
// each inserts 200 rows, one commit each. Either both write and every row stays, or the one
// whose engine instance could not see the other's locks is refused before it writes.
class SharedFileFixture : public test::DbFixture
{
protected:
    static constexpr uid_t kUsers[2] = {61001, 61002};
    static constexpr gid_t kGroup = 61000;

    // Other users need root and setpriv, and must reach the peer program.
    static bool canSwitchUsers()
    {
        static const bool can = [] {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            return ::geteuid() == 0 && !setpriv.isEmpty()
                && QProcess::execute(setpriv, asUser(0).mid(1) + QStringList{QStringLiteral("test"), QStringLiteral("-x"),
                                                                              QStringLiteral(VARIZ_BIN_DIR "/db_peer")}) == 0;
        }();
        return can;
    }

    static QStringList asUser(int which)
    {
        return {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kUsers[which]),
                QStringLiteral("--regid=%1").arg(kGroup), QStringLiteral("--clear-groups")};
    }

    static void share(const QString& path, mode_t mode)
    {
        const QByteArray p = QFile::encodeName(path);
        ASSERT_EQ(::chown(p.constData(), uid_t(-1), kGroup), 0) << p.constData();
        ASSERT_EQ(::chmod(p.constData(), mode), 0) << p.constData();
    }

    // The test's folder, its database and the given lock folders belong to the group, as
    // scripts/setup.sh and a shared data folder make them; the test's own guard file goes
    // (a database made for the group has one of the group).
    void shareWithTheGroup(mode_t folderMode, const QStringList& lockDirs)
    {
        share(tempDir(), folderMode);
        share(dbPath(), 0660);
        QFile::remove(tempDir() + QStringLiteral("/.test.fdb.lockdir"));
        for (const QString& dir : lockDirs) {
            FirebirdEnv::prepareLockDir(dir); // with the default ACL, as the programs make it
            share(dir, 02770);
        }
    }

    // A peer on the test's database with the lock folder given, as user `which` when
    // twoUsers (with a private root of its own), else as this user.
    std::unique_ptr<Peer> start(int which, const QString& lockDir, bool twoUsers)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARIZ_FIREBIRD_LOCK"), lockDir);
        if (!twoUsers)
            return std::make_unique<Peer>(dbPath(), env);
        const QString root = tempDir() + QStringLiteral("/root-%1").arg(kUsers[which]);
        QDir().mkpath(root);
        if (::chown(QFile::encodeName(root).constData(), kUsers[which], kGroup) != 0)
            ADD_FAILURE() << "chown " << root.toStdString();
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("VARIZ_FIREBIRD_ROOT"), root);
        return std::make_unique<Peer>(dbPath(), env, asUser(which));
    }

    int count(const QString& where = QStringLiteral("1 = 1"))
    {
        return conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM PEER_ROWS WHERE ") + where).toInt();
    }
};

struct SharedFileCase
{
    const char* name;
    bool twoUsers;    // two users of one group, else this user twice
    bool sameLockDir; // one lock folder for both, else one each
    friend void PrintTo(const SharedFileCase& c, std::ostream* os) { *os << c.name; }
};

class SharedFileTest : public SharedFileFixture, public ::testing::WithParamInterface<SharedFileCase> {};

TEST_P(SharedFileTest, NoCommittedRowIsLost)
{
    const SharedFileCase& c = GetParam();
    if (c.twoUsers && !canSwitchUsers())
        GTEST_SKIP() << "two users need root, setpriv and a peer program other users can run";
    conn().executeImmediate(QStringLiteral("CREATE TABLE PEER_ROWS (ID INTEGER NOT NULL PRIMARY KEY, TXT VARCHAR(40))"));
    conn().disconnect(); // only the two programs have the file open
    const QString lockA = tempDir() + QStringLiteral("/lock-a");
    const QString lockB = c.sameLockDir ? lockA : tempDir() + QStringLiteral("/lock-b");
    if (c.twoUsers)
        shareWithTheGroup(02770, {lockA, lockB});

    auto a = start(0, lockA, c.twoUsers);
    ASSERT_EQ(a->readLine(), QStringLiteral("ready"));
    auto b = start(1, lockB, c.twoUsers);
    const QString hello = b->readLine();
    if (c.sameLockDir) {
        ASSERT_EQ(hello, QStringLiteral("ready"));
        a->send(QStringLiteral("fill 1 200"));
        b->send(QStringLiteral("fill 1001 200"));
        EXPECT_EQ(a->readLine(), QStringLiteral("ok"));
        EXPECT_EQ(b->readLine(), QStringLiteral("ok"));
        EXPECT_TRUE(a->finish());
        EXPECT_TRUE(b->finish());
    } else {
        // Refused at the door, naming the database and the holder's lock folder.
        EXPECT_TRUE(hello.startsWith(QStringLiteral("error: Il database %1 è già aperto").arg(dbPath())))
            << hello.toStdString();
        EXPECT_TRUE(hello.contains(QStringLiteral("(%1;").arg(lockA))) << hello.toStdString();
        EXPECT_EQ(b->exitCode(), 1);
        EXPECT_EQ(a->ask(QStringLiteral("fill 1 200")), QStringLiteral("ok"));
        // The holder dies without a word: its claim dies with it, the other folder goes on.
        a->kill();
        auto again = start(1, lockB, c.twoUsers);
        ASSERT_EQ(again->readLine(), QStringLiteral("ready"));
        EXPECT_EQ(again->ask(QStringLiteral("fill 1001 200")), QStringLiteral("ok"));
        EXPECT_TRUE(again->finish());
    }
    conn().connect();
    EXPECT_EQ(count(), 400);
    EXPECT_EQ(count(QStringLiteral("ID BETWEEN 1 AND 200")), 200);
}

INSTANTIATE_TEST_SUITE_P(Programs, SharedFileTest,
                         ::testing::Values(SharedFileCase{"OneUserOneLockFolder", false, true},
                                           SharedFileCase{"OneUserTwoLockFolders", false, false},
                                           SharedFileCase{"TwoUsersOneLockFolder", true, true},
                                           SharedFileCase{"TwoUsersTwoLockFolders", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SharedFileUsersTest : public SharedFileFixture {};

TEST_F(SharedFileUsersTest, WritableDatabaseInAFolderClosedToTheUserIsRefused)
{
    if (!canSwitchUsers())
        GTEST_SKIP() << "needs root, setpriv and a peer program other users can run";
    conn().disconnect();
    const QString lock = tempDir() + QStringLiteral("/lock");
    // The group may write the database but not create files beside it: no guard is possible.
    shareWithTheGroup(02750, {lock});
    auto p = start(0, lock, true);
    const QString answer = p->readLine();
    EXPECT_TRUE(answer.startsWith(QStringLiteral("error: Impossibile aprire il database %1").arg(dbPath())))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral(".test.fdb.lockdir"))) << answer.toStdString();
}
