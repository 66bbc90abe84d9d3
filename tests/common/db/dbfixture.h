#pragma once
// DbFixture: a fresh embedded database per test. The first test of a run creates a
// template file (an empty UTF8 database, plus whatever initTemplate() adds); every test
// then works on its own copy in a temporary folder, connected as conn().
//
//   class MyTest : public variz::test::DbFixture {};
//   TEST_F(MyTest, Works) { conn().executeImmediate("CREATE TABLE T (A INTEGER)"); }
//
// A subclass that needs a different starting schema overrides templateName() and
// initTemplate(); each template name is built once per run.
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace variz::test {

class DbFixture : public ::testing::Test
{
protected:
    Connection& conn() { return *m_conn; }
    QString dbPath() const { return m_path; }
    QString tempDir() const { return m_dir.path(); }

    // Another connection to the same file (for visibility and conflict tests).
    std::unique_ptr<Connection> newConnection() const
    {
        auto c = std::make_unique<Connection>(m_path);
        c->connect();
        return c;
    }

    virtual QString templateName() const { return QStringLiteral("empty"); }
    virtual void initTemplate(Connection&) {}

    // Creates an empty database at path (disconnected afterwards).
    static void createDatabaseFile(const QString& path)
    {
        Connection c(path);
        c.createDatabase();
        c.disconnect();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString tpl = templatePath();
        m_path = m_dir.filePath(QStringLiteral("test.fdb"));
        ASSERT_TRUE(QFile::copy(tpl, m_path)) << "cannot copy " << tpl.toStdString();
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        m_conn = std::make_unique<Connection>(m_path);
        m_conn->connect();
    }

    void TearDown() override
    {
        if (m_conn)
            m_conn->disconnect();
        m_conn.reset();
    }

private:
    QString templatePath()
    {
        static QTemporaryDir root; // removed at exit
        static std::map<QString, QString> built;
        const QString name = templateName();
        auto it = built.find(name);
        if (it != built.end())
            return it->second;
        const QString path = root.filePath(name + QStringLiteral(".fdb"));
        {
            Connection c(path);
            c.createDatabase();
            initTemplate(c);
            c.disconnect();
        }
        built[name] = path;
        return path;
    }

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Connection> m_conn;
};

} // namespace variz::test
