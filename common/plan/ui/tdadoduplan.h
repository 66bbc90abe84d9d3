#pragma once
// The plan control as a widget: the plan (TPlanControl) painted in the widget, fed with its
// mouse events and sized with it. Hosts place it in their windows and use the plan's
// operations directly; printing takes a QPrinter (a paged paint device).
#include "common/plan/plancontrol.h"
#include <QWidget>

namespace variz {

class TDadoduPlan : public QWidget, public TPlanControl
{
public:
    explicit TDadoduPlan(QWidget* parent = nullptr);

    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void InvalidateRect(const QRect& r) override;
    void RepaintAll() override;
    void SetCursorShape(Qt::CursorShape shape) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace variz
