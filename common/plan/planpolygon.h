#pragma once
// A closed, filled outline through any number of vertices (plan units), with the vertices'
// pixel positions cached for hit tests and dragging; the base of the polyline and the trace
// line. Drawn with the mouse, it is complete when a press falls on its first vertex.
#include "common/plan/planobject.h"

namespace variz {

class TPlanPolygon : public TPlanObject
{
public:
    static constexpr TPlanClass Class = pcPolygon;
    // Vertices read from a plan text are bounded, so a damaged count cannot exhaust memory.
    static constexpr int MaxPoints = 100000;
    using TPlanObject::TPlanObject;
    bool InheritsFrom(TPlanClass c) const override { return c == pcPolygon || TPlanObject::InheritsFrom(c); }

    int PointCount() const { return int(FPointArray.size()); }
    void SetPointCount(int value);
    QPoint Points(int index) const;
    void SetPoint(int index, QPoint value);
    void DeletePoint(int index);
    QPoint ScrPoint(int index) const { return FScrPointArray[size_t(index)]; }

    QString ObjectTypeDescr() const override { return QStringLiteral("Polygon"); }
    void SaveScrPosition() override;
    QRect DisplayRect() const override;
    QPainterPath CreateClipRegion() const override;
    bool AddPoint(int x, int y, TCallHandler handler) override;
    bool CanBeParent() const override { return true; }
    TPlanObject* Clone(TPlanObject* parent) override;
    void Draw(QPainter& p, int cw, int ch) override;
    void EditMove(QPoint point) override;
    void EditResize(QPoint point) override;
    void Move(int dx, int dy) override;
    void Resize(int, int) override {}
    void NeedRepaint() override;
    bool HasInternalPoint(int x, int y) const override;
    bool HasMarginPoint(int x, int y, TMarginType& marginType) const override;
    void ParentResized() override;
    void FillObjectProperties() override;
    void UpdateObjectProperties() override;
    bool HasInternalProperty(const QString& name) const override;

protected:
    virtual TPlanPolygon* NewSameClass() { return new TPlanPolygon(FOwner); }
    // The press that completes the drawing lies near this vertex; the polygon drops the
    // loose last vertex when it completes.
    virtual int CompletionVertex() const { return 0; }
    virtual bool DropsLastOnCompletion() const { return true; }
    QPolygon CanvasPoints(int cw, int ch) const;
    QPoint ScreenOf(QPoint plan) const { return {ScrX(plan.x()), ScrY(plan.y())}; }
    void DrawVertexHandles(QPainter& p, const QPolygon& pts) const;

    std::vector<QPoint> FPointArray, FScrPointArray, FScrSaveArray;
    mutable int FCurMovingPointIndex = -1;
};

class TPlanPolyLine : public TPlanPolygon
{
public:
    static constexpr TPlanClass Class = pcPolyLine;
    using TPlanPolygon::TPlanPolygon;
    bool InheritsFrom(TPlanClass c) const override { return c == pcPolyLine || TPlanPolygon::InheritsFrom(c); }
    QString ObjectTypeDescr() const override { return QStringLiteral("PolyLine"); }
    bool CanBeParent() const override { return false; }
    QPainterPath CreateClipRegion() const override { return {}; }
    void Draw(QPainter& p, int cw, int ch) override;
    bool HasInternalPoint(int x, int y) const override;

protected:
    TPlanPolygon* NewSameClass() override { return new TPlanPolyLine(FOwner); }
    int CompletionVertex() const override;
    bool DropsLastOnCompletion() const override { return false; }
};

// A polyline that shows its direction: a dot on the first vertex and an arrow head on every
// segment longer than the arrow.
class TPlanTraceLine : public TPlanPolyLine
{
public:
    static constexpr TPlanClass Class = pcTraceLine;
    static constexpr int ArrowLength = 15;
    static constexpr int ArrowHalfWidth = 5;
    using TPlanPolyLine::TPlanPolyLine;
    bool InheritsFrom(TPlanClass c) const override { return c == pcTraceLine || TPlanPolyLine::InheritsFrom(c); }
    QString ObjectTypeDescr() const override { return QStringLiteral("TraceLine"); }
    QRect DisplayRect() const override;
    void Draw(QPainter& p, int cw, int ch) override;
    // The arrow head of the segment a -> b (tip on b), or an empty polygon when the segment is
    // not longer than the arrow.
    static QPolygon ArrowHead(QPoint a, QPoint b, int length, int halfWidth);

protected:
    TPlanPolygon* NewSameClass() override { return new TPlanTraceLine(FOwner); }
};

} // namespace variz
