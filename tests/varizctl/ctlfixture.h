#pragma once
// CtlFixture: runs the real varizctl program in an environment of its own (home, XDG folders,
// configuration folder and installation key inside a temporary folder) on copies of
// databases that the schema updater made once per test run.
//
//   TEST_F(CtlFixture, Works) { const QString db = copyOf(DatabaseKind::Cfg); auto r = ctl({"sql", "--db", db, "..."}); }
#include "common/core/variant.h"
#include "common/db/connection.h"
#include "support/isolatedenvironment.h"
#include "support/schematemplate.h"
#include "support/varizctlrun.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace variz::test {

class CtlFixture : public ::testing::Test
{
protected:
    static QString program() { return VarizctlProgram(); }
    static QString workstation() { return QStringLiteral("POSTAZIONE1"); }

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(program())) << "varizctl not built";
        ASSERT_TRUE(m_dir.isValid());
        m_isolated.emplace(m_dir.path());
        ASSERT_TRUE(m_isolated->valid());
    }

    // A path inside the test's own temporary folder.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QProcessEnvironment& env() { return m_isolated->env(); }
    const IsolatedEnvironment& isolated() const { return *m_isolated; }
    // Where the program looks for the installation key when no --key-file is given.
    QString defaultKeyFile() const { return m_isolated->defaultKeyFile(); }

    CtlRun ctl(const QStringList& args, const QByteArray& input = {}, int timeoutMs = 60000)
    {
        return RunVarizctl(args, env(), input, timeoutMs);
    }

    // Starts varizctl without waiting (servers, or a run that must meet a held lock).
    void start(QProcess& p, const QStringList& args) { StartVarizctl(p, args, env()); }

    // Starts "udp-serve" on a free port and returns the port it reports (0 when it does not start).
    int startUdpServer(QProcess& server, const QStringList& options)
    {
        start(server, QStringList{QStringLiteral("udp-serve"), QStringLiteral("--port"), QStringLiteral("0")} + options);
        QByteArray err;
        const QRegularExpression re(QStringLiteral("in ascolto sulla porta UDP (\\d+)"));
        for (int i = 0; i < 100; ++i) {
            server.waitForReadyRead(100);
            err += server.readAllStandardError();
            const auto m = re.match(QString::fromUtf8(err));
            if (m.hasMatch())
                return m.captured(1).toInt();
        }
        return 0;
    }

    // A fresh copy, in the test's folder, of a database of the kind made by the updater.
    QString copyOf(DatabaseKind kind, const QString& name = {})
    {
        const QString target = path(name.isEmpty() ? KindSection(kind) + QStringLiteral(".fdb") : name);
        CopyTemplateDatabase([kind] { return SchemaTemplate(kind); }, target);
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
    QTemporaryDir m_dir;
    std::optional<IsolatedEnvironment> m_isolated;
};

} // namespace variz::test
