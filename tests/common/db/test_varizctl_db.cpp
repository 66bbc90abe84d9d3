// The database commands of varizctl, run as the separate program they are. varizctl is
// built by the full build (it links libraries above common/), not as a dependency here.
#include "hotel/settings/schema/databasekind.h"
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CtlRun
{
    int code;
    QString out;
    QString err;
};

const QString kVarizctl = QStringLiteral(VARIZ_BIN_DIR "/varizctl");

CtlRun varizctl(const QStringList& args, const QString& dataHome)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    p.setProcessEnvironment(env);
    p.start(kVarizctl, args);
    if (!p.waitForFinished(60000))
        return {-1, {}, QStringLiteral("timeout")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(VarizctlDb, DbinfoCreatesTheDefaultDatabasesOnce)
{
    if (!QFileInfo::exists(kVarizctl))
        GTEST_SKIP() << "varizctl not built";
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString config = data + QStringLiteral("/variz/config.fdb");
    const QString company = data + QStringLiteral("/variz/variz.fdb");

    // Without --create a missing database is an error, and each missing one is named.
    CtlRun r = varizctl({QStringLiteral("dbinfo")}, data);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(config)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(company)) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(config));

    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}, data);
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

    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}, data);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("creato"))) << r.out.toStdString();

    // A database lost later is made again on its own; the other one is kept.
    ASSERT_TRUE(QFile::remove(company));
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo")}, data).code, 1);
    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}, data);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QStringLiteral("creato")), 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("database dell'azienda: ") + company + QStringLiteral("\ncreato\n")));
}

TEST(VarizctlDb, CreatedbRefusesAnExistingFile)
{
    if (!QFileInfo::exists(kVarizctl))
        GTEST_SKIP() << "varizctl not built";
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("new.fdb"));
    CtlRun r = varizctl({QStringLiteral("createdb"), db}, tmp.path());
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    r = varizctl({QStringLiteral("dbinfo"), db}, tmp.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("versione dello schema: assente"))) << r.out.toStdString();
    r = varizctl({QStringLiteral("createdb"), db}, tmp.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(varizctl({QStringLiteral("createdb")}, tmp.path()).code, 2);
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo"), db, db}, tmp.path()).code, 2);
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo"), QStringLiteral("--kind"), QStringLiteral("cfg")}, tmp.path()).code, 2);
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo"), db, QStringLiteral("--kind"), QStringLiteral("x")}, tmp.path()).code, 2);
}
