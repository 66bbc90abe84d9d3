#pragma once
// ModalDriver: answers the modal windows a test opens, one action per window in the order
// they appear, and keeps each window's title and text as it was shown. The one
// QApplication of a test run draws off screen unless a platform was chosen.
#include <QAbstractButton>
#include <QEvent>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace variz::test {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "variz-test";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv); // lives for the whole test run
}

class ModalDriver
{
public:
    using Action = std::function<void(QWidget*)>;

    ModalDriver()
    {
        ensureApplication();
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
        m_hides.driver = this;
        qApp->installEventFilter(&m_hides);
    }
    ~ModalDriver() { qApp->removeEventFilter(&m_hides); }

    void then(Action action) { m_actions.push_back(std::move(action)); }
    int pending() const { return int(m_actions.size()); }

    struct Seen
    {
        QString title;
        QString text;
    };
    const std::vector<Seen>& seen() const { return m_seen; }

    // Clicks the button of a message box or dialog that carries this text.
    static Action click(const QString& text)
    {
        return [text](QWidget* w) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->text().remove(u'&') == text && b->isVisible()) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "no button " << text.toStdString();
            w->close();
        };
    }
    // The close box of the window.
    static Action closeBox()
    {
        return [](QWidget* w) { w->close(); };
    }

private:
    // A window hidden and shown again between two polls is a new showing all the same.
    struct HideWatch : QObject
    {
        ModalDriver* driver = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Hide && o == driver->m_last.data())
                driver->m_last = nullptr;
            return false;
        }
    };

    void poll()
    {
        if (m_last && !m_last->isVisible())
            m_last = nullptr;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_last.data() || !w->isVisible())
            return;
        m_last = w;
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(w))
            text = box->text();
        else if (auto* label = w->findChild<QLabel*>())
            text = label->text();
        m_seen.push_back({w->windowTitle(), text});
        if (m_actions.empty()) {
            ADD_FAILURE() << "unexpected window " << w->windowTitle().toStdString();
            w->close();
            return;
        }
        Action a = std::move(m_actions.front());
        m_actions.pop_front();
        a(w);
    }

    QTimer m_timer;
    HideWatch m_hides;
    QPointer<QWidget> m_last;
    std::deque<Action> m_actions;
    std::vector<Seen> m_seen;
};

} // namespace variz::test
