#include "common/log/filelogger.h"

#include "common/core/clock.h"
#include "common/sys/syserrors.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace variz;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class FileLoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + "/state/variz";
        TFileLogger::SetLogRoot(root);
        ProgramClock::setOffsetMs(0);
        ProgramClock::setMachineClock([this] { return clock; });
    }
    void TearDown() override
    {
        ProgramClock::setMachineClock({});
        ProgramClock::setOffsetMs(0);
        TFileLogger::SetLogRoot(QString());
    }

    QTemporaryDir tmp;
    QString root;
    QDateTime clock{QDate(2026, 3, 3), QTime(14, 5, 9)};
};

} // namespace

TEST_F(FileLoggerTest, FileHasTheExactBytesAndName)
{
    TFileLogger log("IMP_QODEUP_LOG", "IMP_QODEUP.LOG");
    EXPECT_TRUE(QFileInfo(root + "/IMP_QODEUP_LOG").isDir());
    EXPECT_TRUE(log.LogFilePathName().isEmpty());

    log.Write("avvio", TFileLogger::LevelWarning);
    clock = clock.addSecs(1);
    log.Write(u"prezzo 1,50 € è già→ok"_s);
    log.Write("riga uno\nriga due", 2);
    log.Write("nascosta", TFileLogger::LevelDebug);
    clock = QDateTime(QDate(2026, 11, 30), QTime(23, 59, 58));
    log.Save();

    const QString expectedPath = root + "/IMP_QODEUP_LOG/30-11-2026-23.59.58-_IMP_QODEUP.LOG";
    EXPECT_EQ(log.LogFilePathName(), expectedPath);
    EXPECT_EQ(readFile(expectedPath), QByteArray("[WARN ]03-03-2026 14:05:09:avvio\r\n"
                                                 "[ERROR]03-03-2026 14:05:10:prezzo 1,50 \x80 \xE8 gi\xE0?ok\r\n"
                                                 "[WARN ]03-03-2026 14:05:10:riga uno\nriga due\r\n"));
    // The lines stay in memory, one entry per Write even with line breaks inside.
    ASSERT_EQ(log.Count(), 3);
    EXPECT_EQ(log[2], "[WARN ]03-03-2026 14:05:10:riga uno\nriga due");
}

TEST_F(FileLoggerTest, LevelsLabelsAndErrorCount)
{
    struct Case
    {
        uint8_t level;
        std::optional<QString> line;
        bool error;
    } cases[] = {
        {0, "[ERROR]03-03-2026 14:05:09:m", true},
        {1, "[ERROR]03-03-2026 14:05:09:m", true},
        {2, "[WARN ]03-03-2026 14:05:09:m", false},
        {3, std::nullopt, false},
        {4, std::nullopt, false},
        {255, std::nullopt, false},
    };
    for (const Case& c : cases) {
        TFileLogger log("LEVELS", "LEVELS.LOG");
        log.Write("m", c.level);
        EXPECT_EQ(log.HasErrors(), c.error) << int(c.level);
        if (c.line)
            EXPECT_EQ(log.Lines(), QStringList{*c.line}) << int(c.level);
        else
            EXPECT_TRUE(log.Lines().isEmpty()) << int(c.level);
    }
    TFileLogger log("LEVELS", "LEVELS.LOG");
    log.Write("errore");
    EXPECT_TRUE(log.HasErrors());
}

TEST_F(FileLoggerTest, TheLineTimeIsTheProgramClocks)
{
    ProgramClock::setOffsetMs(qint64(2) * 24 * 3600 * 1000);
    TFileLogger log("CLOCK", "CLOCK.LOG");
    log.Write("m", 2);
    EXPECT_EQ(log[0], "[WARN ]05-03-2026 14:05:09:m");
}

TEST_F(FileLoggerTest, EachSaveWritesANewFileWithEveryLine)
{
    TFileLogger log("IMP_ALTRIGEST_LOG", "IMP_ALTRIGEST.LOG");
    log.Write("uno");
    log.Save();
    const QString first = log.LogFilePathName();
    clock = clock.addSecs(1);
    log.Write("due");
    log.Save();
    const QString second = log.LogFilePathName();

    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), QByteArray("[ERROR]03-03-2026 14:05:09:uno\r\n"));
    EXPECT_EQ(readFile(second), QByteArray("[ERROR]03-03-2026 14:05:09:uno\r\n[ERROR]03-03-2026 14:05:10:due\r\n"));

    // A save in the same second writes a file of its own as well.
    log.Write("tre");
    log.Save();
    EXPECT_EQ(log.LogFilePathName(), root + "/IMP_ALTRIGEST_LOG/03-03-2026-14.05.10-2_IMP_ALTRIGEST.LOG");
    EXPECT_EQ(readFile(second).count("\r\n"), 2);
    EXPECT_EQ(readFile(log.LogFilePathName()).count("\r\n"), 3);
    EXPECT_EQ(QDir(root + "/IMP_ALTRIGEST_LOG").entryList(QDir::Files).size(), 3);
}

// Two runs of one feature saving in the same second (two loggers, or another program whose
// file is already there) each keep their own file: the first under the plain name, the
// others numbered between the hyphen and the underscore.
TEST_F(FileLoggerTest, SavesInTheSameSecondNeverReplaceAnotherFile)
{
    const QString folder = root + "/IMP_QODEUP_LOG/";
    TFileLogger first("IMP_QODEUP_LOG", "IMP_QODEUP.LOG");
    TFileLogger second("IMP_QODEUP_LOG", "IMP_QODEUP.LOG");
    TFileLogger third("IMP_QODEUP_LOG", "IMP_QODEUP.LOG");
    first.Write("prima");
    second.Write("seconda");
    third.Write("terza");
    first.Save();
    second.Save();
    // A file another program left under the next number is skipped, not replaced.
    {
        QFile other(folder + "03-03-2026-14.05.09-3_IMP_QODEUP.LOG");
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("altro programma\r\n");
    }
    third.Save();

    const struct { const TFileLogger* log; QString name; QByteArray bytes; } cases[] = {
        {&first, "03-03-2026-14.05.09-_IMP_QODEUP.LOG", "[ERROR]03-03-2026 14:05:09:prima\r\n"},
        {&second, "03-03-2026-14.05.09-2_IMP_QODEUP.LOG", "[ERROR]03-03-2026 14:05:09:seconda\r\n"},
        {nullptr, "03-03-2026-14.05.09-3_IMP_QODEUP.LOG", "altro programma\r\n"},
        {&third, "03-03-2026-14.05.09-4_IMP_QODEUP.LOG", "[ERROR]03-03-2026 14:05:09:terza\r\n"},
    };
    for (const auto& c : cases) {
        if (c.log) {
            EXPECT_EQ(c.log->LogFilePathName(), folder + c.name);
        }
        EXPECT_EQ(readFile(folder + c.name), c.bytes) << c.name.toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
}

TEST_F(FileLoggerTest, AnEmptyLogSavesAnEmptyFile)
{
    TFileLogger log("EMPTY", "EMPTY.LOG");
    log.Save();
    EXPECT_EQ(readFile(log.LogFilePathName()), QByteArray());
}

TEST_F(FileLoggerTest, AMissingFolderFailsTheSaveAndKeepsTheLines)
{
    TFileLogger log("GONE", "GONE.LOG");
    log.Write("errore");
    ASSERT_TRUE(QDir(root + "/GONE").removeRecursively());
    try {
        log.Save();
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.message(), "Impossibile creare il file " + root + "/GONE/03-03-2026-14.05.09-_GONE.LOG");
    }
    EXPECT_EQ(log.Count(), 1);
    ASSERT_TRUE(QDir().mkdir(root + "/GONE"));
    log.Save();
    EXPECT_EQ(readFile(log.LogFilePathName()), QByteArray("[ERROR]03-03-2026 14:05:09:errore\r\n"));
}

TEST_F(FileLoggerTest, TheRootIsCreatedPrivateToTheUser)
{
    EXPECT_FALSE(QFileInfo::exists(root));
    TFileLogger log("EXPORT_ADHOC_LOG", "EXPORT_ADHOC.LOG");
    EXPECT_TRUE(QFileInfo(root + "/EXPORT_ADHOC_LOG").isDir());
    EXPECT_EQ(QFileInfo(root).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(FileLoggerRoot, DefaultIsTheUsersStateFolder)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    TFileLogger::SetLogRoot(QString());
    qputenv("XDG_STATE_HOME", "/var/tmp/st");
    const QString absolute = TFileLogger::LogRoot();
    qputenv("XDG_STATE_HOME", "relative/st");
    const QString relative = TFileLogger::LogRoot();
    qunsetenv("XDG_STATE_HOME");
    const QString unset = TFileLogger::LogRoot();
    TFileLogger::SetLogRoot("/srv/logs");
    const QString set = TFileLogger::LogRoot();
    TFileLogger::SetLogRoot(QString());
    if (!saved.isNull())
        qputenv("XDG_STATE_HOME", saved);

    EXPECT_EQ(absolute, "/var/tmp/st/variz");
    EXPECT_EQ(relative, QDir::homePath() + "/.local/state/variz");
    EXPECT_EQ(unset, QDir::homePath() + "/.local/state/variz");
    EXPECT_EQ(set, "/srv/logs");
}
