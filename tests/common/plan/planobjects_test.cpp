// Plan objects on a control whose pixels equal plan units: hit tests and handles, resizing
// rules, vertices, arrows, naming, cloning and release.
#include "common/plan/plancircle.h"
#include "common/plan/plancomposite.h"
#include "common/plan/planpicture.h"
#include "common/plan/plancontrol.h"
#include "common/plan/planellipse.h"
#include "common/plan/planpolygon.h"
#include "common/plan/plantext.h"
#include "plantestsupport.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class PlanObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsurePlanApp();
        plan.SetSize(700, 600);
        plan.SetScaleX(700);
        plan.SetScaleY(600);
    }

    template <class T> T* box(int x1, int y1, int x2, int y2)
    {
        auto* o = new T(&plan);
        o->SetX1(x1);
        o->SetY1(y1);
        o->SetX2(x2);
        o->SetY2(y2);
        return o;
    }

    TPlanControl plan;
};

struct CircleCase
{
    int x, y;
    bool onRing;
    TMarginType margin;
};

class CircleMarginTest : public PlanObjectsTest, public ::testing::WithParamInterface<CircleCase>
{
};

TEST_P(CircleMarginTest, RingPointsGiveSideHandlesElseTheQuadrant)
{
    auto* c = new TPlanCircle(&plan);
    c->SetX(100);
    c->SetY(100);
    c->SetRadius(50);
    TMarginType m = mtBottom;
    EXPECT_EQ(c->HasMarginPoint(GetParam().x, GetParam().y, m), GetParam().onRing);
    EXPECT_EQ(m, GetParam().margin);
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleMarginTest,
                         ::testing::Values(CircleCase{100, 51, true, mtTop}, CircleCase{135, 65, true, mtTopRight},
                                           CircleCase{151, 100, true, mtRight}, CircleCase{65, 135, true, mtBottomLeft},
                                           CircleCase{100, 100, false, mtNone}, CircleCase{100, 47, false, mtNone}));

TEST_F(PlanObjectsTest, BoxHandlesComeInTheirOrderAndTheInteriorIncludesTheMargin)
{
    auto* b = box<TPlanBox>(10, 10, 50, 40);
    TMarginType m = mtNone;
    EXPECT_TRUE(b->HasMarginPoint(12, 12, m));
    EXPECT_EQ(m, mtTopLeft);
    EXPECT_TRUE(b->HasMarginPoint(30, 8, m));
    EXPECT_EQ(m, mtTop);
    EXPECT_TRUE(b->HasMarginPoint(51, 25, m));
    EXPECT_EQ(m, mtRight);
    EXPECT_FALSE(b->HasMarginPoint(30, 25, m));
    EXPECT_TRUE(b->HasInternalPoint(52, 42));
    EXPECT_FALSE(b->HasInternalPoint(53, 25));
}

TEST_F(PlanObjectsTest, AnEllipseResizedFromItsLeftHandleStopsFourPixelsFromTheRight)
{
    auto* e = box<TPlanEllipse>(0, 0, 100, 50);
    plan.MouseMove(Qt::NoButton, Qt::NoModifier, 0, 25);
    plan.MouseDown(Qt::LeftButton, Qt::NoModifier, 0, 25);
    ASSERT_EQ(plan.ActiveObject(), e);
    ASSERT_EQ(plan.ActiveMarginType(), mtLeft);
    plan.MouseMove(Qt::LeftButton, Qt::NoModifier, 96, 25);
    EXPECT_EQ(e->X1(), 0) << "96 + 4 is not left of 100";
    plan.MouseMove(Qt::LeftButton, Qt::NoModifier, 95, 25);
    EXPECT_EQ(e->X1(), 95);
}

TEST_F(PlanObjectsTest, TheLaterOfTwoOverlappingObjectsIsFoundFirstEvenOverAHandle)
{
    auto* a = box<TPlanBox>(10, 10, 50, 50);
    auto* b = box<TPlanBox>(30, 30, 70, 70);
    TMarginType m = mtNone;
    EXPECT_EQ(plan.CurrentLayer()->ObjectFromCoord(50, 50, m), b);
    EXPECT_EQ(m, mtNone);
    EXPECT_EQ(plan.CurrentLayer()->ObjectFromCoord(12, 12, m), a);
    EXPECT_EQ(m, mtTopLeft);
    // A hit on a parent's interior is refined into the child under the point.
    auto* child = box<TPlanBox>(35, 35, 45, 45);
    child->SetParent(a);
    plan.CurrentLayer()->SetTopObject(a);
    EXPECT_EQ(plan.CurrentLayer()->ObjectFromCoord(40, 40, m), child);
}

TEST_F(PlanObjectsTest, APolygonKeepsAtLeastThreeVertices)
{
    auto* p = new TPlanPolygon(&plan);
    p->SetPointCount(4);
    for (int i = 0; i < 4; ++i)
        p->SetPoint(i, {i * 10, i * 5});
    p->DeletePoint(1);
    ASSERT_EQ(p->PointCount(), 3);
    EXPECT_EQ(p->Points(1), QPoint(20, 10));
    p->DeletePoint(0);
    EXPECT_EQ(p->PointCount(), 3);
    EXPECT_EQ(p->Points(7), QPoint(-1, -1));
    p->SetPointCount(5);
    EXPECT_EQ(p->Points(4), QPoint(0, 0));
    EXPECT_EQ(p->Points(2), QPoint(30, 15));
}

TEST_F(PlanObjectsTest, TraceSegmentsLongerThanTheArrowGetOneWithItsTipOnTheEnd)
{
    const QPolygon head = TPlanTraceLine::ArrowHead({0, 0}, {16, 0}, 15, 5);
    ASSERT_EQ(head.size(), 3);
    EXPECT_EQ(head[0], QPoint(16, 0));
    EXPECT_EQ(head[1], QPoint(1, 5));
    EXPECT_EQ(head[2], QPoint(1, -5));
    EXPECT_TRUE(TPlanTraceLine::ArrowHead({0, 0}, {10, 0}, 15, 5).isEmpty());
    const QPolygon up = TPlanTraceLine::ArrowHead({0, 40}, {0, 20}, 15, 5);
    ASSERT_EQ(up.size(), 3);
    EXPECT_EQ(up[0], QPoint(0, 20));
    EXPECT_EQ(up[1].y(), 35);
}

TEST_F(PlanObjectsTest, DrawingAPolygonCompletesOnAPressOnItsFirstVertex)
{
    plan.DrawNewObject([](TPlanControl* c) { return new TPlanPolygon(c); });
    auto* poly = static_cast<TPlanPolygon*>(plan.CurDrawingObject());
    int done = 0;
    plan.OnAfterDrawNewObject = [&](TPlanObject* o) { done += o == poly; };
    for (QPoint p : {QPoint(10, 10), QPoint(100, 10), QPoint(100, 100)}) {
        plan.MouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
        plan.MouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
    }
    plan.MouseMove(Qt::NoButton, Qt::NoModifier, 12, 11);
    plan.MouseDown(Qt::LeftButton, Qt::NoModifier, 12, 11);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(poly->PointCount(), 3);
    EXPECT_EQ(poly->PropertyValue(QStringLiteral("X3")), u"100");
    EXPECT_TRUE(poly->Selected());
}

TEST_F(PlanObjectsTest, NamesAreUniqueInALayerRegardlessOfCase)
{
    auto* a = box<TPlanBox>(0, 0, 10, 10);
    auto* b = box<TPlanBox>(0, 0, 10, 10);
    a->SetName(QStringLiteral("Tavolo1"));
    try {
        b->SetName(QStringLiteral("TAVOLO1"));
        FAIL() << "no error";
    } catch (const EDadoduPlanException& e) {
        EXPECT_EQ(e.message(), u"Object named \"TAVOLO1\" already exists");
    }
    EXPECT_EQ(b->Name(), u"");
    b->SetName(QString());
    plan.Layers.Add(QStringLiteral("Altro"));
    b->SetLayer(plan.Layers[1]);
    EXPECT_NO_THROW(b->SetName(QStringLiteral("tavolo1")));
    EXPECT_THROW(new TPlanBox(nullptr), EDadoduPlanException);
}

TEST_F(PlanObjectsTest, CloneCopiesWithoutNameIdOrChildrenOffsetByFourUnits)
{
    auto* src = box<TPlanBox>(10, 10, 50, 40);
    src->SetName(QStringLiteral("T1"));
    src->SetID(120);
    src->PropertyLines() << QStringLiteral("Coperti=4");
    box<TPlanText>(12, 12, 20, 20)->SetParent(src);
    auto* copy = static_cast<TPlanBox*>(src->Clone(nullptr));
    EXPECT_EQ(QRect(QPoint(copy->X1(), copy->Y1()), QPoint(copy->X2(), copy->Y2())), QRect(QPoint(14, 14), QPoint(54, 44)));
    EXPECT_EQ(copy->Name(), u"");
    EXPECT_EQ(copy->ID(), 0);
    EXPECT_EQ(copy->ChildrenCount(), 0);
    EXPECT_EQ(copy->PropertyValue(QStringLiteral("Coperti")), u"4");
    EXPECT_EQ(copy->Layer(), src->Layer());
    auto* poly = new TPlanPolygon(&plan);
    poly->SetPointCount(3);
    poly->SetPoint(1, {10, 0});
    poly->SetPoint(2, {10, 10});
    auto* pc = static_cast<TPlanPolygon*>(poly->Clone(nullptr));
    EXPECT_EQ(pc->Points(0), QPoint(4, 4));
    EXPECT_EQ(pc->Points(2), QPoint(14, 14));
}

TEST_F(PlanObjectsTest, ReleasingAnObjectReleasesItsSubtreeAndItsSelection)
{
    auto* parent = box<TPlanBox>(10, 10, 100, 100);
    auto* child = box<TPlanBox>(20, 20, 30, 30);
    child->SetParent(parent);
    child->Select();
    parent->Select();
    ASSERT_EQ(plan.SelectedObjects().Count(), 2);
    parent->Free();
    EXPECT_EQ(plan.SelectedObjects().Count(), 0);
    EXPECT_EQ(plan.ActiveObject(), nullptr);
    EXPECT_EQ(plan.ObjectCount(), 0);
}

TEST_F(PlanObjectsTest, TextEscapementIsKeptBelow360AndRefusesNegatives)
{
    auto* t = box<TPlanText>(0, 0, 10, 10);
    t->SetEscapement(450);
    EXPECT_EQ(t->Escapement(), 90);
    t->SetEscapement(-10);
    EXPECT_EQ(t->Escapement(), 90);
    EXPECT_EQ(t->Pen().Mode, pmNop);
}

TEST_F(PlanObjectsTest, ABlinkingTextAlternatesWithItsBlinkTextAndStopsOnItsOwn)
{
    auto* t = box<TPlanText>(0, 0, 100, 20);
    t->SetText(QStringLiteral("12"));
    t->SetBlinkType(btText);
    t->BlinkText = QStringLiteral("OCCUPATO");
    int blinks = 0;
    plan.OnObjectBlink = [&](TPlanObject* o) { blinks += o == t; };
    t->StartBlink(500);
    ASSERT_TRUE(t->Blinking());
    t->DoBlink();
    EXPECT_EQ(t->Text(), u"OCCUPATO");
    t->DoBlink();
    EXPECT_EQ(t->Text(), u"12");
    t->DoBlink();
    t->StopBlink();
    EXPECT_EQ(t->Text(), u"12");
    EXPECT_EQ(t->BlinkType(), btNone);
    EXPECT_FALSE(t->Blinking());
    EXPECT_EQ(blinks, 3);
}

TEST_F(PlanObjectsTest, SelectingACompositeSelectsItsChildrenOnly)
{
    auto* group = box<TPlanCompositeObject>(0, 0, 100, 100);
    auto* first = box<TPlanBox>(10, 10, 20, 20);
    auto* second = box<TPlanBox>(30, 30, 40, 40);
    first->SetParent(group);
    second->SetParent(group);
    group->Select();
    EXPECT_TRUE(group->Selected() && first->Selected() && second->Selected());
    EXPECT_EQ(plan.ActiveObject(), second);
    EXPECT_EQ(plan.SelectedObjects().Count(), 2);
    EXPECT_EQ(plan.SelectedObjects().IndexOf(group), -1);
    group->SetPen(TPlanPen{0x0000FF, psDot, pmCopy, 2});
    EXPECT_EQ(first->Pen().Color, 0x0000FF);
}

TEST_F(PlanObjectsTest, AChangedStandardPictureReachesEveryObjectShowingIt)
{
    TPlanGraphic small, big;
    small.SetImage(QImage(2, 2, QImage::Format_RGB32));
    big.SetImage(QImage(8, 4, QImage::Format_RGB32));
    plan.AddPicture(QStringLiteral("Sedia"), small);
    EXPECT_THROW(plan.AddPicture(QStringLiteral("SEDIA"), small), EDadoduPlanException);
    auto* a = box<TPlanPicture>(0, 0, 10, 10);
    plan.Layers.Add(QStringLiteral("Altro"));
    plan.SetCurrentLayer(plan.Layers[1]);
    auto* b = box<TPlanPicture>(0, 0, 10, 10);
    a->SetStdPictureName(QStringLiteral("sedia"));
    b->SetStdPictureName(QStringLiteral("SEDIA"));
    EXPECT_EQ(a->StdPictureName(), u"SEDIA");
    plan.Pictures(0)->Picture = big;
    plan.StdPictureChanged(0);
    EXPECT_EQ(a->Picture().image().size(), QSize(8, 4));
    EXPECT_EQ(b->Picture().image().size(), QSize(8, 4));
    plan.DeletePicture(0);
    EXPECT_EQ(a->Picture().image().size(), QSize(8, 4)) << "objects keep their copies";
}

} // namespace
