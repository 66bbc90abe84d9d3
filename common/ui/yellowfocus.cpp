#include "common/ui/yellowfocus.h"
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace variz {

namespace {

class YellowFocus : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            auto* w = static_cast<QWidget*>(watched);
            QPalette p = w->palette();
            const QColor colour = event->type() == QEvent::FocusIn
                ? QColor(255, 255, 0)
                : (w->parentWidget() ? w->parentWidget()->palette() : QPalette()).color(QPalette::Base);
            p.setColor(QPalette::Base, colour);
            w->setPalette(p);
            // The edit inside an editable drop-down draws the field.
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
                combo->lineEdit()->setPalette(p);
        }
        return false;
    }
};

} // namespace

void PaintYellowOnFocus(QWidget* control)
{
    control->installEventFilter(new YellowFocus(control));
}

} // namespace variz
