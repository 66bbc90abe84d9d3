#pragma once
// An ellipse inscribed in the box of its two points; resized from the middles of its sides,
// never below a size of twice the handle margin.
#include "common/plan/planbox.h"

namespace variz {

class TPlanEllipse : public TPlanBox
{
public:
    static constexpr TPlanClass Class = pcEllipse;
    using TPlanBox::TPlanBox;
    bool InheritsFrom(TPlanClass c) const override { return c == pcEllipse || TPlanBox::InheritsFrom(c); }
    QString ObjectTypeDescr() const override { return QStringLiteral("Ellipse"); }
    TPlanObject* Clone(TPlanObject* parent) override { return finishClone(new TPlanEllipse(FOwner), parent); }
    QPainterPath CreateClipRegion() const override;
    void Draw(QPainter& p, int cw, int ch) override;
    void EditResize(QPoint point) override;
    bool HasInternalPoint(int x, int y) const override;
    bool HasMarginPoint(int x, int y, TMarginType& marginType) const override;
};

} // namespace variz
