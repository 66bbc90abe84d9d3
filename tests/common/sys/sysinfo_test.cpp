#include "common/sys/sysinfo.h"
#include "support/printers.h"

#include "common/core/clock.h"

#include <QLocale>
#include <cerrno>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace variz;

TEST(DSTChangeTime, LastSundaysOfMarchAndOctober)
{
    struct Case
    {
        bool start;
        int year;
        int month, day, hour;
    } cases[] = {
        {true, 2026, 3, 29, 2},
        {false, 2026, 10, 25, 3},
        {true, 2024, 3, 31, 2},   // the last day itself is a Sunday
        {false, 2021, 10, 31, 3}, // the last day itself is a Sunday
        {true, 2025, 3, 30, 2},
        {false, 2025, 10, 26, 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DSTChangeTime(c.start, c.year), EncodeDate(c.year, c.month, c.day) + EncodeTime(c.hour, 0, 0))
            << c.year << " " << c.start;
}

TEST(DSTChangeTime, NegativeYearTakesTheProgramClocksYear)
{
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2027, 6, 1), QTime(12, 0)); });
    const TDateTime start = DSTChangeTime(true, -1);
    ProgramClock::setMachineClock({});
    EXPECT_DOUBLE_EQ(start, EncodeDate(2027, 3, 28) + EncodeTime(2, 0, 0));
}

TEST(SysInfo, CountryDialCodes)
{
    EXPECT_EQ(CountryDialCode(QLocale::Italy), 39);
    EXPECT_EQ(CountryDialCode(QLocale::SanMarino), 378);
    EXPECT_EQ(CountryDialCode(QLocale::Germany), 49);
    EXPECT_EQ(CountryDialCode(QLocale::UnitedStates), 1);
    EXPECT_EQ(CountryDialCode(QLocale::AnyTerritory), 0);
}

TEST(SysInfo, UserAndSystem)
{
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(WindowsUserName(), QString::fromLocal8Bit(pw->pw_name));

    OSVersionInfo info;
    GetOSVersionInfo(info);
    EXPECT_EQ(info.platform, "Linux");
    EXPECT_GT(info.major, 0);
    EXPECT_TRUE(info.servicePack.startsWith(QString::number(info.major) + "."));
    EXPECT_TRUE(IsVistaOrLater());

    errno = ENOENT;
    EXPECT_EQ(LastErrorText(), "No such file or directory");
}
