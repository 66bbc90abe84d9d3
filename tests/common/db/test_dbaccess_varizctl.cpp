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
                                   QStringList{QStringLiteral("altro")},
                                   QStringList{QStringLiteral("--set-server"), QStringLiteral("10.0.0.1")},
                                   QStringList{QStringLiteral("--edition"), QStringLiteral("4"), QStringLiteral("--embedded"),
                                               QStringLiteral("--set-server"), QStringLiteral("10.0.0.1")}}) {
        auto [badCode, badOut, badErr] = run(bad);
        EXPECT_EQ(badCode, 2) << bad.join(u' ').toStdString();
    }

    // Set: a server with its port, kept beside the other lines of DBAccess.ini.
    writeFile(inst + QStringLiteral("/DBAccess.ini"), "[Database]\r\nDBServer=203.0.113.040\r\nAltro=1\r\n");
    const QStringList ed4{QStringLiteral("--edition"), QStringLiteral("4")};
    std::tie(code, out, err) = run(ed4 + QStringList{QStringLiteral("--set-server"), QStringLiteral("192.168.1.10/3051")});
    ASSERT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Server del database: 192.168.1.10 porta 3051"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Connessione del programma: 192.168.1.10/3051:B_CFG (TCP)"))) << out.toStdString();
    QFile ini(inst + QStringLiteral("/DBAccess.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("[Database]\r\nDBServer=192.168.1.10\r\nAltro=1\r\nDBPort=3051\r\n"));
    ini.close();

    // Refused: a host name (the programs read only IPv4 addresses), a port out of range.
    for (const char* bad : {"server.hotel", "192.168.1.10/0", "192.168.1.10/70000", "192.168.1.10/x"}) {
        std::tie(code, out, err) = run(ed4 + QStringList{QStringLiteral("--set-server"), QLatin1String(bad)});
        EXPECT_EQ(code, 1) << bad;
        EXPECT_TRUE(err.contains(QStringLiteral("non valid"))) << bad << err.toStdString();
    }

    // Back to the embedded engine: both lines go.
    std::tie(code, out, err) = run(ed4 + QStringList{QStringLiteral("--embedded")});
    ASSERT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Server del database: (nessuno)"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Connessione del programma: B_CFG (motore incorporato)"))) << out.toStdString();
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("[Database]\r\nAltro=1\r\n"));
}

} // namespace
