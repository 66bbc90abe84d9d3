#include "common/ui/idlemonitor.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace variz {

namespace {

TIdleMonitor* g_monitor = nullptr;

std::uint32_t MonotonicTick()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return std::uint32_t(timer.elapsed());
}

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

} // namespace

TIdleMonitor::TIdleMonitor(Tick tick)
    : m_tick(tick ? std::move(tick) : Tick(MonotonicTick))
{
    m_lastInput = m_tick();
    QCoreApplication::instance()->installEventFilter(this);
    g_monitor = this;
}

TIdleMonitor::~TIdleMonitor()
{
    if (g_monitor == this)
        g_monitor = nullptr;
}

int TIdleMonitor::IdleSeconds() const
{
    return int((m_tick() - m_lastInput) / 1000u);
}

bool TIdleMonitor::eventFilter(QObject* watched, QEvent* event)
{
    if (IsUserInput(event->type()))
        m_lastInput = m_tick();
    return QObject::eventFilter(watched, event);
}

int IdleSeconds()
{
    return g_monitor ? g_monitor->IdleSeconds() : 0;
}

} // namespace variz
