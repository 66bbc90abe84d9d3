#pragma once
// What the busy state asks of the main window's status bar: its first panel's text, shown
// at once, and whether the hints of the controls under the mouse may write into it. The
// main window registers its implementation with the dialog prompt service.
#include <QString>

namespace variz {

class IBusyStatusBar
{
public:
    virtual ~IBusyStatusBar() = default;
    // Writes the first panel and repaints the bar now (the caller is about to block).
    virtual void SetStatusText(const QString& text) = 0;
    // Off while busy, so moving over controls does not overwrite the waiting text.
    virtual void SetHintDisplay(bool on) = 0;
};

} // namespace variz
