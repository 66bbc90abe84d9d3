#include "common/sys/files.h"
#include "common/sys/syserrors.h"
#include "support/coreapplication.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace variz;

namespace {

QByteArray randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(QRandomGenerator::global()->bounded(256));
    return data;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(BuildPath, JoinsPartsWithOneSeparator)
{
    struct Case
    {
        QStringList parts;
        bool trailing;
        QChar separator;
        QString expected;
    } cases[] = {
        {{"/", "Dati", "file.txt"}, false, u'/', "/Dati/file.txt"},
        {{"/srv/", "Dati/"}, true, u'/', "/srv/Dati/"},
        {{"/srv", "Dati/"}, false, u'/', "/srv/Dati"},
        {{"/srv", "Dati"}, true, u'/', "/srv/Dati/"},
        {{"", "Dati", "x"}, false, u'/', "Dati/x"},
        {{}, true, u'/', "/"},
        {{"C:", "Dati", "file.txt"}, false, u'\\', "C:\\Dati\\file.txt"},
        {{"C:\\", "Dati\\"}, true, u'\\', "C:\\Dati\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildPath(c.parts, c.trailing, c.separator), c.expected) << c.parts.join('|').toStdString();
}

TEST(FullFileName, AddsOneSeparatorOnlyWhenNeeded)
{
    EXPECT_EQ(FullFileName("", "a.txt"), "a.txt");
    EXPECT_EQ(FullFileName("/srv", "a.txt"), "/srv/a.txt");
    EXPECT_EQ(FullFileName("/srv/", "a.txt"), "/srv/a.txt");
}

TEST(AppFileName, SubFolderGetsOneSeparatorOnEachSide)
{
    variz::test::ensureCoreApplication();
    const QString dir = QCoreApplication::applicationDirPath();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_EQ(AppFileName("a.ini"), dir + "/a.ini");
    EXPECT_EQ(AppFileName("a.rep", "Reports"), dir + "/Reports/a.rep");
    EXPECT_EQ(AppFileName("a.rep", "/Reports/"), dir + "/Reports/a.rep");
}

TEST(IsValidPath, LinuxFullPathsAndFileNames)
{
    struct Case
    {
        QString path;
        bool fullPath;
        bool valid;
    } cases[] = {
        {"/srv/dati", true, true},
        {"//srv/dati", true, true},
        {"dati/sub", true, true},
        {"  /srv/dati  ", true, true},
        {"/srv//dati", true, false},
        {"/srv/da:ti", true, false},
        {"C:\\Dati", true, false},
        {"/srv/da?ti", true, false},
        {"/srv/a|b", true, false},
        {"", true, false},
        {"   ", false, false},
        {"file.txt", false, true},
        {"a?b.txt", false, false},
        {"dir/file.txt", false, false},
        {"a<b>", false, false},
        {"with \"quotes\"", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidPath(c.path, c.fullPath), c.valid) << c.path.toStdString() << " full=" << c.fullPath;
}

class FolderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString path(const QString& rel) const { return tmp.path() + "/" + rel; }
    QTemporaryDir tmp;
};

TEST_F(FolderTest, ForceDirectoriesCreatesEveryMissingFolder)
{
    EXPECT_TRUE(ForceDirectoriesEx(path("A/B/file.txt"), true));
    EXPECT_TRUE(QFileInfo(path("A/B")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("A/B/file.txt")));

    EXPECT_TRUE(ForceDirectoriesEx(path("C/D"), false));
    EXPECT_TRUE(QFileInfo(path("C/D")).isDir());
    EXPECT_TRUE(ForceDirectoriesEx(path("E/F/"), false));
    EXPECT_TRUE(QFileInfo(path("E/F")).isDir());
    // Already there: nothing to do, still true.
    EXPECT_TRUE(ForceDirectoriesEx(path("C/D"), false));
}

TEST_F(FolderTest, ForceDirectoriesRefusesWhatNamesNoFolder)
{
    EXPECT_FALSE(ForceDirectoriesEx("/", false));
    EXPECT_FALSE(ForceDirectoriesEx("/file.txt", true));
    EXPECT_FALSE(ForceDirectoriesEx("", false));
    EXPECT_FALSE(ForceDirectoriesEx(path("bad:name/x"), false));
    EXPECT_FALSE(ForceDirectoriesEx(path("a//b"), false));
    EXPECT_FALSE(QFileInfo::exists(path("a")));
}

TEST_F(FolderTest, ForceDirectoriesStopsAtAFileInTheWayKeepingWhatItMade)
{
    ASSERT_TRUE(QDir().mkdir(path("A")));
    writeFile(path("A/plain"), "x");
    EXPECT_FALSE(ForceDirectoriesEx(path("A/plain/B/C"), false));
    EXPECT_FALSE(QFileInfo::exists(path("A/plain/B")));
}

TEST_F(FolderTest, ForceDirectoriesRelativeToTheCurrentFolder)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    const bool made = ForceDirectoriesEx("R1/R2/out.txt", true);
    const bool nothing = ForceDirectoriesEx("only.txt", true);
    QDir::setCurrent(previous);
    EXPECT_TRUE(made);
    EXPECT_TRUE(QFileInfo(path("R1/R2")).isDir());
    EXPECT_FALSE(nothing);
}

TEST_F(FolderTest, FindFilesHonoursMaskAndAttributes)
{
    for (const char* name : {"a.txt", "B.TXT", "c[1].txt", ".hidden.txt", "noext", "d.log"})
        writeFile(path(name), "x");
    ASSERT_TRUE(QDir().mkdir(path("sub.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600), 0);

    struct Case
    {
        QString mask;
        int attributes;
        QStringList expected;
    } cases[] = {
        {"*.txt", 0, {"B.TXT", "a.txt", "c[1].txt"}},
        {"*.TXT", 0, {"B.TXT", "a.txt", "c[1].txt"}},
        {"?.txt", 0, {"B.TXT", "a.txt"}},
        {"c[1].txt", 0, {"c[1].txt"}},
        {"*.txt", faHidden, {".hidden.txt", "B.TXT", "a.txt", "c[1].txt"}},
        {"*.txt", faDirectory, {"B.TXT", "a.txt", "c[1].txt", "sub.txt"}},
        {"*.txt", faSysFile, {"B.TXT", "a.txt", "c[1].txt", "pipe.txt"}},
        {"*.*", 0, {"B.TXT", "a.txt", "c[1].txt", "d.log", "noext"}},
        {"*.none", 0, {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        const int count = FindFiles(tmp.path(), c.mask, c.attributes, &found, false);
        found.sort();
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(found, expected) << c.mask.toStdString() << " " << c.attributes;
        EXPECT_EQ(count, expected.size()) << c.mask.toStdString();
    }

    QStringList withPath;
    FindFiles(tmp.path(), "a.txt", 0, &withPath, true);
    EXPECT_EQ(withPath, QStringList{path("a.txt")});
    // The folder may be given with its trailing separator; no list still counts.
    EXPECT_EQ(FindFiles(tmp.path() + "/", "a.txt", 0, nullptr, true), 1);
}

TEST_F(FolderTest, DeleteFilesCountsMatchesAndSkipsFolders)
{
    for (const char* name : {"a.tmp", "b.tmp", "keep.txt"})
        writeFile(path(name), "x");
    ASSERT_TRUE(QDir().mkdir(path("dir.tmp")));
    EXPECT_EQ(DeleteFiles(tmp.path(), "*.tmp", faDirectory), 3);
    EXPECT_FALSE(QFileInfo::exists(path("a.tmp")));
    EXPECT_FALSE(QFileInfo::exists(path("b.tmp")));
    EXPECT_TRUE(QFileInfo(path("dir.tmp")).isDir());
    EXPECT_TRUE(QFileInfo::exists(path("keep.txt")));
}

TEST_F(FolderTest, CopiaFileIsByteIdenticalAroundTheBlockSize)
{
    for (int size : {0, 1, 8191, 8192, 8193, 16384, 100000}) {
        const QByteArray data = randomBytes(size);
        writeFile(path("src.bin"), data);
        writeFile(path("dst.bin"), QByteArray(200000, 'z')); // an existing, longer target
        CopiaFile(path("src.bin"), path("dst.bin"));
        EXPECT_EQ(readFile(path("dst.bin")), data) << size;
    }
}

TEST_F(FolderTest, CopiaFileIntoAFolderKeepsTheSourceName)
{
    writeFile(path("report.pdf"), "pdf");
    ASSERT_TRUE(QDir().mkdir(path("archive")));
    CopiaFile(path("report.pdf"), path("archive"));
    EXPECT_EQ(readFile(path("archive/report.pdf")), QByteArray("pdf"));
}

TEST_F(FolderTest, CopiaFileErrors)
{
    try {
        CopiaFile(path("missing.bin"), path("out.bin"));
        FAIL() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.message(), "Impossibile aprire il file " + path("missing.bin"));
    }
    writeFile(path("src.bin"), "abc");
    try {
        CopiaFile(path("src.bin"), path("nofolder/out.bin"));
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.message(), "Impossibile creare il file " + path("nofolder/out.bin"));
    }
}

TEST_F(FolderTest, CopiaFileOntoItselfIsRefusedAndKeepsTheContent)
{
    writeFile(path("src.bin"), "precious");
    EXPECT_THROW(CopiaFile(path("src.bin"), path("src.bin")), EFCreateError);
    EXPECT_THROW(CopiaFile(path("src.bin"), tmp.path()), EFCreateError);
    EXPECT_EQ(readFile(path("src.bin")), QByteArray("precious"));
}

TEST_F(FolderTest, RecycleFileMovesToTheTrash)
{
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("share")));
    writeFile(path("old.txt"), "x");
    const bool moved = RecycleFile(path("old.txt"));
    const bool missing = RecycleFile(path("never.txt"));
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(QFileInfo::exists(path("old.txt")));
    EXPECT_EQ(readFile(path("share/Trash/files/old.txt")), QByteArray("x"));
    EXPECT_TRUE(QFileInfo::exists(path("share/Trash/info/old.txt.trashinfo")));
    EXPECT_FALSE(missing);
}
