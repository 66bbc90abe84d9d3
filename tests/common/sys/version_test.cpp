#include "common/sys/version.h"
#include "support/coreapplication.h"
#include "support/printers.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace variz;

TEST(Version, PatternsOfTheSystem)
{
    const VersionNumbers v{5, 22, 0, 1795};
    EXPECT_EQ(FormatVersion("%d.%d.%.2d", v), "5.22.00");
    EXPECT_EQ(FormatVersion("%d.%d.%.2d.%d", v), "5.22.00.1795");
    EXPECT_EQ(FormatVersion("%d.%d.%.2d", VersionNumbers{1, 0, 123, 0}), "1.0.123");
}

TEST(Version, TheProgramsVersionComesFromTheBuild)
{
    const QStringList parts = ProgramVersionText().split('.');
    ASSERT_GE(parts.size(), 2);
    const VersionNumbers v = ProgramVersion();
    EXPECT_EQ(parts.at(0).toInt(), v.major);
    EXPECT_EQ(parts.at(1).toInt(), v.minor);
    EXPECT_EQ(parts.value(2, "0").toInt(), v.release);
    EXPECT_EQ(GetAppVersion("%d.%d.%d"), QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.release));
}

TEST(Version, OnlyTheProgramsOwnFileHasAVersion)
{
    variz::test::ensureCoreApplication();
    uint16_t a = 9, b = 9, c = 9, d = 9;
    ASSERT_TRUE(GetFileVersion(QCoreApplication::applicationFilePath(), a, b, c, d));
    const VersionNumbers v = ProgramVersion();
    EXPECT_EQ(a, v.major);
    EXPECT_EQ(b, v.minor);
    EXPECT_EQ(c, v.release);
    EXPECT_EQ(d, v.build);

    EXPECT_FALSE(GetFileVersion("/bin/sh", a, b, c, d));
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_FALSE(GetFileVersion("/nonexistent/program", a, b, c, d));
}
