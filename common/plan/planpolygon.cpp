#include "common/plan/planpolygon.h"
#include "common/plan/plancontrol.h"
#include <QPainter>
#include <cmath>

namespace variz {

void TPlanPolygon::SetPointCount(int value)
{
    value = std::clamp(value, 0, MaxPoints);
    if (value == PointCount())
        return;
    FPointArray.resize(size_t(value), QPoint(0, 0));
    FScrPointArray.assign(size_t(value), QPoint());
    FScrSaveArray.assign(size_t(value), QPoint());
    for (size_t i = 0; i < FPointArray.size(); ++i)
        FScrPointArray[i] = ScreenOf(FPointArray[i]);
}

QPoint TPlanPolygon::Points(int index) const
{
    if (index < 0 || index >= PointCount())
        return {-1, -1};
    return FPointArray[size_t(index)];
}

void TPlanPolygon::SetPoint(int index, QPoint value)
{
    if (index < 0 || index >= PointCount())
        return;
    NeedRepaint();
    FPointArray[size_t(index)] = value;
    FScrPointArray[size_t(index)] = ScreenOf(value);
    NeedRepaint();
}

void TPlanPolygon::DeletePoint(int index)
{
    if (index < 0 || index >= PointCount() || PointCount() <= 3)
        return;
    NeedRepaint();
    FPointArray.erase(FPointArray.begin() + index);
    FScrPointArray.erase(FScrPointArray.begin() + index);
    FScrSaveArray.erase(FScrSaveArray.begin() + index);
    NeedRepaint();
}

void TPlanPolygon::SaveScrPosition()
{
    FScrSaveArray = FScrPointArray;
    TPlanObject::SaveScrPosition();
}

QRect TPlanPolygon::DisplayRect() const
{
    if (FScrPointArray.empty())
        return {};
    QPolygon poly(QList<QPoint>(FScrPointArray.begin(), FScrPointArray.end()));
    const QRect b = poly.boundingRect();
    const int w = FPen.Width / 2;
    return b.adjusted(-w, -w, w, w);
}

QPainterPath TPlanPolygon::CreateClipRegion() const
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(FScrPointArray.begin(), FScrPointArray.end()))));
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

bool TPlanPolygon::AddPoint(int x, int y, TCallHandler handler)
{
    const int fixed = FOwner->CurDrawingPointNum();
    if (handler == chMouseDown && PointCount() >= 4) {
        const int v = CompletionVertex();
        if (v >= 0 && v < PointCount() && PointDistance(FScrPointArray[size_t(v)], {x, y}) <= 2 * MarginSize) {
            if (DropsLastOnCompletion())
                SetPointCount(PointCount() - 1);
            return false;
        }
    }
    NeedRepaint();
    SetPointCount(fixed + 1);
    QPoint plan = FPointArray[size_t(fixed)];
    if (FOwner->Width() > 0 && FOwner->Height() > 0)
        plan = {int(std::trunc(x * double(FOwner->ScaleX()) / FOwner->Width())),
                int(std::trunc(y * double(FOwner->ScaleY()) / FOwner->Height()))};
    SetPoint(fixed, plan);
    FScrPointArray[size_t(fixed)] = {x, y};
    return true;
}

TPlanObject* TPlanPolygon::Clone(TPlanObject* parent)
{
    TPlanPolygon* copy = NewSameClass();
    copy->CloneProperties(this, parent);
    for (int i = 0; i < copy->PointCount(); ++i)
        copy->SetPoint(i, copy->FPointArray[size_t(i)] + QPoint(4, 4));
    return copy;
}

QPolygon TPlanPolygon::CanvasPoints(int cw, int ch) const
{
    QPolygon pts;
    for (QPoint v : FPointArray)
        pts << QPoint(CanvasX(v.x(), cw), CanvasY(v.y(), ch));
    return pts;
}

void TPlanPolygon::DrawVertexHandles(QPainter& p, const QPolygon& pts) const
{
    if (ShowHandles())
        for (QPoint v : pts)
            DrawHandle(p, FOwner->SelectColor(), v);
}

void TPlanPolygon::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    const QPolygon pts = CanvasPoints(cw, ch);
    p.save();
    PreparePainter(p);
    if (FGradient.Active) {
        const QRect r = DisplayRect();
        GradientFillRgn(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, CreateClipRegion(), FGradient.StartColor,
                        FGradient.EndColor, FGradient.Direction, FGradient.Colors);
        p.setBrush(Qt::NoBrush);
    }
    p.drawPolygon(pts, Qt::OddEvenFill);
    DrawVertexHandles(p, pts);
    p.restore();
    DrawChildren(p, cw, ch);
}

void TPlanPolygon::EditMove(QPoint point)
{
    NeedRepaint();
    std::vector<QPoint> moved(FScrSaveArray.size());
    for (size_t i = 0; i < moved.size(); ++i)
        moved[i] = point + FScrSaveArray[i] - FOwner->StartCoord();
    if (FParent && FOwner->HasOption(poChildrenClipping)) {
        const QPainterPath clip = FParent->CreateClipRegion();
        if (std::none_of(moved.begin(), moved.end(), [&](QPoint v) { return clip.contains(QPointF(v)); }))
            return;
    }
    if (moved.size() != FScrPointArray.size())
        return;
    FScrPointArray = moved;
    if (FOwner->Width() > 0 && FOwner->Height() > 0)
        for (size_t i = 0; i < moved.size(); ++i)
            FPointArray[i] = {int(std::trunc(moved[i].x() * double(FOwner->ScaleX()) / FOwner->Width())),
                              int(std::trunc(moved[i].y() * double(FOwner->ScaleY()) / FOwner->Height()))};
    NeedRepaint();
    TPlanObject::EditMove(point);
}

void TPlanPolygon::EditResize(QPoint point)
{
    if (!FCanResize || FCurMovingPointIndex < 0 || FCurMovingPointIndex >= PointCount())
        return;
    NeedRepaint();
    FScrPointArray[size_t(FCurMovingPointIndex)] = point;
    if (FOwner->Width() > 0 && FOwner->Height() > 0)
        FPointArray[size_t(FCurMovingPointIndex)] = {int(std::trunc(point.x() * double(FOwner->ScaleX()) / FOwner->Width())),
                                                     int(std::trunc(point.y() * double(FOwner->ScaleY()) / FOwner->Height()))};
    NeedRepaint();
}

void TPlanPolygon::Move(int dx, int dy)
{
    NeedRepaint();
    for (size_t i = 0; i < FPointArray.size(); ++i) {
        FPointArray[i] += QPoint(dx, dy);
        FScrPointArray[i] = ScreenOf(FPointArray[i]);
    }
    NeedRepaint();
    TPlanObject::Move(dx, dy);
}

void TPlanPolygon::NeedRepaint()
{
    if (FDestroying || FPointArray.empty())
        return;
    const int g = MarginSize + FPen.Width;
    Invalidate(DisplayRect().adjusted(-g, -g, g, g));
}

bool TPlanPolygon::HasInternalPoint(int x, int y) const { return CreateClipRegion().contains(QPointF(x, y)); }

bool TPlanPolygon::HasMarginPoint(int x, int y, TMarginType& marginType) const
{
    marginType = mtNone;
    for (size_t i = 0; i < FScrPointArray.size(); ++i) {
        const QPoint v = FScrPointArray[i];
        if (PointInRectIncl({x, y}, RectLTRB(v.x() - MarginSize, v.y() - MarginSize, v.x() + MarginSize + 1,
                                             v.y() + MarginSize + 1))) {
            FCurMovingPointIndex = int(i);
            marginType = mtMovePoint;
            return true;
        }
    }
    return false;
}

void TPlanPolygon::ParentResized()
{
    FScrPointArray.resize(FPointArray.size());
    FScrSaveArray.resize(FPointArray.size());
    for (size_t i = 0; i < FPointArray.size(); ++i)
        FScrPointArray[i] = ScreenOf(FPointArray[i]);
}

void TPlanPolygon::FillObjectProperties()
{
    TPlanObject::FillObjectProperties();
    SetPropertyValue(QStringLiteral("PointCount"), QString::number(PointCount()));
    for (int i = 0; i < PointCount(); ++i) {
        SetPropertyValue(QStringLiteral("X%1").arg(i + 1), QString::number(FPointArray[size_t(i)].x()));
        SetPropertyValue(QStringLiteral("Y%1").arg(i + 1), QString::number(FPointArray[size_t(i)].y()));
    }
}

void TPlanPolygon::UpdateObjectProperties()
{
    TPlanObject::UpdateObjectProperties();
    SetPointCount(0);
    int n = 0;
    if (!PlanStrToInt(PropertyValue(QStringLiteral("PointCount")), n) || n < 0)
        return;
    SetPointCount(n);
    for (int i = 0; i < PointCount(); ++i) {
        int x = 0, y = 0;
        if (PlanStrToInt(PropertyValue(QStringLiteral("X%1").arg(i + 1)), x) &&
            PlanStrToInt(PropertyValue(QStringLiteral("Y%1").arg(i + 1)), y)) {
            FPointArray[size_t(i)] = {x, y};
            FScrPointArray[size_t(i)] = ScreenOf({x, y});
        }
    }
}

bool TPlanPolygon::HasInternalProperty(const QString& name) const
{
    const QString up = name.toUpper();
    if (up == u"POINTCOUNT")
        return true;
    bool ok = false;
    if ((up.startsWith(u'X') || up.startsWith(u'Y')) && up.size() > 1) {
        up.mid(1).toInt(&ok);
        if (ok)
            return true;
    }
    return TPlanObject::HasInternalProperty(name);
}

int TPlanPolyLine::CompletionVertex() const { return PointCount() - 2; }

void TPlanPolyLine::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    const QPolygon pts = CanvasPoints(cw, ch);
    p.save();
    PreparePainter(p);
    p.drawPolyline(pts);
    DrawVertexHandles(p, pts);
    p.restore();
}

bool TPlanPolyLine::HasInternalPoint(int x, int y) const
{
    for (size_t i = 1; i < FScrPointArray.size(); ++i)
        if (PointNearSegment({x, y}, FScrPointArray[i - 1], FScrPointArray[i], FPen.Width))
            return true;
    return false;
}

QRect TPlanTraceLine::DisplayRect() const
{
    const QRect r = TPlanPolygon::DisplayRect();
    return r.isNull() ? r : r.adjusted(-MarginSize, -MarginSize, MarginSize, MarginSize);
}

QPolygon TPlanTraceLine::ArrowHead(QPoint a, QPoint b, int length, int halfWidth)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len = std::sqrt(dx * dx + dy * dy);
    if (int(len) <= length)
        return {};
    const double ux = dx / len, uy = dy / len;
    const QPointF base(b.x() - ux * length, b.y() - uy * length);
    const QPointF side(-uy * halfWidth, ux * halfWidth);
    return QPolygon({b, (base + side).toPoint(), (base - side).toPoint()});
}

void TPlanTraceLine::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw() || FPointArray.empty())
        return;
    const QPolygon pts = CanvasPoints(cw, ch);
    p.save();
    PreparePainter(p);
    p.drawPolyline(pts);
    const QColor penColor = p.pen().color();
    p.setBrush(penColor);
    const int d = MarginSize + FPen.Width;
    p.drawEllipse(QRect(pts[0] - QPoint(d, d), pts[0] + QPoint(d, d)));
    const int length = int(std::trunc(ArrowLength * double(cw) / FOwner->ScaleX()));
    const int half = int(std::trunc(ArrowHalfWidth * double(cw) / FOwner->ScaleX()));
    for (int i = 1; i < pts.size(); ++i)
        if (const QPolygon head = ArrowHead(pts[i - 1], pts[i], length, half); !head.isEmpty())
            p.drawPolygon(head);
    DrawVertexHandles(p, pts);
    p.restore();
}

} // namespace variz
