#pragma once
// The focused edit, combo or list of a window is painted yellow and goes back to the window
// colour when the focus leaves, so the field being typed into stands out.
class QWidget;

namespace variz {

// Binds the colour change to control (the filter lives as long as the control).
void PaintYellowOnFocus(QWidget* control);

} // namespace variz
