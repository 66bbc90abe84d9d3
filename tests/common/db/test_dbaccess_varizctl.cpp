// "varizctl connsettings", run as the separate program it is (built by the full build).
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

TEST(VarizctlConnSettings, ShowsTheSettingsButNeverThePassword)
{
    if (!QFileInfo::exists(variz::test::VarizctlProgram()))
        GTEST_SKIP() << "varizctl not built";
    QTemporaryDir tmp;
    const variz::test::IsolatedEnvironment isolated(tmp.path());
    ASSERT_TRUE(isolated.valid());
    const QString conf = isolated.configDir();
    const QString inst = tmp.filePath(QStringLiteral("inst"));
    QDir().mkpath(inst);
    writeFile(conf + QStringLiteral("/Glowvane.ini"), "InstallPath=" + inst.toUtf8() + "\n");
    writeFile(inst + QStringLiteral("/DBAccess.ini"), "DBServer=203.0.113.040\n");
    writeFile(conf + QStringLiteral("/variz.ini"), "[DBAccess]\nDBPassword=NonMostrarla42\n");

    auto run = [&](const QStringList& args) {
        const variz::test::CtlRun r = variz::test::RunVarizctl(QStringList{QStringLiteral("connsettings")} + args,
                                                               isolated.env());
        return std::make_tuple(r.code, r.out, r.err);
    };

    auto [code, out, err] = run({QStringLiteral("--edition"), QStringLiteral("4")});
    ASSERT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Edizione 4: Glowvane"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Edizione 1"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Cartella di installazione: ") + inst)) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Server del database: 203.0.113.40"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Connessione del programma: 203.0.113.40:B_CFG (TCP)"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("VARIZ_MAINAPP VARIZ_CONFIG VARIZ_EDITORS VARIZ_BACKUP VARIZ_RESTORE")));
    EXPECT_TRUE(out.contains(QStringLiteral("Password degli utenti del database: impostata")));
    EXPECT_FALSE(out.contains(QStringLiteral("NonMostrarla42")) || err.contains(QStringLiteral("NonMostrarla42")));

    for (const QStringList& bad : {QStringList{QStringLiteral("--edition"), QStringLiteral("6")},
                                   QStringList{QStringLiteral("--edition"), QStringLiteral("x")},
                                   QStringList{QStringLiteral("altro")}}) {
        auto [badCode, badOut, badErr] = run(bad);
        EXPECT_EQ(badCode, 2) << bad.join(u' ').toStdString();
    }
}

} // namespace
