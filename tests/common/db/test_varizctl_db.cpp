// The database commands of varizctl, run as the separate program they are. varizctl is
// built by the full build (it links libraries above common/), not as a dependency here.
#include "hotel/settings/schema/databasekind.h"
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using variz::test::CtlRun;
using variz::test::IsolatedEnvironment;
using variz::test::RunVarizctl;

TEST(VarizctlDb, DbinfoCreatesTheDefaultDatabasesOnce)
{
    if (!QFileInfo::exists(variz::test::VarizctlProgram()))
        GTEST_SKIP() << "varizctl not built";
    QTemporaryDir tmp;
    const IsolatedEnvironment isolated(tmp.path());
    ASSERT_TRUE(isolated.valid());
    // The default databases are the isolated home's.
    const QString data = isolated.dataHome();
    auto varizctl = [&](const QStringList& args) { return RunVarizctl(args, isolated.env()); };
    const QString config = data + QStringLiteral("/variz/config.fdb");
    const QString company = data + QStringLiteral("/variz/variz.fdb");

    // Without --create a missing database is an error, and each missing one is named.
    CtlRun r = varizctl({QStringLiteral("dbinfo")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(config)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(company)) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(config));

    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // One block per database: configuration first, then the company's, each made by the
    // schema updater at the version this build supports.
    const QStringList blocks = r.out.split(QStringLiteral("\n\n"));
    ASSERT_EQ(blocks.size(), 2) << r.out.toStdString();
    const struct
    {
        QString path;
        QString label;
        variz::DatabaseKind kind;
    } expected[] = {{config, QStringLiteral("database di configurazione: "), variz::DatabaseKind::Cfg},
                    {company, QStringLiteral("database dell'azienda: "), variz::DatabaseKind::Azienda}};
    for (int i = 0; i < 2; ++i) {
        const QString& b = blocks[i];
        SCOPED_TRACE(b.toStdString());
        EXPECT_TRUE(b.startsWith(expected[i].label + expected[i].path + QStringLiteral("\ncreato\n")));
        EXPECT_TRUE(b.contains(QStringLiteral("\nversione dello schema: %1\n")
                                   .arg(variz::SupportedVersion(expected[i].kind))));
        EXPECT_TRUE(b.contains(QStringLiteral("versione Firebird: 3.")));
        EXPECT_TRUE(b.contains(QStringLiteral("ODS: 12.")));
        EXPECT_TRUE(b.contains(QStringLiteral("dimensione pagina: 16384")));
        EXPECT_TRUE(b.contains(QStringLiteral("set di caratteri: UTF8")));
    }

    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("creato"))) << r.out.toStdString();

    // A database lost later is made again on its own; the other one is kept.
    ASSERT_TRUE(QFile::remove(company));
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo")}).code, 1);
    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QStringLiteral("creato")), 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("database dell'azienda: ") + company + QStringLiteral("\ncreato\n")));
}

TEST(VarizctlDb, CreatedbRefusesAnExistingFile)
{
    if (!QFileInfo::exists(variz::test::VarizctlProgram()))
        GTEST_SKIP() << "varizctl not built";
    QTemporaryDir tmp;
    const IsolatedEnvironment isolated(tmp.path());
    ASSERT_TRUE(isolated.valid());
    auto varizctl = [&](const QStringList& args) { return RunVarizctl(args, isolated.env()); };
    const QString db = tmp.filePath(QStringLiteral("new.fdb"));
    CtlRun r = varizctl({QStringLiteral("createdb"), db});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    r = varizctl({QStringLiteral("dbinfo"), db});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("versione dello schema: assente"))) << r.out.toStdString();
    r = varizctl({QStringLiteral("createdb"), db});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(varizctl({QStringLiteral("createdb")}).code, 2);
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo"), db, db}).code, 2);
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo"), QStringLiteral("--kind"), QStringLiteral("cfg")}).code, 2);
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo"), db, QStringLiteral("--kind"), QStringLiteral("x")}).code, 2);
}
