// The template files that the test processes of a run share: built once for a name and key,
// again when the key changes, never left half-made, and once when many ask at the same time.
#include "support/templatedatabase.h"
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace variz::test {
namespace {

class TemplateDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_saved = qgetenv("VARIZ_TEMPLATE_DIR");
        qputenv("VARIZ_TEMPLATE_DIR", m_dir.filePath(QStringLiteral("templates")).toUtf8());
    }
    void TearDown() override
    {
        if (m_saved.isEmpty())
            qunsetenv("VARIZ_TEMPLATE_DIR");
        else
            qputenv("VARIZ_TEMPLATE_DIR", m_saved);
    }

    // A build that writes the key into the file and counts its runs.
    std::function<void(const QString&)> writer(const QByteArray& content)
    {
        return [this, content](const QString& path) {
            ++builds;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        };
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::atomic<int> builds{0};

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

TEST_F(TemplateDatabaseTest, IsBuiltOncePerKeyAndAgainForANewKey)
{
    const QString first = TemplateDatabase(QStringLiteral("t"), "script 1", writer("1"));
    EXPECT_EQ(TemplateDatabase(QStringLiteral("t"), "script 1", writer("other")), first);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(read(first), "1");

    const QString second = TemplateDatabase(QStringLiteral("t"), "script 2", writer("2"));
    EXPECT_NE(second, first) << "a changed update script gives a new template";
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(read(second), "2");
}

TEST_F(TemplateDatabaseTest, AFailedBuildLeavesNothingAndTheNextCallBuilds)
{
    auto failing = [](const QString& path) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("half");
        throw std::runtime_error("update failed");
    };
    EXPECT_THROW(TemplateDatabase(QStringLiteral("t"), "k", failing), std::runtime_error);
    const QString path = TemplateDatabase(QStringLiteral("t"), "k", writer("whole"));
    EXPECT_EQ(read(path), "whole");
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
}

TEST_F(TemplateDatabaseTest, CallersAtTheSameTimeShareOneBuild)
{
    std::vector<QString> paths(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < paths.size(); ++i)
        threads.emplace_back([&, i] {
            paths[i] = TemplateDatabase(QStringLiteral("t"), "k", [this](const QString& path) {
                ++builds;
                QFile f(path);
                f.open(QIODevice::WriteOnly);
                for (int n = 0; n < 2000; ++n)
                    f.write(QByteArray(512, 'x'));
            });
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(builds, 1);
    for (const QString& p : paths)
        EXPECT_EQ(p, paths[0]);
    EXPECT_EQ(read(paths[0]).size(), 2000 * 512) << "no caller saw a half-written file";
}

TEST_F(TemplateDatabaseTest, ACopyOfATemplateThatVanishedBuildsItAgain)
{
    const QString path = TemplateDatabase(QStringLiteral("t"), "k", writer("v"));
    const QString copy = QFileInfo(path).path() + QStringLiteral("/copy");
    int asked = 0;
    CopyTemplateDatabase(
        [&] {
            if (asked++ == 0) {
                QFile::remove(path); // another run empties the folder between the look-up and the copy
                return path;
            }
            return TemplateDatabase(QStringLiteral("t"), "k", writer("v"));
        },
        copy);
    EXPECT_EQ(read(copy), "v");
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(QFile::permissions(copy) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

} // namespace
} // namespace variz::test
