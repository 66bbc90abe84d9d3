#pragma once
// A box that groups child objects: a dashed frame, and pen, brush and selection passed on to
// the children (which show the selection themselves). Selecting a child moves it to the top
// of its parent's children, so the loops here walk a copy of the list.
#include "common/plan/planbox.h"

namespace variz {

class TPlanCompositeObject : public TPlanBox
{
public:
    static constexpr TPlanClass Class = pcComposite;
    using TPlanBox::TPlanBox;
    bool InheritsFrom(TPlanClass c) const override { return c == pcComposite || TPlanBox::InheritsFrom(c); }
    QString ObjectTypeDescr() const override { return QStringLiteral("Composite"); }
    TPlanObject* Clone(TPlanObject* parent) override { return finishClone(new TPlanCompositeObject(FOwner), parent); }
    void SetPen(const TPlanPen& pen) override;
    void SetBrush(const TPlanBrush& brush) override;
    void SetSelected(bool value) override;
    void Draw(QPainter& p, int cw, int ch) override;
    void Select() override;
    void UnSelect() override;
    void SelectByColor(TColor color) override;
    void UnSelectColor() override;
};

} // namespace variz
