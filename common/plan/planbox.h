#pragma once
// A rectangle between two corner points, the usual shape of a table or a beach place; the
// base of the ellipse, the text, the pictures and the composite object.
#include "common/plan/plantwopoint.h"

namespace variz {

class TPlanBox : public TPlanTwoPointObject
{
public:
    static constexpr TPlanClass Class = pcBox;
    using TPlanTwoPointObject::TPlanTwoPointObject;
    bool InheritsFrom(TPlanClass c) const override { return c == pcBox || TPlanObject::InheritsFrom(c); }
    QString ObjectTypeDescr() const override { return QStringLiteral("Box"); }
    bool CanBeParent() const override { return true; }
    TPlanObject* Clone(TPlanObject* parent) override { return finishClone(new TPlanBox(FOwner), parent); }
    void Draw(QPainter& p, int cw, int ch) override;
    void EditResize(QPoint point) override;
    bool HasInternalPoint(int x, int y) const override;
    bool HasMarginPoint(int x, int y, TMarginType& marginType) const override;

protected:
    // The square of side 2 x MarginSize centred on a point, edges included.
    static QRect Square(int x, int y) { return RectLTRB(x - MarginSize, y - MarginSize, x + MarginSize + 1, y + MarginSize + 1); }
    // The canvas corner points of a draw.
    QPoint CanvasPoint1(int cw, int ch) const { return {CanvasX(Fx1, cw), CanvasY(Fy1, ch)}; }
    QPoint CanvasPoint2(int cw, int ch) const { return {CanvasX(Fx2, cw), CanvasY(Fy2, ch)}; }
    // The gradient over the box's interior, inside the pen; the brush then stays clear.
    void FillGradient(QPainter& p, QPoint a, QPoint b) const;
};

} // namespace variz
