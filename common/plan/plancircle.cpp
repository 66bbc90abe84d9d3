#include "common/plan/plancircle.h"
#include "common/plan/plancontrol.h"
#include <QPainter>
#include <cmath>

namespace variz {

namespace {
QRect square(int x, int y) { return RectLTRB(x - MarginSize, y - MarginSize, x + MarginSize + 1, y + MarginSize + 1); }
} // namespace

void TPlanCircle::setCoord(int& field, int value)
{
    if (field == value)
        return;
    NeedRepaint();
    field = value;
    NeedRepaint();
}

void TPlanCircle::SetScrCenter(QPoint p)
{
    Fx = PlanX(p.x(), Fx);
    Fy = PlanY(p.y(), Fy);
}

int TPlanCircle::ScrRadius() const { return int(std::trunc(FRadius * double(FOwner->Width()) / FOwner->ScaleX())); }

void TPlanCircle::SetScrRadius(int r)
{
    if (FOwner->Width() > 0)
        FRadius = int(std::trunc(r * double(FOwner->ScaleX()) / FOwner->Width()));
}

QRect TPlanCircle::DisplayRect() const
{
    const QPoint c = ScrCenter();
    const int r = std::abs(ScrRadius()), w = FPen.Width / 2;
    return RectLTRB(c.x() - r - w, c.y() - r - w, c.x() + r + w + 1, c.y() + r + w + 1);
}

QPainterPath TPlanCircle::CreateClipRegion() const
{
    const int g = MarginSize + FPen.Width;
    QPainterPath path;
    path.addEllipse(QRectF(DisplayRect().adjusted(g, g, -g, -g)));
    return path;
}

void TPlanCircle::SaveScrPosition()
{
    ScrSaveCenter = ScrCenter();
    ScrSaveRadius = ScrRadius();
    TPlanObject::SaveScrPosition();
}

bool TPlanCircle::AddPoint(int x, int y, TCallHandler)
{
    const int n = FOwner->CurDrawingPointNum();
    if (n >= 2)
        return false;
    NeedRepaint();
    if (n == 0) {
        SetScrCenter({x, y});
        SetScrRadius(1);
    } else {
        SetScrRadius(PointDistance(ScrCenter(), {x, y}));
    }
    NeedRepaint();
    return true;
}

TPlanObject* TPlanCircle::Clone(TPlanObject* parent)
{
    auto* copy = new TPlanCircle(FOwner);
    copy->CloneProperties(this, parent);
    copy->SetX(copy->Fx + 4);
    copy->SetY(copy->Fy + 4);
    return copy;
}

void TPlanCircle::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    p.save();
    PreparePainter(p);
    const int cx = CanvasX(Fx, cw), cy = CanvasY(Fy, ch);
    const int r = int(std::trunc(FRadius * double(cw) / FOwner->ScaleX()));
    const QRect rect(QPoint(cx - r, cy - r), QPoint(cx + r, cy + r));
    if (FGradient.Active) {
        QPainterPath region;
        region.addEllipse(QRectF(rect));
        GradientFillRgn(p, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, region,
                        FGradient.StartColor, FGradient.EndColor, FGradient.Direction, FGradient.Colors);
        p.setBrush(Qt::NoBrush);
    }
    p.drawEllipse(rect);
    if (ShowHandles()) {
        const TColor c = FOwner->SelectColor();
        DrawHandle(p, c, {cx, cy - r});
        DrawHandle(p, c, {cx + r, cy});
        DrawHandle(p, c, {cx, cy + r});
        DrawHandle(p, c, {cx - r, cy});
    }
    p.restore();
    DrawChildren(p, cw, ch);
}

void TPlanCircle::EditMove(QPoint point)
{
    const QPoint c = ScrSaveCenter + point - FOwner->StartCoord();
    if (FParent && FOwner->HasOption(poChildrenClipping) && !FParent->CreateClipRegion().contains(QPointF(c)))
        return;
    NeedRepaint();
    SetScrCenter(c);
    NeedRepaint();
    TPlanObject::EditMove(point);
}

void TPlanCircle::EditResize(QPoint point)
{
    if (!FCanResize || FOwner->ActiveMarginType() == mtNone)
        return;
    NeedRepaint();
    SetScrRadius(PointDistance(ScrCenter(), point));
    NeedRepaint();
}

bool TPlanCircle::HasInternalPoint(int x, int y) const { return PointDistance(ScrCenter(), {x, y}) <= ScrRadius(); }

bool TPlanCircle::HasMarginPoint(int x, int y, TMarginType& marginType) const
{
    marginType = mtNone;
    const QPoint c = ScrCenter();
    const int r = ScrRadius(), d = PointDistance(c, {x, y});
    if (!(r - MarginSize < d && d < r + MarginSize))
        return false;
    const std::pair<QRect, TMarginType> sides[] = {{square(c.x(), c.y() - r), mtTop}, {square(c.x() + r, c.y()), mtRight},
                                                   {square(c.x(), c.y() + r), mtBottom}, {square(c.x() - r, c.y()), mtLeft}};
    for (const auto& [rect, t] : sides)
        if (PointInRectIncl({x, y}, rect)) {
            marginType = t;
            return true;
        }
    if (x < c.x() && y < c.y())
        marginType = mtTopLeft;
    else if (x > c.x() && y < c.y())
        marginType = mtTopRight;
    else if (x < c.x() && y > c.y())
        marginType = mtBottomLeft;
    else if (x > c.x() && y > c.y())
        marginType = mtBottomRight;
    return true;
}

void TPlanCircle::Move(int dx, int dy)
{
    NeedRepaint();
    Fx += dx;
    Fy += dy;
    NeedRepaint();
    TPlanObject::Move(dx, dy);
}

void TPlanCircle::Resize(int dx, int)
{
    NeedRepaint();
    FRadius += dx;
    NeedRepaint();
}

void TPlanCircle::NeedRepaint()
{
    if (FDestroying)
        return;
    const QPoint c = ScrCenter();
    const int h = std::abs(ScrRadius()) + 2 * FPen.Width + MarginSize;
    Invalidate(RectLTRB(c.x() - h, c.y() - h, c.x() + h + 1, c.y() + h + 1));
}

void TPlanCircle::FillObjectProperties()
{
    TPlanObject::FillObjectProperties();
    SetPropertyValue(QStringLiteral("X"), QString::number(Fx));
    SetPropertyValue(QStringLiteral("Y"), QString::number(Fy));
    SetPropertyValue(QStringLiteral("Radius"), QString::number(FRadius));
}

void TPlanCircle::UpdateObjectProperties()
{
    TPlanObject::UpdateObjectProperties();
    const std::pair<const char*, int*> keys[] = {{"X", &Fx}, {"Y", &Fy}, {"Radius", &FRadius}};
    for (auto [k, field] : keys) {
        int v = 0;
        if (HasProperty(QLatin1String(k)) && PlanStrToInt(PropertyValue(QLatin1String(k)), v))
            *field = v;
    }
}

bool TPlanCircle::HasInternalProperty(const QString& name) const
{
    const QString up = name.toUpper();
    return up == u"X" || up == u"Y" || up == u"RADIUS" || TPlanObject::HasInternalProperty(name);
}

} // namespace variz
