// The plan format's value texts (colours, font styles, hex data) and the geometry behind the
// hit tests.
#include "common/plan/planutils.h"
#include "common/plan/plantypes.h"
#include "plantestsupport.h"
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct ColorCase
{
    const char* text;
    TColor value;
};

class TextToColorTest : public ::testing::TestWithParam<ColorCase>
{
};

TEST_P(TextToColorTest, ReadsNamesNumbersAndFallsBackToWhite)
{
    EXPECT_EQ(TextToColor(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextToColorTest,
                         ::testing::Values(ColorCase{"navy", 0x800000}, ColorCase{"NAVY", 0x800000},
                                           ColorCase{"$FF", 0x0000FF}, ColorCase{"16711680", 0xFF0000},
                                           ColorCase{"-16777201", -16777201}, ColorCase{"xyz", 0xFFFFFF},
                                           ColorCase{"12 ", 0xFFFFFF}, ColorCase{"", 0xFFFFFF}));

TEST(PlanUtils, ColorTextUsesTheSixteenNamesElseTheNumber)
{
    EXPECT_EQ(ColorToText(255), u"Red");
    EXPECT_EQ(ColorToText(256), u"256");
    EXPECT_EQ(ColorToText(-16777201), u"-16777201");
    EXPECT_EQ(ColorToText(0xC0C0C0), u"Silver");
}

TEST(PlanUtils, FontStyleLettersComeInTheFixedOrderAndReadOnlyUpperCase)
{
    TPlanFont f;
    f.Bold = f.Italic = true;
    EXPECT_EQ(FontStyleToText(f), u"IB");
    FontStyleFromText(f, QStringLiteral("bu"));
    EXPECT_EQ(FontStyleToText(f), u"");
    FontStyleFromText(f, QStringLiteral("xBU"));
    EXPECT_TRUE(f.Bold && f.Underline && !f.Italic && !f.StrikeOut);
}

TEST(PlanUtils, HexTextOfBytesAndBack)
{
    EXPECT_EQ(StreamToHex(QByteArray::fromHex("00abff")), u"00ABFF");
    EXPECT_EQ(HexToStream(QStringLiteral("00ABFF")), QByteArray::fromHex("00abff"));
    EXPECT_EQ(HexToStream(QStringLiteral("1G")), QByteArray(1, '\0'));
    // Picture data is decoded strictly: odd length or a bad digit is refused.
    QByteArray bytes;
    EXPECT_TRUE(HexToBytes(QStringLiteral("00ABFF"), bytes));
    EXPECT_FALSE(HexToBytes(QStringLiteral("00ABF"), bytes));
    EXPECT_FALSE(HexToBytes(QStringLiteral("00AG"), bytes));
}

TEST(PlanUtils, ReplaceAllAndBlankTrimming)
{
    EXPECT_EQ(StrReplaceAll(QStringLiteral("PenWidth = 3 = x"), QStringLiteral(" = "), QStringLiteral("=")), u"PenWidth=3=x");
    EXPECT_EQ(StrReplaceAll(QString(), QStringLiteral("a"), QStringLiteral("b")), u"");
    EXPECT_EQ(TrimBlanks(QStringLiteral("  \ta b\t  ")), u"\ta b\t");
}

struct NearCase
{
    int x, y;
    bool near;
};

class PointNearSegmentTest : public ::testing::TestWithParam<NearCase>
{
};

TEST_P(PointNearSegmentTest, HitsWithinWidthPlusMarginAndInsideTheSegmentsBox)
{
    const auto c = GetParam();
    EXPECT_EQ(PointNearSegment({c.x, c.y}, {0, 0}, {100, 0}, 1), c.near) << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointNearSegmentTest,
                         ::testing::Values(NearCase{50, 2, true}, NearCase{102, 0, true}, NearCase{50, 3, false},
                                           NearCase{104, 0, false}, NearCase{-2, -2, true}, NearCase{-3, 0, false}));

TEST(PlanUtils, GradientPaintsBandsAndTheRemainderInTheFinalColour)
{
    variz::test::EnsurePlanApp();
    QImage img(4, 10, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    {
        QPainter p(&img);
        GradientFill(p, 0, 0, 4, 10, 0x000000, 0x0000FF, fdTopToBottom, 255);
    }
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(0, 9), QColor(255, 0, 0));
    EXPECT_LT(img.pixelColor(0, 4).red(), img.pixelColor(0, 5).red());
    // One row: no band fits, the row takes the final colour.
    QImage row(4, 1, QImage::Format_RGB32);
    row.fill(Qt::magenta);
    {
        QPainter p(&row);
        GradientFill(p, 0, 0, 4, 1, 0x000000, 0x0000FF, fdBottomToTop, 255);
    }
    EXPECT_EQ(row.pixelColor(0, 0), QColor(0, 0, 0));
}

} // namespace
