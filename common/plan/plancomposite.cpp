#include "common/plan/plancomposite.h"
#include "common/plan/plancontrol.h"
#include <QPainter>

namespace variz {

void TPlanCompositeObject::SetPen(const TPlanPen& pen)
{
    for (TPlanObject* c : FChildren)
        c->SetPen(pen);
    TPlanBox::SetPen(pen);
}

void TPlanCompositeObject::SetBrush(const TPlanBrush& brush)
{
    for (TPlanObject* c : FChildren)
        c->SetBrush(brush);
    TPlanBox::SetBrush(brush);
}

void TPlanCompositeObject::SetSelected(bool value)
{
    for (TPlanObject* c : FChildren)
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
    for (TPlanObject* c : FChildren)
        c->Select();
    FSelected = true;
    NeedRepaint();
}

void TPlanCompositeObject::UnSelect()
{
    for (TPlanObject* c : FChildren)
        c->UnSelect();
    TPlanBox::UnSelect();
}

void TPlanCompositeObject::SelectByColor(TColor color)
{
    for (TPlanObject* c : FChildren)
        c->SelectByColor(color);
}

void TPlanCompositeObject::UnSelectColor()
{
    for (TPlanObject* c : FChildren)
        c->UnSelectColor();
}

} // namespace variz
