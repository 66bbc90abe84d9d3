#pragma once
// A circle given by centre and radius; the radius scales with the horizontal factor only, so
// the circle stays round on an unevenly stretched plan.
#include "common/plan/planobject.h"

namespace variz {

class TPlanCircle : public TPlanObject
{
public:
    static constexpr TPlanClass Class = pcCircle;
    using TPlanObject::TPlanObject;
    bool InheritsFrom(TPlanClass c) const override { return c == pcCircle || TPlanObject::InheritsFrom(c); }

    int X() const { return Fx; }
    int Y() const { return Fy; }
    int Radius() const { return FRadius; }
    void SetX(int v) { setCoord(Fx, v); }
    void SetY(int v) { setCoord(Fy, v); }
    void SetRadius(int v) { setCoord(FRadius, v); }
    QPoint ScrCenter() const { return {ScrX(Fx), ScrY(Fy)}; }
    void SetScrCenter(QPoint p);
    int ScrRadius() const;
    void SetScrRadius(int r);

    QString ObjectTypeDescr() const override { return QStringLiteral("Circle"); }
    QRect DisplayRect() const override;
    QPainterPath CreateClipRegion() const override;
    void SaveScrPosition() override;
    bool AddPoint(int x, int y, TCallHandler handler) override;
    bool CanBeParent() const override { return true; }
    TPlanObject* Clone(TPlanObject* parent) override;
    void Draw(QPainter& p, int cw, int ch) override;
    void EditMove(QPoint point) override;
    void EditResize(QPoint point) override;
    bool HasInternalPoint(int x, int y) const override;
    bool HasMarginPoint(int x, int y, TMarginType& marginType) const override;
    void Move(int dx, int dy) override;
    void Resize(int dx, int dy) override;
    void NeedRepaint() override;
    void FillObjectProperties() override;
    void UpdateObjectProperties() override;
    bool HasInternalProperty(const QString& name) const override;

private:
    void setCoord(int& field, int value);

    int Fx = 0, Fy = 0, FRadius = 0;
    QPoint ScrSaveCenter;
    int ScrSaveRadius = 0;
};

} // namespace variz
