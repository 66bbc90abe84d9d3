#include "common/plan/plancomposite.h"
#include "common/plan/plancontrol.h"
#include <QPainter>

namespace variz {

void TPlanCompositeObject::SetPen(const TPlanPen& pen)
{
    for (TPlanObject* c : std::vector<TPlanObject*>(FChildren))
        c->SetPen(pen);
    TPlanBox::SetPen(pen);
}

void TPlanCompositeObject::SetBrush(const TPlanBrush& brush)
{
    for (TPlanObject* c : std::vector<TPlanObject*>(FChildren))
        c->SetBrush(brush);
    TPlanBox::SetBrush(brush);
}

void TPlanCompositeObject::SetSelected(bool value)
{
    for (TPlanObject* c : std::vector<TPlanObject*>(FChildren))
        c->SetSelected(value);
    TPlanBox::SetSelected(value);
}

void TPlanCompositeObject::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    p.save();
    TPlanPen pen = FPen;
    pen.Style = psDash;
    ApplyPen(p, pen, FOwner->Printing());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(CanvasPoint1(cw, ch), CanvasPoint2(cw, ch)).normalized());
    p.restore();
    DrawChildren(p, cw, ch);
}

void TPlanCompositeObject::Select()
{
    for (TPlanObject* c : std::vector<TPlanObject*>(FChildren))
        c->Select();
    FSelected = true;
    NeedRepaint();
}

void TPlanCompositeObject::UnSelect()
{
    for (TPlanObject* c : std::vector<TPlanObject*>(FChildren))
        c->UnSelect();
    TPlanBox::UnSelect();
}

void TPlanCompositeObject::SelectByColor(TColor color)
{
    for (TPlanObject* c : std::vector<TPlanObject*>(FChildren))
        c->SelectByColor(color);
}

void TPlanCompositeObject::UnSelectColor()
{
    for (TPlanObject* c : std::vector<TPlanObject*>(FChildren))
        c->UnSelectColor();
}

} // namespace variz
