#include "common/plan/planellipse.h"
#include "common/plan/plancontrol.h"
#include <QPainter>

namespace variz {

QPainterPath TPlanEllipse::CreateClipRegion() const
{
    const int g = MarginSize + FPen.Width;
    QPainterPath path;
    path.addEllipse(QRectF(DisplayRect().adjusted(g, g, -g, -g)));
    return path;
}

void TPlanEllipse::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    p.save();
    PreparePainter(p);
    const QPoint a = CanvasPoint1(cw, ch), b = CanvasPoint2(cw, ch);
    const QRect r = QRect(a, b).normalized();
    if (FGradient.Active) {
        QPainterPath region;
        region.addEllipse(QRectF(r));
        GradientFillRgn(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, region, FGradient.StartColor,
                        FGradient.EndColor, FGradient.Direction, FGradient.Colors);
        p.setBrush(Qt::NoBrush);
    }
    p.drawEllipse(r);
    if (ShowHandles()) {
        const int dx = (b.x() - a.x()) / 2, dy = (b.y() - a.y()) / 2;
        const TColor c = FOwner->SelectColor();
        DrawHandle(p, c, {a.x() + dx, a.y()});
        DrawHandle(p, c, {b.x(), a.y() + dy});
        DrawHandle(p, c, {a.x() + dx, b.y()});
        DrawHandle(p, c, {a.x(), a.y() + dy});
    }
    p.restore();
    DrawChildren(p, cw, ch);
}

void TPlanEllipse::EditResize(QPoint point)
{
    if (!FCanResize)
        return;
    QPoint a = ScrPoint1(), b = ScrPoint2();
    const int m2 = 2 * MarginSize;
    switch (FOwner->ActiveMarginType()) {
    case mtLeft: if (point.x() + m2 < b.x()) a.setX(point.x()); break;
    case mtTop: if (point.y() + m2 < b.y()) a.setY(point.y()); break;
    case mtRight: if (a.x() < point.x() - m2) b.setX(point.x()); break;
    case mtBottom: if (a.y() < point.y() - m2) b.setY(point.y()); break;
    default: return;
    }
    NeedRepaint();
    SetScrPoint1(a);
    SetScrPoint2(b);
    NeedRepaint();
}

bool TPlanEllipse::HasInternalPoint(int x, int y) const { return CreateClipRegion().contains(QPointF(x, y)); }

bool TPlanEllipse::HasMarginPoint(int x, int y, TMarginType& marginType) const
{
    marginType = mtNone;
    const QPoint a = ScrPoint1(), b = ScrPoint2();
    const int cx = a.x() + (b.x() - a.x()) / 2, cy = a.y() + (b.y() - a.y()) / 2;
    const std::pair<QRect, TMarginType> tests[] = {
        {Square(cx, a.y()), mtTop}, {Square(b.x(), cy), mtRight}, {Square(cx, b.y()), mtBottom}, {Square(a.x(), cy), mtLeft}};
    for (const auto& [r, t] : tests)
        if (PointInRectIncl({x, y}, r)) {
            marginType = t;
            return true;
        }
    return false;
}

} // namespace variz
