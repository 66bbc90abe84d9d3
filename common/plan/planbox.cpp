#include "common/plan/planbox.h"
#include "common/plan/plancontrol.h"
#include <QPainter>

namespace variz {

void TPlanBox::FillGradient(QPainter& p, QPoint a, QPoint b) const
{
    const int wc = std::max(1, p.pen().width());
    GradientFill(p, a.x() + wc, a.y() + wc, b.x() - wc, b.y() - wc, FGradient.StartColor, FGradient.EndColor,
                 FGradient.Direction, FGradient.Colors);
    p.setBrush(Qt::NoBrush);
}

void TPlanBox::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    p.save();
    PreparePainter(p);
    const QPoint a = CanvasPoint1(cw, ch), b = CanvasPoint2(cw, ch);
    if (FGradient.Active)
        FillGradient(p, a, b);
    p.drawRect(QRect(a, b).normalized());
    if (ShowHandles())
        DrawMarginPoints(p, FOwner->SelectColor(), a, b);
    p.restore();
    DrawChildren(p, cw, ch);
}

void TPlanBox::EditResize(QPoint point)
{
    if (!FCanResize)
        return;
    NeedRepaint();
    QPoint a = ScrPoint1(), b = ScrPoint2();
    switch (FOwner->ActiveMarginType()) {
    case mtLeft: a.setX(point.x()); break;
    case mtTopLeft: a = point; break;
    case mtTop: a.setY(point.y()); break;
    case mtTopRight: a.setY(point.y()); b.setX(point.x()); break;
    case mtRight: b.setX(point.x()); break;
    case mtBottomRight: b = point; break;
    case mtBottom: b.setY(point.y()); break;
    case mtBottomLeft: a.setX(point.x()); b.setY(point.y()); break;
    default: return;
    }
    SetScrPoint1(a);
    SetScrPoint2(b);
    NeedRepaint();
}

bool TPlanBox::HasInternalPoint(int x, int y) const
{
    const QPoint a = ScrPoint1(), b = ScrPoint2();
    return PointInRectIncl({x, y}, MarginRect(a.x(), a.y(), b.x(), b.y()));
}

bool TPlanBox::HasMarginPoint(int x, int y, TMarginType& marginType) const
{
    marginType = mtNone;
    const QPoint a = ScrPoint1(), b = ScrPoint2();
    const int m = MarginSize;
    const QPoint p(x, y);
    const std::pair<QRect, TMarginType> tests[] = {
        {Square(a.x(), a.y()), mtTopLeft},
        {Square(b.x(), a.y()), mtTopRight},
        {Square(b.x(), b.y()), mtBottomRight},
        {Square(a.x(), b.y()), mtBottomLeft},
        {MarginRect(a.x(), a.y() - m, b.x(), a.y() + m), mtTop},
        {RectLTRB(b.x() - m, a.y(), b.x() + m + 1, b.y() + 1), mtRight},
        {MarginRect(a.x(), b.y() - m, b.x(), b.y() + m), mtBottom},
        {RectLTRB(a.x() - m, a.y(), a.x() + m + 1, b.y() + 1), mtLeft},
    };
    for (const auto& [r, t] : tests)
        if (PointInRectIncl(p, r)) {
            marginType = t;
            return true;
        }
    return false;
}

} // namespace variz
