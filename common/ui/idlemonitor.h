#pragma once
// TIdleMonitor: when this session's user last used the keyboard or the mouse, as IdleSeconds
// reports it. X11 and Wayland offer no session-wide idle counter to a plain client, so the
// count is the program's own: an event filter on the application sees every input event of
// every window of the program. Input given to other programs does not reset it.
#include <QObject>
#include <cstdint>
#include <functional>

namespace variz {

class TIdleMonitor : public QObject
{
public:
    // A 32-bit millisecond tick; the monotonic clock's when none is given.
    using Tick = std::function<std::uint32_t()>;

    // Installs itself on the application (which must exist) and registers as the program's
    // monitor until destroyed. The count starts at creation.
    explicit TIdleMonitor(Tick tick = {});
    ~TIdleMonitor() override;

    // Whole seconds since the last input: the unsigned difference of the ticks, so that the
    // wrap of the 32-bit counter does not matter.
    int IdleSeconds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tick m_tick;
    std::uint32_t m_lastInput = 0;
};

// The registered monitor's count; 0 when no monitor exists.
int IdleSeconds();

} // namespace variz
