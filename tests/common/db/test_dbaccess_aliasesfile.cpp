#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "common/db/firebirdenv.h"
#include "dbfixture.h"
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace variz::test {
namespace {

class AliasesFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString file() const { return m_dir.filePath(QStringLiteral("databases.conf")); }
    QByteArray content() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QByteArray& bytes)
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(AliasesFileTest, AddsOnceAndNeverRedirects)
{
    AliasesFile aliases(file());
    EXPECT_TRUE(aliases.entries().empty());
    EXPECT_TRUE(aliases.add(QStringLiteral("H_CFG"), QStringLiteral("/srv/variz/cfg.fdb")));
    EXPECT_EQ(QFileInfo(file()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    EXPECT_FALSE(aliases.add(QStringLiteral("H_CFG"), QStringLiteral("/srv/variz/cfg.fdb")));
    EXPECT_THROW(aliases.add(QStringLiteral("H_CFG"), QStringLiteral("/srv/other.fdb")), Exception);
    EXPECT_THROW(aliases.add(QStringLiteral("h_cfg"), QStringLiteral("/srv/other.fdb")), Exception);
    EXPECT_TRUE(aliases.add(QStringLiteral("H_@HOTEL~BELLA~VISTA"), QStringLiteral("/srv/variz/a b/ç.fdb")));
    EXPECT_EQ(content(), QByteArray("H_CFG = /srv/variz/cfg.fdb\nH_@HOTEL~BELLA~VISTA = /srv/variz/a b/ç.fdb\n"));
    EXPECT_EQ(aliases.lookup(QStringLiteral("h_@hotel~bella~vista")), QStringLiteral("/srv/variz/a b/ç.fdb"));
    EXPECT_EQ(aliases.lookup(QStringLiteral("H_GLOBAL")), QString());
}

TEST_F(AliasesFileTest, RefusesWhatTheFileCannotHold)
{
    write("H_A = /x\n");
    AliasesFile aliases(file());
    const char* badAliases[] = {"", "H_A{B}", "H_A}", "H_A#", "H_A B", "H_A=B", "H_A:B", "H_A\nH_B = /etc",
                                "H_È", "H_\"A\""};
    for (const char* alias : badAliases)
        EXPECT_THROW(aliases.add(QString::fromUtf8(alias), QStringLiteral("/srv/a.fdb")), Exception) << alias;
    const char* badPaths[] = {"", "relativo.fdb", "/a\nH_B = /etc/passwd", "/a\rb", "/a#b", "/a\"b", "/a$(root)",
                              " /a", "/a ", "/a{b", "/a}b"};
    for (const char* path : badPaths)
        EXPECT_THROW(aliases.add(QStringLiteral("H_B"), QString::fromUtf8(path)), Exception) << path;
    EXPECT_EQ(content(), QByteArray("H_A = /x\n")) << "nothing written";
    // Every character a company alias is made of, braces excepted.
    EXPECT_TRUE(aliases.add(QStringLiteral("H_!$%&'()+,-.;[]^_~@AZaz09"), QStringLiteral("/srv/a.fdb")));
}

TEST_F(AliasesFileTest, KeepsWhatTheAdministratorWrote)
{
    const QByteArray original = "# alias del server\r\n"
                                "H_A = /srv/a.fdb   # principale\n"
                                "H_B = \"/srv/b b.fdb\"\n"
                                "{\n"
                                "  DefaultDbCachePages = 100\n"
                                "}\n"
                                "\n";
    write(original);
    AliasesFile aliases(file());
    ASSERT_EQ(aliases.entries().size(), 2u) << "settings inside a block are no aliases";
    EXPECT_EQ(aliases.lookup(QStringLiteral("H_A")), QStringLiteral("/srv/a.fdb"));
    EXPECT_EQ(aliases.lookup(QStringLiteral("H_B")), QStringLiteral("/srv/b b.fdb"));
    EXPECT_EQ(aliases.lookup(QStringLiteral("DefaultDbCachePages")), QString());

    EXPECT_TRUE(aliases.add(QStringLiteral("H_C"), QStringLiteral("/srv/c.fdb")));
    EXPECT_EQ(content(), original + "H_C = /srv/c.fdb\n");
    EXPECT_THROW(aliases.remove(QStringLiteral("H_B")), Exception) << "it has settings of its own";
    EXPECT_TRUE(aliases.remove(QStringLiteral("h_a")));
    EXPECT_FALSE(aliases.remove(QStringLiteral("H_A")));
    EXPECT_EQ(content(), QByteArray("# alias del server\r\n"
                                    "H_B = \"/srv/b b.fdb\"\n"
                                    "{\n"
                                    "  DefaultDbCachePages = 100\n"
                                    "}\n"
                                    "\n"
                                    "H_C = /srv/c.fdb\n"));
}

TEST_F(AliasesFileTest, ModificationTimeMovesForward)
{
    write("H_A = /srv/a.fdb\n");
    struct stat before{}, after{};
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &before), 0);
    AliasesFile(file()).add(QStringLiteral("H_B"), QStringLiteral("/srv/b.fdb"));
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &after), 0);
    EXPECT_GT(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "the engine compares whole seconds";
}

TEST_F(AliasesFileTest, MergeBringsInTheKeptEntriesAndLeavesTheOthers)
{
    write("# mine\nH_OLD = /srv/old.fdb\nH_CFG = /srv/stale.fdb\nH_BLK = /srv/blk.fdb\n{\n  DefaultDbCachePages = 64\n}\n");
    QTemporaryDir keptDir;
    const QString keptFile = keptDir.filePath(QStringLiteral("databases.conf"));
    {
        QFile f(keptFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("H_CFG = /srv/cfg.fdb\nH_NEW = /srv/new.fdb\nH_BAD = relative.fdb\nH_OLD = /srv/old.fdb\n");
    }
    AliasesFile root(file());
    EXPECT_TRUE(root.mergeFrom(AliasesFile(keptFile)));
    EXPECT_EQ(content(), QByteArray("# mine\nH_OLD = /srv/old.fdb\nH_CFG = /srv/cfg.fdb\nH_BLK = /srv/blk.fdb\n{\n"
                                    "  DefaultDbCachePages = 64\n}\nH_NEW = /srv/new.fdb\n"));
    EXPECT_FALSE(root.mergeFrom(AliasesFile(keptFile))) << "nothing left to bring in";
    EXPECT_FALSE(root.mergeFrom(AliasesFile(keptDir.filePath(QStringLiteral("missing.conf")))));
}

class RegisterAliasTest : public DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        ASSERT_TRUE(m_config.isValid());
        TDBAccess::SetConfigDir(m_config.filePath(QStringLiteral("etc")));
    }
    void TearDown() override
    {
        TDBAccess::SetConfigDir({});
        DbFixture::TearDown();
    }
    QTemporaryDir m_config;
};

// A reboot empties the private Firebird root; the next start must find the databases by
// their aliases again, from the copy kept in the configuration folder.
TEST_F(RegisterAliasTest, AnAliasSurvivesAnEmptiedFirebirdRoot)
{
    if (!QFileInfo::exists(VarizctlProgram()))
        GTEST_SKIP() << "varizctl not built";
    const QString alias = QStringLiteral("H_KEPT%1X%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->generate());
    ASSERT_TRUE(TDBAccess::RegisterAlias(alias, dbPath()));
    const QString kept = FirebirdEnv::keptAliasesFile();
    EXPECT_EQ(kept, TDBAccess::ConfigDir() + QStringLiteral("/databases.conf"));
    EXPECT_EQ(AliasesFile(kept).lookup(alias), dbPath());
    EXPECT_TRUE(QFileInfo(kept).permissions() & QFile::ReadOther) << "every user's programs read it";

    QTemporaryDir tmp;
    IsolatedEnvironment isolated(tmp.path());
    ASSERT_TRUE(isolated.valid());
    isolated.env().insert(QStringLiteral("VARIZ_CONFIG_DIR"), TDBAccess::ConfigDir());
    const QString freshRoot = tmp.filePath(QStringLiteral("firebird-after-reboot"));
    isolated.env().insert(QStringLiteral("VARIZ_FIREBIRD_ROOT"), freshRoot);
    const QStringList query{QStringLiteral("sql"), QStringLiteral("--db"), alias,
                            QStringLiteral("SELECT MON$DATABASE_NAME FROM MON$DATABASE")};
    const CtlRun found = RunVarizctl(query, isolated.env());
    ASSERT_EQ(found.code, 0) << found;
    EXPECT_TRUE(found.out.contains(dbPath())) << found;
    EXPECT_EQ(AliasesFile(freshRoot + QStringLiteral("/databases.conf")).lookup(alias), dbPath());

    // Removed from the kept file, it is gone after the next reboot too.
    EXPECT_TRUE(TDBAccess::UnregisterAlias(alias));
    EXPECT_EQ(AliasesFile(kept).lookup(alias), QString());
    EXPECT_EQ(AliasesFile(FirebirdEnv::databasesConf()).lookup(alias), QString());
    QDir(freshRoot).removeRecursively();
    const CtlRun gone = RunVarizctl(query, isolated.env());
    EXPECT_EQ(gone.code, 1) << gone;
    EXPECT_TRUE(gone.err.contains(QStringLiteral("database non trovato"))) << gone;
}

TEST_F(RegisterAliasTest, EmbeddedEngineOpensTheAliasAtOnce)
{
    TDBAccess access;
    EXPECT_EQ(access.GetLocalAliasesFile(), FirebirdEnv::databasesConf());
    // The engine has read databases.conf already (the fixture is connected); a new alias
    // must be seen in the same second.
    const QString alias = QStringLiteral("H_REGTEST%1X%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->generate());
    ASSERT_TRUE(TDBAccess::RegisterAlias(alias, dbPath()));
    {
        Connection c(alias);
        EXPECT_NO_THROW(c.connect());
        if (c.isConnected()) {
            EXPECT_EQ(c.selectValue(QStringLiteral("SELECT MON$DATABASE_NAME FROM MON$DATABASE")).toString(), dbPath());
        }
    }
    EXPECT_EQ(AliasesFile(FirebirdEnv::databasesConf()).lookup(alias), dbPath());
    EXPECT_TRUE(TDBAccess::UnregisterAlias(alias));
    EXPECT_EQ(AliasesFile(FirebirdEnv::databasesConf()).lookup(alias), QString());
}

} // namespace
} // namespace variz::test
