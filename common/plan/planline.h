#pragma once
// A straight line between two points; hit within its pen width plus the handle margin.
#include "common/plan/plantwopoint.h"

namespace variz {

class TPlanLine : public TPlanTwoPointObject
{
public:
    static constexpr TPlanClass Class = pcLine;
    using TPlanTwoPointObject::TPlanTwoPointObject;
    bool InheritsFrom(TPlanClass c) const override { return c == pcLine || TPlanObject::InheritsFrom(c); }
    QString ObjectTypeDescr() const override { return QStringLiteral("Line"); }
    bool CanBeParent() const override { return false; }
    TPlanObject* Clone(TPlanObject* parent) override;
    QPainterPath CreateClipRegion() const override { return {}; }
    void Draw(QPainter& p, int cw, int ch) override;
    void EditResize(QPoint point) override;
    bool HasInternalPoint(int x, int y) const override;
    bool HasMarginPoint(int x, int y, TMarginType& marginType) const override;
};

} // namespace variz
