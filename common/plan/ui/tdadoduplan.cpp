#include "common/plan/ui/tdadoduplan.h"
#include <QMouseEvent>
#include <QPainter>

namespace variz {

TDadoduPlan::TDadoduPlan(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDadoduPlan::InvalidateRect(const QRect& r)
{
    if (!Destroying())
        update(r);
}

void TDadoduPlan::RepaintAll()
{
    if (!Destroying())
        update();
}

void TDadoduPlan::SetCursorShape(Qt::CursorShape shape) { setCursor(shape); }

void TDadoduPlan::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintToCanvas(p, width(), height());
    if (OnAfterPaint)
        OnAfterPaint();
}

void TDadoduPlan::resizeEvent(QResizeEvent*) { ResizeHandling(); }

void TDadoduPlan::mousePressEvent(QMouseEvent* e)
{
    MouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void TDadoduPlan::mouseMoveEvent(QMouseEvent* e)
{
    MouseMove(e->buttons(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void TDadoduPlan::mouseReleaseEvent(QMouseEvent* e)
{
    MouseUp(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void TDadoduPlan::mouseDoubleClickEvent(QMouseEvent*) { DblClick(); }

} // namespace variz
