#include "common/plan/planline.h"
#include "common/plan/plancontrol.h"
#include <QPainter>

namespace variz {

TPlanObject* TPlanLine::Clone(TPlanObject* parent) { return finishClone(new TPlanLine(FOwner), parent); }

void TPlanLine::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    p.save();
    PreparePainter(p);
    const QPoint a(CanvasX(Fx1, cw), CanvasY(Fy1, ch)), b(CanvasX(Fx2, cw), CanvasY(Fy2, ch));
    p.drawLine(a, b);
    if (ShowHandles()) {
        DrawHandle(p, FOwner->SelectColor(), a);
        DrawHandle(p, FOwner->SelectColor(), b);
    }
    p.restore();
}

void TPlanLine::EditResize(QPoint point)
{
    if (!FCanResize)
        return;
    NeedRepaint();
    const TMarginType m = FOwner->ActiveMarginType();
    if (m == mtLeft || m == mtTop)
        SetScrPoint1(point);
    else
        SetScrPoint2(point);
    NeedRepaint();
}

bool TPlanLine::HasInternalPoint(int x, int y) const
{
    return PointNearSegment({x, y}, ScrPoint1(), ScrPoint2(), FPen.Width);
}

bool TPlanLine::HasMarginPoint(int x, int y, TMarginType& marginType) const
{
    marginType = mtNone;
    const QPoint a = ScrPoint1(), b = ScrPoint2();
    const bool vertical = a.x() >= b.x();
    if (PointInRectIncl({x, y}, RectLTRB(a.x() - MarginSize, a.y() - MarginSize, a.x() + MarginSize + 1, a.y() + MarginSize + 1))) {
        marginType = vertical ? mtTop : mtLeft;
        return true;
    }
    if (PointInRectIncl({x, y}, RectLTRB(b.x() - MarginSize, b.y() - MarginSize, b.x() + MarginSize + 1, b.y() + MarginSize + 1))) {
        marginType = vertical ? mtBottom : mtRight;
        return true;
    }
    return false;
}

} // namespace variz
