#pragma once
// What the line and the box share: two points in plan units (not kept in order), their
// screen forms, dragging from the saved screen points, moving, the first two points taken
// with the mouse, and the keys "X1", "Y1", "X2", "Y2".
#include "common/plan/planobject.h"

namespace variz {

class TPlanTwoPointObject : public TPlanObject
{
public:
    using TPlanObject::TPlanObject;

    int X1() const { return Fx1; }
    int Y1() const { return Fy1; }
    int X2() const { return Fx2; }
    int Y2() const { return Fy2; }
    void SetX1(int v) { setCoord(Fx1, v); }
    void SetY1(int v) { setCoord(Fy1, v); }
    void SetX2(int v) { setCoord(Fx2, v); }
    void SetY2(int v) { setCoord(Fy2, v); }
    QPoint ScrPoint1() const { return {ScrX(Fx1), ScrY(Fy1)}; }
    QPoint ScrPoint2() const { return {ScrX(Fx2), ScrY(Fy2)}; }
    void SetScrPoint1(QPoint p);
    void SetScrPoint2(QPoint p);

    QRect DisplayRect() const override;
    void SaveScrPosition() override;
    bool AddPoint(int x, int y, TCallHandler handler) override;
    void EditMove(QPoint point) override;
    void Move(int dx, int dy) override;
    void Resize(int dx, int dy) override;
    void NeedRepaint() override;
    void FillObjectProperties() override;
    void UpdateObjectProperties() override;
    bool HasInternalProperty(const QString& name) const override;

protected:
    void setCoord(int& field, int value);
    // Both points shifted by +4 plan units after the common cloning.
    TPlanObject* finishClone(TPlanTwoPointObject* copy, TPlanObject* parent);
    // The refusal of a drag that takes a child out of its clipping parent.
    bool parentRefuses(std::initializer_list<QPoint> points) const;

    int Fx1 = 0, Fy1 = 0, Fx2 = 0, Fy2 = 0;
    QPoint ScrSave1, ScrSave2;
};

} // namespace variz
