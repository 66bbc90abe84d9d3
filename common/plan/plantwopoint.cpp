#include "common/plan/plantwopoint.h"
#include "common/plan/plancontrol.h"

namespace variz {

void TPlanTwoPointObject::setCoord(int& field, int value)
{
    if (field == value)
        return;
    NeedRepaint();
    field = value;
    NeedRepaint();
}

void TPlanTwoPointObject::SetScrPoint1(QPoint p)
{
    Fx1 = PlanX(p.x(), Fx1);
    Fy1 = PlanY(p.y(), Fy1);
}

void TPlanTwoPointObject::SetScrPoint2(QPoint p)
{
    Fx2 = PlanX(p.x(), Fx2);
    Fy2 = PlanY(p.y(), Fy2);
}

QRect TPlanTwoPointObject::DisplayRect() const
{
    const QPoint a = ScrPoint1(), b = ScrPoint2();
    const int w = FPen.Width / 2;
    return MarginRect(a.x(), a.y(), b.x(), b.y()).adjusted(-w, -w, w, w);
}

void TPlanTwoPointObject::SaveScrPosition()
{
    ScrSave1 = ScrPoint1();
    ScrSave2 = ScrPoint2();
    TPlanObject::SaveScrPosition();
}

bool TPlanTwoPointObject::AddPoint(int x, int y, TCallHandler)
{
    const int n = FOwner->CurDrawingPointNum();
    if (n >= 2)
        return false;
    NeedRepaint();
    if (n == 0)
        SetScrPoint1({x, y});
    SetScrPoint2({x, y});
    NeedRepaint();
    return true;
}

bool TPlanTwoPointObject::parentRefuses(std::initializer_list<QPoint> points) const
{
    if (!FParent || !FOwner->HasOption(poChildrenClipping))
        return false;
    const QPainterPath clip = FParent->CreateClipRegion();
    for (QPoint p : points)
        if (clip.contains(QPointF(p)))
            return false;
    return true;
}

void TPlanTwoPointObject::EditMove(QPoint point)
{
    const QPoint delta = point - FOwner->StartCoord();
    const QPoint n1 = ScrSave1 + delta, n2 = ScrSave2 + delta;
    if (parentRefuses({n1, n2}))
        return;
    NeedRepaint();
    SetScrPoint1(n1);
    SetScrPoint2(n2);
    NeedRepaint();
    TPlanObject::EditMove(point);
}

void TPlanTwoPointObject::Move(int dx, int dy)
{
    NeedRepaint();
    Fx1 += dx;
    Fx2 += dx;
    Fy1 += dy;
    Fy2 += dy;
    NeedRepaint();
    TPlanObject::Move(dx, dy);
}

void TPlanTwoPointObject::Resize(int dx, int dy)
{
    NeedRepaint();
    Fx2 += dx;
    Fy2 += dy;
    NeedRepaint();
}

void TPlanTwoPointObject::NeedRepaint()
{
    if (FDestroying)
        return;
    const QPoint a = ScrPoint1(), b = ScrPoint2();
    const int g = MarginSize + FPen.Width;
    Invalidate(MarginRect(a.x(), a.y(), b.x(), b.y()).adjusted(-g, -g, g, g));
}

void TPlanTwoPointObject::FillObjectProperties()
{
    TPlanObject::FillObjectProperties();
    SetPropertyValue(QStringLiteral("X1"), QString::number(Fx1));
    SetPropertyValue(QStringLiteral("Y1"), QString::number(Fy1));
    SetPropertyValue(QStringLiteral("X2"), QString::number(Fx2));
    SetPropertyValue(QStringLiteral("Y2"), QString::number(Fy2));
}

void TPlanTwoPointObject::UpdateObjectProperties()
{
    TPlanObject::UpdateObjectProperties();
    const std::pair<const char*, int*> keys[] = {{"X1", &Fx1}, {"Y1", &Fy1}, {"X2", &Fx2}, {"Y2", &Fy2}};
    for (auto [k, field] : keys) {
        int v = 0;
        if (HasProperty(QLatin1String(k)) && PlanStrToInt(PropertyValue(QLatin1String(k)), v))
            *field = v;
    }
}

bool TPlanTwoPointObject::HasInternalProperty(const QString& name) const
{
    const QString up = name.toUpper();
    return up == u"X1" || up == u"Y1" || up == u"X2" || up == u"Y2" || TPlanObject::HasInternalProperty(name);
}

TPlanObject* TPlanTwoPointObject::finishClone(TPlanTwoPointObject* copy, TPlanObject* parent)
{
    copy->CloneProperties(this, parent);
    copy->SetX1(copy->Fx1 + 4);
    copy->SetY1(copy->Fy1 + 4);
    copy->SetX2(copy->Fx2 + 4);
    copy->SetY2(copy->Fy2 + 4);
    return copy;
}

} // namespace variz
