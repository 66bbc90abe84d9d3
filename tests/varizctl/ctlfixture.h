#pragma once
// CtlFixture: runs the real varizctl program in an environment of its own (home, XDG folders,
// configuration folder and installation key inside a temporary folder) on copies of
// databases that the schema updater made once per test run.
//
//   TEST_F(CtlFixture, Works) { const QString db = copyOf(DatabaseKind::Cfg); auto r = ctl({"sql", "--db", db, "..."}); }
#include "common/core/variant.h"
#include "common/db/connection.h"
#include "hotel/settings/schema/newdatabase.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace variz::test {

struct CtlRun
{
    int code = -1;
    QString out;
    QString err;
};

inline std::ostream& operator<<(std::ostream& os, const CtlRun& r)
{
    return os << "exit " << r.code << "\nstdout: " << r.out.toStdString() << "\nstderr: " << r.err.toStdString();
}

class CtlFixture : public ::testing::Test
{
protected:
    static QString program() { return QStringLiteral(VARIZ_BIN_DIR "/varizctl"); }
    static QString workstation() { return QStringLiteral("POSTAZIONE1"); }

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(program())) << "varizctl not built";
        ASSERT_TRUE(m_dir.isValid());
        const QString home = path(QStringLiteral("home"));
        for (const char* sub : {"", "/.config", "/.local/share", "/.cache", "/.local/state", "/run", "/etc"})
            ASSERT_TRUE(QDir().mkpath(home + QLatin1String(sub)));
        QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        // Nothing of the user's own installation may leak into the run.
        for (const char* name : {"VARIZ_INSTALLATION_KEY", "VARIZ_DB_PASSWORD", "VARIZ_SMTP_PASSWORD", "ISC_USER",
                                 "ISC_PASSWORD"})
            m_env.remove(QLatin1String(name));
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        m_env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        m_env.insert(QStringLiteral("VARIZ_CONFIG_DIR"), home + QStringLiteral("/etc"));
    }

    // A path inside the test's own temporary folder.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QProcessEnvironment& env() { return m_env; }
    // Where the program looks for the installation key when no --key-file is given.
    QString defaultKeyFile() const { return path(QStringLiteral("home/.config/variz/installation.key")); }

    CtlRun ctl(const QStringList& args, const QByteArray& input = {}, int timeoutMs = 60000)
    {
        QProcess p;
        start(p, args);
        if (!p.waitForStarted(10000))
            return {-1, {}, QStringLiteral("not started")};
        if (!input.isEmpty())
            p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            return {-1, QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("timeout")};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // Starts varizctl without waiting (servers, or a run that must meet a held lock).
    void start(QProcess& p, const QStringList& args)
    {
        p.setProcessEnvironment(m_env);
        p.start(program(), args);
    }

    // A fresh copy, in the test's folder, of a database of the kind made by the updater.
    QString copyOf(DatabaseKind kind, const QString& name = {})
    {
        const QString target = path(name.isEmpty() ? KindSection(kind) + QStringLiteral(".fdb") : name);
        EXPECT_TRUE(QFile::copy(templateOf(kind), target)) << target.toStdString();
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    static std::unique_ptr<Connection> open(const QString& db)
    {
        auto c = std::make_unique<Connection>(db);
        c->connect();
        return c;
    }

    // One value read by a connection of its own, so it sees what varizctl committed.
    static Variant value(const QString& db, const QString& sql, const std::vector<Variant>& params = {})
    {
        return open(db)->selectValue(sql, params);
    }

private:
    static QString templateOf(DatabaseKind kind)
    {
        static QTemporaryDir root;
        static std::map<DatabaseKind, QString> built;
        auto it = built.find(kind);
        if (it != built.end())
            return it->second;
        const QString file = root.filePath(KindSection(kind) + QStringLiteral(".fdb"));
        NewDatabaseOptions options;
        options.workstation = workstation();
        options.update.reconnectDelayMs = 0;
        CreateNewDatabase(file, kind, options);
        return built[kind] = file;
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

} // namespace variz::test
