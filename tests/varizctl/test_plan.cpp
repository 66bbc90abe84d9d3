// plan-check and plan-render: a plan read and written back for support, and drawn to a PNG.
#include "ctlfixture.h"
#include <QImage>
#include <QTemporaryDir>

namespace variz::test {
namespace {

using PlanCtl = CtlFixture;

const QString kPlans = QStringLiteral(VARIZ_TEST_DATA_DIR "/plan/");

TEST_F(PlanCtl, CheckWritesThePlanBackAndReportsOneThatDiffers)
{
    for (const char* file : {"utf8.pln", "roundtrip.pln"}) {
        const CtlRun same = ctl({QStringLiteral("plan-check"), kPlans + QLatin1String(file)});
        EXPECT_EQ(same.code, 0) << same;
        EXPECT_TRUE(same.out.contains(QStringLiteral("\r\nEnd\r\n"))) << same;
    }
    // render.pln leaves keys out: its written form appends them to each block.
    const CtlRun differs = ctl({QStringLiteral("plan-check"), kPlans + QStringLiteral("render.pln")});
    EXPECT_EQ(differs.code, 1) << differs;
    EXPECT_TRUE(differs.out.contains(QStringLiteral("  PenMode=4\r\n"))) << differs;
    EXPECT_TRUE(differs.err.contains(QStringLiteral("differisce dal file (prima differenza alla riga 20)"))) << differs;
    const CtlRun missing = ctl({QStringLiteral("plan-check"), kPlans + QStringLiteral("nessuno.pln")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(ctl({QStringLiteral("plan-check")}).code, 2);
}

TEST_F(PlanCtl, RenderDrawsThePlanAtTheGivenSize)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("piano.png"));
    const CtlRun r = ctl({QStringLiteral("plan-render"), kPlans + QStringLiteral("render.pln"), QStringLiteral("--png"), png,
                          QStringLiteral("--width"), QStringLiteral("350"), QStringLiteral("--height"), QStringLiteral("300")});
    ASSERT_EQ(r.code, 0) << r;
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(350, 300));
    EXPECT_EQ(image.pixelColor(60, 50), QColor(0, 255, 0)) << "the green table";
    for (const QStringList& bad : {QStringList{QStringLiteral("--png"), png}, QStringList{QStringLiteral("--width"), QStringLiteral("0")}})
        EXPECT_EQ(ctl(QStringList{QStringLiteral("plan-render"), kPlans + QStringLiteral("render.pln")} + bad).code, 2);
}

} // namespace
} // namespace variz::test
