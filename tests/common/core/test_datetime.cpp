#include "common/core/clock.h"
#include "common/core/datetime.h"
#include "common/core/errors.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace variz;

TEST(DateTime, EncodeCountsDaysFromTheEpoch)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    EXPECT_EQ(EncodeDate(2024, 3, 1) - EncodeDate(2024, 2, 28), 2); // leap year
    EXPECT_EQ(EncodeDate(2023, 3, 1) - EncodeDate(2023, 2, 28), 1);
    EXPECT_EQ(EncodeDate(2000, 3, 1) - EncodeDate(2000, 2, 28), 2);  // divisible by 400
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0), 0.25);
    EXPECT_DOUBLE_EQ(EncodeTime(18, 0, 0, 0), 0.75);
}

TEST(DateTime, EncodeRejectsInvalidFields)
{
    struct Ymd { int y, m, d; };
    for (const Ymd& c : {Ymd{2023, 2, 29}, Ymd{1900, 2, 29}, Ymd{2024, 13, 1}, Ymd{2024, 0, 1},
                         Ymd{2024, 4, 31}, Ymd{0, 1, 1}, Ymd{10000, 1, 1}}) {
        TDateTime out = 42;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, out)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(out, 42);
        EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
    }
    EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 60), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
    EXPECT_THROW(EncodeTime(-1, 0, 0), EConvertError);
}

TEST(DateTime, NegativeValuesKeepAPositiveTimeOfDay)
{
    int y, m, d, h, n, s, z;
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, z);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    EXPECT_EQ(QTime(h, n, s, z), QTime(6, 0));
    EXPECT_EQ(ToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(ToDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_DOUBLE_EQ(ToDateTime(QDateTime(QDate(1899, 12, 28), QTime(18, 0))), -2.75);
    EXPECT_EQ(DateOf(-1.25), -1);
    EXPECT_DOUBLE_EQ(TimeOf(-1.25), 0.25);
}

TEST(DateTime, RoundTripsThroughQtTypes)
{
    const QDateTime samples[] = {
        QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)),
        QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
        QDateTime(QDate(1850, 6, 15), QTime(12, 34, 56, 789)),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 1)),
    };
    for (const QDateTime& dt : samples)
        EXPECT_EQ(ToQDateTime(ToDateTime(dt)), dt) << dt.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_EQ(ToQDate(EncodeDate(2026, 3, 7)), QDate(2026, 3, 7));
    EXPECT_THROW(ToDateTime(QDate()), EConvertError);
}

TEST(DateTime, MillisecondRoundingCarriesIntoTheNextDay)
{
    // 23:59:59.9995 rounds to 24:00:00.000, which is midnight of the following day.
    const TDateTime late = EncodeDate(2024, 2, 28) + 86399999.5 / 86400000.0;
    EXPECT_EQ(ToQTime(late), QTime(0, 0));
    EXPECT_EQ(ToQDate(late), QDate(2024, 2, 29));
    EXPECT_EQ(ToQDateTime(late), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    int h, n, s, z;
    DecodeTime(late, h, n, s, z);
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + z, 0);
    EXPECT_EQ(DateOf(late), EncodeDate(2024, 2, 29));
    EXPECT_EQ(TimeOf(late), 0);

    // Before the epoch the day after day -2 is day -1.
    const TDateTime lateNegative = -2 - 86399999.5 / 86400000.0;
    EXPECT_EQ(ToQDateTime(lateNegative), QDateTime(QDate(1899, 12, 29), QTime(0, 0)));

    const TDateTime justBefore = EncodeDate(2024, 2, 28) + 86399999.4 / 86400000.0;
    EXPECT_EQ(ToQDateTime(justBefore), QDateTime(QDate(2024, 2, 28), QTime(23, 59, 59, 999)));
}

TEST(DateTime, DayOfWeekStartsOnSunday)
{
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7); // a Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 10)), 1); // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 11) + 0.9), 2);
    EXPECT_THROW(DayOfWeek(std::numeric_limits<double>::quiet_NaN()), EConvertError);
}

class ProgramClockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramClock::setMachineClock([this] { return machine; });
        ProgramClock::setOffsetMs(0);
    }
    void TearDown() override
    {
        ProgramClock::setMachineClock({});
        ProgramClock::setOffsetMs(0);
    }
    QDateTime machine{QDate(2025, 7, 10), QTime(9, 30)};
};

TEST_F(ProgramClockTest, WorkingDateMovesWithTheMachineClock)
{
    EXPECT_EQ(ProgramClock::now(), machine);
    ProgramClock::setWorkingDateTime(QDateTime(QDate(2025, 7, 8), QTime(9, 30)));
    EXPECT_EQ(ProgramClock::offsetMs(), -2LL * 86400000);
    machine = machine.addSecs(3600 * 15); // the machine moves on past midnight
    EXPECT_EQ(ProgramClock::now(), QDateTime(QDate(2025, 7, 9), QTime(0, 30)));
    EXPECT_EQ(Date(), EncodeDate(2025, 7, 9));
    EXPECT_DOUBLE_EQ(Time(), EncodeTime(0, 30, 0));
    EXPECT_DOUBLE_EQ(Now(), EncodeDate(2025, 7, 9) + EncodeTime(0, 30, 0));
}

TEST(ProgramClock, RealMachineClockIsUsedWithoutAnInjectedOne)
{
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = ProgramClock::now();
    EXPECT_LE(before.msecsTo(now), 1000);
    EXPECT_GE(before.msecsTo(now), 0);
}
