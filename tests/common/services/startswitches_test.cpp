#include "common/services/startswitches.h"

#include "common/log/filelogger.h"
#include "support/printers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;

TEST(StartSwitches, NoMessageInAnyCaseButWithNothingAfterIt)
{
    struct Case
    {
        QStringList parameters;
        bool noMessage;
    } cases[] = {
        {{"/nomessage"}, true},
        {{"/NoMessage"}, true},
        {{"x", "/NOMESSAGE"}, true},
        {{"/nomessage:1"}, false},
        {{"/nomessages"}, false},
        {{"nomessage"}, false},
        {{"-nomessage"}, false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNoMessage(c.parameters), c.noMessage) << c.parameters.join(' ').toStdString();
}

TEST(StartSwitches, LogSwitchesFromTheCommandLine)
{
    ReadLogSwitches({"/LogMenu", "/nomessage"});
    EXPECT_TRUE(LogMenuSwitch());
    EXPECT_FALSE(LogCSepAutoSwitch());
    ReadLogSwitches({"/logcsepauto", "/logmenu:x"});
    EXPECT_FALSE(LogMenuSwitch());
    EXPECT_TRUE(LogCSepAutoSwitch());
    ReadLogSwitches({});
    EXPECT_FALSE(LogMenuSwitch());
    EXPECT_FALSE(LogCSepAutoSwitch());
}

class FeatureLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        TFileLogger::SetLogRoot(tmp.path());
    }
    void TearDown() override
    {
        SetLogMenuSwitch(true);
        SetLogCSepAutoSwitch(true);
        ApriLogMenu(false);
        ApriLogCSepAuto(false);
        SetLogMenuSwitch(false);
        SetLogCSepAutoSwitch(false);
        TFileLogger::SetLogRoot(QString());
    }
    QTemporaryDir tmp;
};

TEST_F(FeatureLogTest, WithoutTheSwitchNothingIsOpenedOrCreated)
{
    SetLogMenuSwitch(false);
    SetLogCSepAutoSwitch(false);
    ApriLogMenu(true);
    ApriLogCSepAuto(true);
    EXPECT_EQ(LogMenu(), nullptr);
    EXPECT_EQ(LogCSepAuto(), nullptr);
    ApriLogMenu(false); // closing with the switch off does nothing
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(FeatureLogTest, WithTheSwitchTheLogOpensAndCloses)
{
    SetLogMenuSwitch(true);
    ApriLogMenu(true);
    ASSERT_NE(LogMenu(), nullptr);
    EXPECT_EQ(LogCSepAuto(), nullptr);
    EXPECT_TRUE(QFileInfo(tmp.path() + "/LOGMENU").isDir());
    LogMenu()->Write("comanda 12", 2);
    ApriLogMenu(true); // already open: the same log, lines kept
    ASSERT_EQ(LogMenu()->Count(), 1);
    LogMenu()->Save();
    EXPECT_TRUE(LogMenu()->LogFilePathName().endsWith("-_LOGMENU.LOG"));
    ApriLogMenu(false);
    EXPECT_EQ(LogMenu(), nullptr);

    SetLogCSepAutoSwitch(true);
    ApriLogCSepAuto(true);
    ASSERT_NE(LogCSepAuto(), nullptr);
    LogCSepAuto()->Save();
    EXPECT_TRUE(LogCSepAuto()->LogFilePathName().startsWith(tmp.path() + "/LOGCSEPAUTO/"));
    EXPECT_TRUE(LogCSepAuto()->LogFilePathName().endsWith("-_LOGCSEPAUTO.LOG"));
}
