#include "common/sys/processes.h"
#include "support/coreapplication.h"
#include "support/printers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace variz;

TEST(CmdLineSwitch, PlainAndValuedSwitches)
{
    struct Case
    {
        QStringList parameters;
        bool caseSensitive;
        bool found;
    } cases[] = {
        {{"/terminal"}, false, true},
        {{"/TERMINAL"}, false, true},
        {{"/terminal:3"}, false, true},
        {{"/terminale"}, false, false},
        {{"terminal"}, false, false},
        {{"-terminal"}, false, false},
        {{"/terminal3"}, false, false},
        {{"x", "/Terminal:1"}, false, true},
        {{"/TERMINAL"}, true, false},
        {{"/terminal"}, true, true},
        {{}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CmdLineSwitch(c.parameters, "terminal", u'/', u':', c.caseSensitive), c.found)
            << c.parameters.join(' ').toStdString();
}

TEST(ProcessTable, FindsThisProcessByItsFileName)
{
    variz::test::ensureCoreApplication();
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    bool seen = false;
    for (const ProcessEntry& e : ProcessTable()) {
        if (e.pid != getpid())
            continue;
        seen = true;
        EXPECT_EQ(e.exeName, own);
        EXPECT_FALSE(e.zombie);
        EXPECT_TRUE(ProcessMatches(e, own.toUpper()));
        EXPECT_TRUE(ProcessMatches(e, own + ".exe"));
        EXPECT_FALSE(ProcessMatches(e, own + "x"));
        EXPECT_FALSE(ProcessMatches(e, ""));
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(IsProcessRunning(own));
}

TEST(ProcessHandle, AReusedProcessIdIsNotTheStartedProgram)
{
    ProcessEntry self;
    for (const ProcessEntry& e : ProcessTable())
        if (e.pid == getpid())
            self = e;
    ASSERT_EQ(self.pid, getpid());
    EXPECT_TRUE(IsProcessAlive(ProcessHandle{self.pid, self.startTicks}));
    EXPECT_FALSE(IsProcessAlive(ProcessHandle{self.pid, self.startTicks + 1}));
    EXPECT_FALSE(IsProcessAlive(ProcessHandle{}));
}

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        variz::test::ensureCoreApplication();
        ASSERT_TRUE(tmp.isValid());
    }
    // A copy of sleep under a name of our own, so that no other process has it; "" on failure.
    QString sleepCopy(const QString& name)
    {
        const QString sleep = QStandardPaths::findExecutable("sleep");
        const QString copy = tmp.path() + "/" + name;
        if (sleep.isEmpty() || !QFile::copy(sleep, copy))
            return {};
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return copy;
    }
    QTemporaryDir tmp;
};

TEST_F(ProgramTest, StartsInItsFolderWithQuotedParametersAndWaits)
{
    const QString script = tmp.path() + "/report.sh";
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\npwd > out.txt\nfor a in \"$@\"; do echo \"[$a]\" >> out.txt; done\nsleep 0.3\n");
    }
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const ProcessHandle handle = StartProgram(script, "\"a b\" c");
    ASSERT_TRUE(handle.isValid());
    WaitProgram(handle, 20);
    EXPECT_FALSE(IsProcessAlive(handle));

    QFile out(tmp.path() + "/out.txt");
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(out.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{QFileInfo(tmp.path()).canonicalFilePath(), "[a b]", "[c]"}));
}

TEST_F(ProgramTest, AProgramThatCannotStartGivesNoHandle)
{
    EXPECT_FALSE(StartProgram(tmp.path() + "/missing", "").isValid());
}

TEST_F(ProgramTest, KillProcessEndsEveryProcessOfTheProgram)
{
    const QString name = QStringLiteral("vzSleep%1").arg(QRandomGenerator::global()->bounded(100000));
    const QString copy = sleepCopy(name);
    ASSERT_FALSE(copy.isEmpty());

    KillProcess(name, 100); // nobody has that name yet: nothing happens
    const ProcessHandle first = StartProgram(copy, "30");
    const ProcessHandle second = StartProgram(copy + ".exe", "30");
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    EXPECT_TRUE(IsProcessAlive(first));
    EXPECT_TRUE(IsProcessAlive(second));
    EXPECT_TRUE(IsProcessRunning(name.toUpper() + ".EXE"));

    KillProcess(name.toUpper() + ".exe", 5000);
    EXPECT_FALSE(IsProcessAlive(first));
    EXPECT_FALSE(IsProcessAlive(second));
    EXPECT_FALSE(IsProcessRunning(name));
}

TEST_F(ProgramTest, EndProcessEndsOnlyTheTrackedProcess)
{
    const QString name = QStringLiteral("vzEnd%1").arg(QRandomGenerator::global()->bounded(100000));
    const QString copy = sleepCopy(name);
    ASSERT_FALSE(copy.isEmpty());

    const ProcessHandle ours = StartProgram(copy, "30");
    const ProcessHandle other = StartProgram(copy, "30");
    ASSERT_TRUE(ours.isValid());
    ASSERT_TRUE(other.isValid());
    // A handle of the same pid with another start time is someone else's process.
    EndProcess(ProcessHandle{other.pid, other.startTicks + 1}, 100);
    EXPECT_TRUE(IsProcessAlive(other));

    EXPECT_TRUE(EndProcess(ours, 2000));
    EXPECT_FALSE(IsProcessAlive(ours));
    EXPECT_TRUE(IsProcessAlive(other)); // same program, not ours to end
    EXPECT_TRUE(EndProcess(ours, 100)); // already gone
    KillProcess(name, 2000);
}
