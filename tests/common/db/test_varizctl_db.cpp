// The database commands of varizctl, run as the separate program they are. varizctl is
// built by the full build (it links libraries above common/), not as a dependency here.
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

TEST(VarizctlDb, DbinfoCreatesTheDefaultDatabaseOnce)
{
    if (!QFileInfo::exists(kVarizctl))
        GTEST_SKIP() << "varizctl not built";
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("data"));
    const QString db = data + QStringLiteral("/variz/variz.fdb");

    CtlRun r = varizctl({QStringLiteral("dbinfo")}, data);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(db)) << r.err.toStdString();

    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}, data);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(db)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\ncreato\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("versione Firebird: 3."))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ODS: 12."))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("dimensione pagina: 16384"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("set di caratteri: UTF8"))) << r.out.toStdString();

    r = varizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}, data);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("creato"))) << r.out.toStdString();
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
    r = varizctl({QStringLiteral("createdb"), db}, tmp.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(varizctl({QStringLiteral("createdb")}, tmp.path()).code, 2);
    EXPECT_EQ(varizctl({QStringLiteral("dbinfo"), db, db}, tmp.path()).code, 2);
}
