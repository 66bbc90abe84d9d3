// The widget driven with offscreen mouse events: selection with and without Ctrl, dragging
// the selection, enter and leave notifications, clicks; and the plan painted and printed.
#include "common/plan/planbox.h"
#include "common/plan/plancircle.h"
#include "common/plan/plantext.h"
#include "common/plan/ui/tdadoduplan.h"
#include "plantestsupport.h"
#include <QDir>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class TDadoduPlanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsurePlanApp();
        plan = std::make_unique<TDadoduPlan>();
        plan->resize(700, 600);
        plan->SetScaleX(700);
        plan->SetScaleY(600);
        a = box(10, 10, 60, 60, 1);
        b = box(100, 10, 160, 60, 2);
        c = box(200, 10, 260, 60, 3);
    }

    TPlanBox* box(int x1, int y1, int x2, int y2, int id)
    {
        auto* o = new TPlanBox(plan.get());
        o->SetX1(x1);
        o->SetY1(y1);
        o->SetX2(x2);
        o->SetY2(y2);
        o->SetID(id);
        return o;
    }

    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                         : type == QEvent::MouseMove && button == Qt::NoButton ? Qt::NoButton
                                                                                               : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(pos), plan->mapToGlobal(QPointF(pos)), button == Qt::NoButton ? Qt::NoButton : button,
                      buttons, mods);
        QCoreApplication::sendEvent(plan.get(), &e);
    }

    void click(QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, mods);
        send(QEvent::MouseButtonPress, pos, Qt::LeftButton, mods);
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, mods);
    }

    std::unique_ptr<TDadoduPlan> plan;
    TPlanBox *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(TDadoduPlanTest, CtrlPressTogglesOneObjectOfAMultipleSelection)
{
    click({30, 30});
    click({130, 30}, Qt::ControlModifier);
    click({230, 30}, Qt::ControlModifier);
    ASSERT_EQ(plan->SelectedObjects().Count(), 3);
    click({130, 30}, Qt::ControlModifier);
    EXPECT_FALSE(b->Selected());
    EXPECT_TRUE(a->Selected() && c->Selected());
    EXPECT_EQ(plan->SelectedObjects().Count(), 2);
    click({130, 30});
    EXPECT_EQ(plan->SelectedObjects().Count(), 1);
    EXPECT_TRUE(b->Selected());
}

TEST_F(TDadoduPlanTest, ADragOnASelectedObjectMovesAllSelected)
{
    click({30, 30});
    click({130, 30}, Qt::ControlModifier);
    send(QEvent::MouseMove, {130, 30}, Qt::NoButton);
    send(QEvent::MouseButtonPress, {130, 30});
    send(QEvent::MouseMove, {140, 50});
    send(QEvent::MouseMove, {150, 70});
    send(QEvent::MouseButtonRelease, {150, 70});
    EXPECT_EQ(QPoint(a->X1(), a->Y1()), QPoint(30, 50));
    EXPECT_EQ(QPoint(b->X2(), b->Y2()), QPoint(180, 100));
    EXPECT_EQ(QPoint(c->X1(), c->Y1()), QPoint(200, 10));
    EXPECT_EQ(plan->SelectedObjects().Count(), 2) << "a drag keeps the selection";
}

TEST_F(TDadoduPlanTest, LeaveComesBeforeEnterAndClicksReportTheObjectUnderTheMouse)
{
    QStringList events;
    plan->OnObjectMouseEnter = [&](TPlanObject* o) { events << QStringLiteral("enter %1").arg(o->ID()); };
    plan->OnObjectMouseLeave = [&](TPlanObject* o) { events << QStringLiteral("leave %1").arg(o->ID()); };
    plan->OnObjectMouseMove = [&](TPlanObject* o) { events << QStringLiteral("move %1").arg(o->ID()); };
    plan->OnObjectClick = [&](TPlanObject* o, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        events << QStringLiteral("click %1").arg(o->ID());
    };
    // B widened under the mouse's path so that one move goes from A straight to B.
    b->SetX1(61);
    send(QEvent::MouseMove, {30, 30}, Qt::NoButton);
    send(QEvent::MouseMove, {70, 30}, Qt::NoButton);
    send(QEvent::MouseButtonPress, {70, 30});
    send(QEvent::MouseButtonRelease, {70, 30});
    EXPECT_EQ(events, QStringList({"enter 1", "move 1", "leave 1", "enter 2", "move 2", "click 2"}));
}

TEST_F(TDadoduPlanTest, ReadOnlyPlanOnlyChoosesTheActiveObject)
{
    plan->SetReadOnly(true);
    click({30, 30});
    EXPECT_EQ(plan->ActiveObject(), a);
    send(QEvent::MouseButtonPress, {30, 30});
    send(QEvent::MouseMove, {80, 80});
    EXPECT_EQ(a->X1(), 10);
}

TEST_F(TDadoduPlanTest, ScaleRepaintCounterAndClearKeepWhatTheHostSet)
{
    plan->SetScaleX(0);
    plan->SetScaleY(-3);
    EXPECT_EQ(plan->ScaleX(), 700);
    EXPECT_EQ(plan->ScaleY(), 600);
    plan->EnableRepaint();
    EXPECT_EQ(plan->DisableRepaintCount(), 0);
    plan->DisableRepaint();
    plan->DisableRepaint();
    plan->EnableRepaint();
    EXPECT_EQ(plan->DisableRepaintCount(), 1);
    plan->EnableRepaint();
    plan->SetOptions(PlanOption(poChildrenClipping));
    plan->SetPen(TPlanPen{clSilver, psSolid, pmCopy, 2});
    plan->Clear();
    EXPECT_EQ(plan->ObjectCount(), 0);
    ASSERT_EQ(plan->Layers.Count(), 1);
    EXPECT_EQ(plan->CurrentLayer()->Name, u"Default");
    EXPECT_EQ(plan->ScaleX(), 700);
    EXPECT_EQ(plan->Options(), PlanOption(poChildrenClipping));
    EXPECT_EQ(plan->Pen().Width, 2);
}

TEST_F(TDadoduPlanTest, ThePlanPaintsLikeItsReferenceImage)
{
    plan->Clear();
    plan->LoadFromFile(PlanData(QStringLiteral("render.pln")));
    const QImage got = plan->GetBitmap();
    const QString refPath = PlanData(QStringLiteral("render.png"));
    QImage ref(refPath);
    if (ref.isNull() || qEnvironmentVariableIsSet("VARIZ_PLAN_WRITE_REFERENCE")) {
        // A person looks at the reference once; later runs compare with it.
        got.save(qEnvironmentVariableIsSet("VARIZ_PLAN_WRITE_REFERENCE") ? refPath : QDir::temp().filePath("render.png"));
        ASSERT_FALSE(ref.isNull()) << "no reference image " << refPath.toStdString();
    }
    ASSERT_EQ(got.size(), ref.size());
    const QImage g = got.convertToFormat(QImage::Format_RGB32), r = ref.convertToFormat(QImage::Format_RGB32);
    int off = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QColor p = g.pixelColor(x, y), q = r.pixelColor(x, y);
            off += std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48 || std::abs(p.blue() - q.blue()) > 48;
        }
    // Text anti-aliasing may differ between font set-ups; shapes must not.
    EXPECT_LT(off, g.width() * g.height() / 200) << off << " pixels differ";
}

TEST_F(TDadoduPlanTest, TheWidgetShowsItsPlanWithTheSelectionHandles)
{
    plan->Clear();
    plan->LoadFromFile(PlanData(QStringLiteral("roundtrip.pln")));
    click({120, 100});
    auto* active = PlanCast<TPlanBox>(plan->ActiveObject());
    ASSERT_NE(active, nullptr);
    const QImage shot = plan->grab().toImage();
    EXPECT_EQ(shot.pixelColor(active->ScrPoint1()), QColor(0xC0, 0xC0, 0xC0)) << "a silver handle on the corner";
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    shot.save(folder + QStringLiteral("/tdadoduplan.png"));
}

TEST_F(TDadoduPlanTest, CurrentLayerIsPaintedOnTopAndAHiddenOneNotAtAll)
{
    plan->Clear();
    plan->SetColor(clBlack);
    plan->Layers.Add(QStringLiteral("Sopra"));
    auto* under = box(10, 10, 50, 50, 1);
    TPlanBrush red{0x0000FF, bsSolid, {}};
    under->SetBrush(red);
    plan->SetCurrentLayer(plan->Layers[1]);
    auto* over = box(10, 10, 50, 50, 2);
    over->SetBrush(TPlanBrush{0xFF0000, bsSolid, {}});
    plan->SetCurrentLayer(plan->Layers[0]);
    EXPECT_EQ(plan->GetBitmap().pixelColor(30, 30), QColor(255, 0, 0)) << "the current layer (red) lies on top";
    plan->Layers[0]->SetVisible(false);
    EXPECT_EQ(plan->GetBitmap().pixelColor(30, 30), QColor(0, 0, 255));
    plan->DisableRepaint();
    EXPECT_EQ(plan->GetBitmap().pixelColor(30, 30), QColor(255, 255, 255)) << "nothing painted while suspended";
    plan->EnableRepaint();
}

TEST_F(TDadoduPlanTest, PrintingUsesTheMarginsAndKeepsProportionsOnRequest)
{
    EXPECT_EQ(plan->PrintTargetRect(4000, 5000), QRect(QPoint(50, 50), QPoint(3950, 4950)));
    plan->SetOptions(plan->Options() | PlanOption(poPrintProportional));
    const QRect r = plan->PrintTargetRect(4000, 5000);
    EXPECT_EQ(r.topLeft(), QPoint(50, 50));
    EXPECT_EQ(r.right(), 3950);
    EXPECT_NEAR(double(r.right() - r.left()) / (r.bottom() - r.top()), 7.0 / 6.0, 0.001);
    EXPECT_LE(7.0 / 6.0, double(r.right() - r.left()) / (r.bottom() - r.top()));
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("plan.pdf")));
    plan->Print(pdf);
    EXPECT_FALSE(plan->Printing());
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("plan.pdf"))).size(), 500);
}

TEST_F(TDadoduPlanTest, ExportsWriteTheirFormats)
{
    QTemporaryDir dir;
    const std::pair<const char*, QByteArray> files[] = {{"p.png", "\x89PNG"}, {"p.jpg", "\xFF\xD8"}, {"p.gif", "GIF8"}, {"p.svg", "<?xml"}};
    plan->ExportToPng(dir.filePath("p.png"));
    plan->ExportToJpeg(dir.filePath("p.jpg"));
    plan->ExportToGif(dir.filePath("p.gif"));
    plan->ExportToSvg(dir.filePath("p.svg"));
    for (const auto& [name, magic] : files)
        EXPECT_TRUE(ReadBytes(dir.filePath(QString::fromLatin1(name))).startsWith(magic)) << name;
    EXPECT_EQ(QImage(dir.filePath("p.gif")).size(), QSize(700, 600));
    EXPECT_THROW(plan->ExportToPng(QStringLiteral("/nonexistent/dir/p.png")), EDadoduPlanException);
}

} // namespace
