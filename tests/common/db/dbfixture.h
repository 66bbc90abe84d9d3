#pragma once
// DbFixture: a fresh embedded database per test. Every test works on its own copy, in a
// temporary folder, of a template file, connected as conn(). The template (an empty UTF8
// database, plus whatever initTemplate() adds) is built once and shared by the test
// processes of a run (see support/templatedatabase.h).
//
//   class MyTest : public variz::test::DbFixture {};
//   TEST_F(MyTest, Works) { conn().executeImmediate("CREATE TABLE T (A INTEGER)"); }
//
// A subclass that needs a different starting schema overrides templateName() and
// initTemplate(), or templateFile() when the template is made elsewhere (SchemaFixture).
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include "support/templatedatabase.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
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
    // The template file. By default built by initTemplate() and keyed by the test
    // executable, whose code decides its content.
    virtual QString templateFile()
    {
        return TemplateDatabase(templateName(), ExecutableIdentity(), [this](const QString& path) {
            Connection c(path);
            c.createDatabase();
            initTemplate(c);
            c.disconnect();
        });
    }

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
        m_path = m_dir.filePath(QStringLiteral("test.fdb"));
        CopyTemplateDatabase([this] { return templateFile(); }, m_path);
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
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Connection> m_conn;
};

} // namespace variz::test
