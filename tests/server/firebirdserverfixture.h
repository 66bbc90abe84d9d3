#pragma once
// FirebirdServerFixture: a real Firebird server of the test's own, run as a child process from
// the server package's binary: a private root with its own firebird.conf (listening on a free
// port of 127.0.0.1 only), its own security database with a SYSDBA of random password, its own
// lock folder and databases.conf. The test is skipped, saying why, when the package is absent.
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace variz::test {

class FirebirdServerFixture : public ::testing::Test
{
protected:
    static QString serverBinary() { return QStringLiteral("/usr/sbin/firebird"); }
    static QString libDir() { return QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"); }

    void SetUp() override
    {
        if (!QFileInfo(serverBinary()).isExecutable())
            GTEST_SKIP() << "Firebird server not installed (firebird3.0-server: scripts/setup.sh --server)";
        if (QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty())
            GTEST_SKIP() << "isql-fb not installed (firebird3.0-utils)";
        ASSERT_TRUE(QFileInfo::exists(VarizctlProgram())) << "varizctl not built";
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.filePath(QStringLiteral("server"));
        ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("/lock")));
        for (const char* name : {"plugins", "intl", "UDF", "firebird.msg", "plugins.conf"})
            ASSERT_TRUE(QFile::link(libDir() + u'/' + QLatin1String(name), m_root + u'/' + QLatin1String(name)));
        m_port = freePort();
        ASSERT_GT(m_port, 0);
        write(m_root + QStringLiteral("/firebird.conf"),
              QStringLiteral("ServerMode = Super\nRemoteBindAddress = 127.0.0.1\nRemoteServicePort = %1\n"
                             "SecurityDatabase = %2/security3.fdb\nUdfAccess = None\n")
                  .arg(m_port)
                  .arg(m_root)
                  .toUtf8());
        write(databasesConf(), QStringLiteral("security.db = %1/security3.fdb\n").arg(m_root).toUtf8());
        m_sysdba = QStringLiteral("Sys%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        write(sysdbaPasswordFile(), "ISC_PASSWORD=\"" + m_sysdba.toUtf8() + "\"\n");
        m_dbPassword = QStringLiteral("Db%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        write(dbPasswordFile(), m_dbPassword.toUtf8() + '\n');
        ASSERT_TRUE(initSecurityDatabase());
        ASSERT_TRUE(startServer()) << m_server.readAll().toStdString();
        m_isolated.emplace(m_dir.filePath(QStringLiteral("ws")));
        ASSERT_TRUE(m_isolated->valid());
    }

    void TearDown() override { stopServer(); }

    // "127.0.0.1/PORT", the server part of "host/port:path".
    QString server() const { return QStringLiteral("127.0.0.1/%1").arg(m_port); }
    int port() const { return m_port; }
    QString root() const { return m_root; }
    QString databasesConf() const { return m_root + QStringLiteral("/databases.conf"); }
    QString dataDir() const { return m_root + QStringLiteral("/data"); }
    QString sysdbaPasswordFile() const { return m_dir.filePath(QStringLiteral("sysdba.password")); }
    QString dbPasswordFile() const { return m_dir.filePath(QStringLiteral("db.password")); }
    QString dbPassword() const { return m_dbPassword; }

    CtlRun ctl(const QStringList& args) { return RunVarizctl(args, m_isolated->env(), {}, 240000); }

    // varizctl server-setup for this server, the hotel edition.
    CtlRun serverSetup()
    {
        return ctl({QStringLiteral("server-setup"), QStringLiteral("--server"), server(),
                    QStringLiteral("--sysdba-password-file"), sysdbaPasswordFile(), QStringLiteral("--password-file"),
                    dbPasswordFile(), QStringLiteral("--databases-conf"), databasesConf(), QStringLiteral("--data-dir"),
                    dataDir()});
    }

    bool startServer()
    {
        m_server.setProcessEnvironment(serverEnv());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(serverBinary(), {});
        if (!m_server.waitForStarted(10000))
            return false;
        for (int i = 0; i < 100; ++i) {
            QTcpSocket s;
            s.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
            if (s.waitForConnected(100))
                return true;
            if (m_server.state() != QProcess::Running)
                return false;
            QThread::msleep(100);
        }
        return false;
    }

    // Killed, as a power cut or a crash stops it: no chance to finish anything.
    void killServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(10000);
    }

    void stopServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(10000))
            killServer();
    }

private:
    static void write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(content);
    }

    static int freePort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    QProcessEnvironment serverEnv() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIREBIRD"), m_root);
        env.insert(QStringLiteral("FIREBIRD_LOCK"), m_root + QStringLiteral("/lock"));
        for (const char* name : {"ISC_USER", "ISC_PASSWORD", "VARIZ_DB_PASSWORD"})
            env.remove(QLatin1String(name));
        return env;
    }

    // The security database, made embedded through isql-fb with the server's own
    // configuration; the password goes through standard input, never a command line.
    bool initSecurityDatabase()
    {
        QProcess isql;
        isql.setProcessEnvironment(serverEnv());
        isql.setProcessChannelMode(QProcess::MergedChannels);
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
        if (!isql.waitForStarted(10000))
            return false;
        isql.write(QStringLiteral("create database '%1/security3.fdb';\ncreate user SYSDBA password '%2';\n"
                                  "commit;\nquit;\n")
                       .arg(m_root, m_sysdba)
                       .toUtf8());
        isql.closeWriteChannel();
        isql.waitForFinished(60000);
        const QByteArray out = isql.readAll();
        EXPECT_TRUE(out.trimmed().isEmpty()) << out.toStdString();
        return isql.exitCode() == 0 && QFileInfo::exists(m_root + QStringLiteral("/security3.fdb"));
    }

    QTemporaryDir m_dir;
    QString m_root;
    int m_port = 0;
    QString m_sysdba;
    QString m_dbPassword;
    QProcess m_server;
    std::optional<IsolatedEnvironment> m_isolated;
};

} // namespace variz::test
