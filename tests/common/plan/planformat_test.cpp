// The plan text: hand-written plans read and written back byte for byte, the reader's rules
// line by line, and the limits that keep a damaged plan from doing harm.
#include "common/plan/plananigif.h"
#include "common/plan/plananipicture.h"
#include "common/plan/planbox.h"
#include "common/plan/plancontrol.h"
#include "common/plan/planpicture.h"
#include "common/plan/plantext.h"
#include "plantestsupport.h"
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class PlanFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsurePlanApp();
        plan.SetSize(720, 640);
    }

    QByteArray saved()
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        plan.SaveToStream(out);
        return out.data();
    }

    void load(const QByteArray& bytes)
    {
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        plan.LoadFromStream(in);
    }

    TPlanControl plan;
};

TEST_F(PlanFormatTest, HandWrittenPlansReadAndWriteBackByteForByte)
{
    for (const char* name : {"roundtrip.pln", "utf8.pln"}) {
        const QByteArray original = ReadBytes(PlanData(QString::fromLatin1(name)));
        ASSERT_FALSE(original.isEmpty()) << name;
        load(original);
        const QByteArray again = saved();
        if (again != original) {
            QFile actual(QDir::temp().filePath(QString::fromLatin1(name) + QStringLiteral(".actual")));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(again);
            ADD_FAILURE() << name << " written back differently, see " << actual.fileName().toStdString();
        }
    }
}

TEST_F(PlanFormatTest, TheRoundTripPlanIsReadIntoTheRightObjects)
{
    plan.LoadFromFile(PlanData(QStringLiteral("roundtrip.pln")));
    ASSERT_EQ(plan.Layers.Count(), 2);
    EXPECT_EQ(plan.Layers[1]->Name, u"Terrazza");
    auto* table = plan.ObjectByName<TPlanBox>(QStringLiteral("t12"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ID(), 120);
    EXPECT_EQ(table->PropertyValue(QStringLiteral("Coperti")), u"4");
    EXPECT_EQ(table->Parent()->Name(), u"Sala");
    auto* caption = plan.ObjectByID<TPlanText>(121);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Parent(), table);
    EXPECT_EQ(caption->Text(), QString::fromUtf8("Tavolo 12 è già pagato 10 €"));
    EXPECT_TRUE(caption->Font().Bold && caption->Font().Italic);
    EXPECT_EQ(plan.ObjectByCustomProperty<TPlanBox>(QStringLiteral("coperti"), QStringLiteral("4")), table);
    // Standard pictures shared by name, pictures of their own, frames side by side, GIF frames.
    EXPECT_EQ(plan.PictureCount(), 4);
    EXPECT_EQ(plan.ObjectByID<TPlanPicture>(150)->Picture().image().size(), QSize(4, 2));
    EXPECT_EQ(plan.ObjectByID<TPlanPicture>(151)->Picture().kind(), TPlanGraphic::JPEG);
    EXPECT_EQ(plan.ObjectByID<TPlanPicture>(152)->Picture().kind(), TPlanGraphic::Metafile);
    EXPECT_EQ(plan.ObjectByID<TPlanAniPicture>(160)->ImageCount(), 2);
    EXPECT_EQ(plan.ObjectByID<TPlanAniPicture>(160)->FrameWidth(), 2);
    EXPECT_EQ(plan.ObjectByID<TPlanAniGif>(170)->FrameCount(), 2);
    EXPECT_EQ(plan.ObjectByID<TPlanAniGif>(171)->GIFImage().FrameDelay(0), 100);
    // Lookups by class find descendants too: a text is a box.
    EXPECT_EQ(plan.ObjectByID<TPlanBox>(211)->ObjectTypeDescr(), u"Text");
}

TEST_F(PlanFormatTest, CharactersOutsideTheCodePageComeBackAsQuestionMarks)
{
    auto* t = new TPlanText(&plan);
    t->SetText(QString::fromUtf8("Caffè € 日本"));
    const QByteArray bytes = saved();
    EXPECT_TRUE(bytes.contains("Caption=Caff\xE8 \x80 ??\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    load(bytes);
    EXPECT_EQ(plan.ObjectByID<TPlanText>(0)->Text(), QString::fromUtf8("Caffè € ??"));
}

// One reader case: a plan text, then what it must leave.
struct ReaderCase
{
    const char* name;
    QStringList lines;
    std::function<void(TPlanControl&)> check;
};

class PlanReaderTest : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(PlanReaderTest, ReadsTheLineAsTheGrammarSays)
{
    EnsurePlanApp();
    TPlanControl plan;
    plan.SetSize(640, 480);
    plan.SetScaleX(700);
    plan.SetScaleY(600);
    auto* keep = new TPlanBox(&plan);
    keep->SetID(99);
    try {
        plan.Parse(GetParam().lines);
    } catch (const EDadoduPlanException&) {
    }
    GetParam().check(plan);
}

const QStringList kTwoLayers = {QStringLiteral("NewLayer Sala,1,0"), QStringLiteral("NewLayer Bar,1,0")};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanReaderTest,
    ::testing::Values(
        ReaderCase{"EmptyListLeavesThePlan", {},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.ObjectByID<TPlanBox>(99) != nullptr, true);
                       EXPECT_EQ(p.ScaleX(), 700);
                   }},
        ReaderCase{"ScaleZeroAndNegativeGive500", {QStringLiteral("Scale 0,-5")},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.ScaleX(), 500);
                       EXPECT_EQ(p.ScaleY(), 500);
                   }},
        ReaderCase{"ScaleWithoutCommaChangesNothing", {QStringLiteral("Scale 640")},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.ScaleX(), 700);
                       EXPECT_EQ(p.ScaleY(), 600);
                   }},
        ReaderCase{"BlankBeforeCommentMakesScaleYUnreadable", {QStringLiteral("Scale 640,480 ;x")},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.ScaleX(), 640);
                       EXPECT_EQ(p.ScaleY(), 600);
                   }},
        ReaderCase{"ScaleNeedsItsBlank", {QStringLiteral("Scale640,480")},
                   [](TPlanControl& p) { EXPECT_EQ(p.ScaleX(), 700); }},
        ReaderCase{"LowerCaseKeywordsRead",
                   {QStringLiteral("scale 320,240"), QStringLiteral("newlayer Sala,1,0"), QStringLiteral("object box"),
                    QStringLiteral("ID=5"), QStringLiteral("end")},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.ScaleX(), 320);
                       EXPECT_NE(p.ObjectByID<TPlanBox>(5), nullptr);
                   }},
        ReaderCase{"CommentAfterTypeWordIsAnUnknownObject",
                   {QStringLiteral("Object Box ;c")},
                   [](TPlanControl& p) {
                       QStringList lines = {QStringLiteral("Object Box ;c")};
                       try {
                           p.Parse(lines);
                           ADD_FAILURE() << "no error";
                       } catch (const EDadoduPlanException& e) {
                           EXPECT_EQ(e.message(), u"Unknown plan object: Box ");
                       }
                       EXPECT_EQ(p.Layers.Count(), 1);
                       EXPECT_EQ(p.Layers[0]->Name, u"Default");
                   }},
        ReaderCase{"LayerNamesDifferingInCaseGiveOneLayer",
                   {QStringLiteral("NewLayer Sala,1,0"), QStringLiteral("NewLayer SALA,0")},
                   [](TPlanControl& p) {
                       ASSERT_EQ(p.Layers.Count(), 1);
                       EXPECT_FALSE(p.Layers[0]->Visible());
                       EXPECT_FALSE(p.Layers[0]->ReadOnly());
                   }},
        ReaderCase{"ObjectOnAMissingLayerGoesToLayerZero",
                   kTwoLayers + QStringList{QStringLiteral("Object Box"), QStringLiteral("ID=1"), QStringLiteral("Layer=7"),
                                            QStringLiteral("End")},
                   [](TPlanControl& p) { EXPECT_EQ(p.ObjectByID<TPlanBox>(1)->Layer(), p.Layers[0]); }},
        ReaderCase{"SetFontLowerCaseStylesSetNoStyle", {QStringLiteral("SetFont Arial,10,bu")},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.Font().Name, u"Arial");
                       EXPECT_EQ(p.Font().Size, 10);
                       EXPECT_FALSE(p.Font().Bold || p.Font().Underline);
                   }},
        ReaderCase{"SetFontUpperCaseStyles", {QStringLiteral("SetFont Times,12,BU")},
                   [](TPlanControl& p) { EXPECT_TRUE(p.Font().Bold && p.Font().Underline && !p.Font().Italic); }},
        ReaderCase{"KeyBeginningWithEndClosesTheBlock",
                   {QStringLiteral("Object Box"), QStringLiteral("ID=1"), QStringLiteral("Object Box"),
                    QStringLiteral("ID=2"), QStringLiteral("Endurance=5"), QStringLiteral("Object Box"),
                    QStringLiteral("ID=3"), QStringLiteral("End"), QStringLiteral("End")},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.ObjectByID<TPlanBox>(2)->PropertyValue(QStringLiteral("Endurance")), u"");
                       // The third box became the first box's child instead of the second's.
                       EXPECT_EQ(p.ObjectByID<TPlanBox>(3)->Parent(), p.ObjectByID<TPlanBox>(1));
                   }},
        ReaderCase{"PropertyAfterAChildsEndBelongsToTheChild",
                   {QStringLiteral("Object Box"), QStringLiteral("ID=1"), QStringLiteral("Object Box"),
                    QStringLiteral("ID=2"), QStringLiteral("End"), QStringLiteral("Tag = x"), QStringLiteral("End")},
                   [](TPlanControl& p) {
                       EXPECT_EQ(p.ObjectByID<TPlanBox>(2)->PropertyValue(QStringLiteral("Tag")), u"x");
                       EXPECT_EQ(p.ObjectByID<TPlanBox>(1)->PropertyValue(QStringLiteral("Tag")), u"");
                   }},
        ReaderCase{"MissingBrushStyleGivesAClearBrushAndBadVisibleAVisibleObject",
                   {QStringLiteral("Object Box"), QStringLiteral("ID=1"), QStringLiteral("Visible=x"),
                    QStringLiteral("GradientActive=x"), QStringLiteral("PenWidth = 3"), QStringLiteral("End")},
                   [](TPlanControl& p) {
                       auto* b = p.ObjectByID<TPlanBox>(1);
                       EXPECT_EQ(b->Brush().Style, bsClear);
                       EXPECT_TRUE(b->Visible());
                       EXPECT_FALSE(b->GradientRecord().Active);
                       EXPECT_EQ(b->Pen().Width, 3);
                   }},
        ReaderCase{"OddOrBadHexPictureDataIsRefusedAndThePlanStillLoads",
                   {QStringLiteral("Object Picture"), QStringLiteral("ID=1"), QStringLiteral("Graphic=424D4"),
                    QStringLiteral("Type=Bitmap"), QStringLiteral("End"), QStringLiteral("Object Picture"),
                    QStringLiteral("ID=2"), QStringLiteral("Graphic=424DZZ"), QStringLiteral("End"),
                    QStringLiteral("Object Box"), QStringLiteral("ID=3"), QStringLiteral("End")},
                   [](TPlanControl& p) {
                       EXPECT_TRUE(p.ObjectByID<TPlanPicture>(1)->Picture().IsEmpty());
                       EXPECT_TRUE(p.ObjectByID<TPlanPicture>(2)->Picture().IsEmpty());
                       EXPECT_NE(p.ObjectByID<TPlanBox>(3), nullptr);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanFormatTest, NestingAndObjectCountsAreBounded)
{
    QStringList deep;
    for (int i = 0; i < TPlanControl::MaxNesting + 10; ++i)
        deep << QStringLiteral("Object Box") << QStringLiteral("ID=%1").arg(i);
    EXPECT_THROW(plan.Parse(deep), EDadoduPlanException);
    // What was read before the limit stays.
    EXPECT_EQ(plan.ObjectCount(), TPlanControl::MaxNesting);
    QStringList many(QStringList() << QStringLiteral("Object Line") << QStringLiteral("End"));
    QStringList lots;
    for (int i = 0; i <= TPlanControl::MaxObjects; ++i)
        lots += many;
    EXPECT_THROW(plan.Parse(lots), EDadoduPlanException);
    EXPECT_EQ(plan.ObjectCount(), TPlanControl::MaxObjects);
    // A vertex count beyond the bound is cut to it, not allocated.
    plan.Parse({QStringLiteral("Object Polygon"), QStringLiteral("PointCount=2000000000"), QStringLiteral("End")});
    EXPECT_EQ(plan.ObjectCount(), 1);
}

TEST_F(PlanFormatTest, DeletingALayerRenumbersTheLaterOnes)
{
    plan.Parse(QStringList{QStringLiteral("NewLayer A,1,0"), QStringLiteral("NewLayer B,1,0"), QStringLiteral("NewLayer C,1,0"),
                           QStringLiteral("Object Box"), QStringLiteral("ID=3"), QStringLiteral("Layer=2"), QStringLiteral("End")});
    plan.Layers.Delete(0);
    ASSERT_EQ(plan.Layers.Count(), 2);
    EXPECT_EQ(plan.Layers[1]->Index, 1);
    QStringList text;
    plan.SaveTo(text);
    plan.Parse(text);
    EXPECT_EQ(plan.ObjectByID<TPlanBox>(3)->Layer()->Name, u"C");
}

TEST_F(PlanFormatTest, ANeedHandlerThatAddsNothingIsAskedOncePerAssignment)
{
    int asked = 0;
    plan.OnNeedStdPicture = [&](const QString& name) {
        ++asked;
        EXPECT_EQ(name.toUpper(), u"SEDIA");
        return true;
    };
    plan.Parse({QStringLiteral("Object Picture"), QStringLiteral("ID=1"), QStringLiteral("Graphic=%sedia%"), QStringLiteral("End")});
    EXPECT_EQ(asked, 1);
    auto* pic = plan.ObjectByID<TPlanPicture>(1);
    EXPECT_TRUE(pic->Picture().IsEmpty());
    pic->SetStdPictureName(QStringLiteral("Sedia"));
    EXPECT_EQ(asked, 2) << "one more ask for the new assignment, not a loop";
    // A handler that does add the picture gets it shown, under the upper-case name.
    plan.OnNeedStdPicture = [&](const QString& name) {
        TPlanGraphic g;
        g.SetImage(QImage(2, 2, QImage::Format_RGB32));
        plan.AddPicture(name, g);
        return true;
    };
    pic->SetStdPictureName(QStringLiteral("poltrona"));
    EXPECT_EQ(pic->StdPictureName(), u"POLTRONA");
    EXPECT_FALSE(pic->Picture().IsEmpty());
}

TEST_F(PlanFormatTest, LoadingAMissingFileRaisesAndKeepsThePlan)
{
    auto* b = new TPlanBox(&plan);
    b->SetID(42);
    try {
        plan.LoadFromFile(QStringLiteral("/nonexistent/Map.pln"));
        FAIL() << "no error";
    } catch (const EDadoduPlanException& e) {
        EXPECT_EQ(e.message(), u"File /nonexistent/Map.pln not found");
    }
    EXPECT_EQ(plan.ObjectByID<TPlanBox>(42), b);
}

TEST_F(PlanFormatTest, AFileIsWrittenWithCrLfAndAMarkedFileBackInUtf8)
{
    QTemporaryDir dir;
    plan.LoadFromFile(PlanData(QStringLiteral("utf8.pln")));
    EXPECT_EQ(plan.Encoding(), TPlanEncoding::Utf8);
    plan.SaveToFile(dir.filePath(QStringLiteral("out.pln")));
    const QByteArray bytes = ReadBytes(dir.filePath(QStringLiteral("out.pln")));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFScale 720,640\r\n"));
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("Caption=Cafè € àìòù\r\n").toUtf8()));
}

} // namespace
