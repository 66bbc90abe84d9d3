#pragma once
// Opening the cash drawer wired to a receipt printer: the ESC/POS pulse (drawer pin 2,
// 400 ms on, 400 ms off) sent as a raw job "Drawer", without the printer's reset sequence
// and without page length, so nothing but the five bytes reaches the printer.
#include <QString>

namespace variz {

// drawerPrinter: the printer the settings name for the drawer (the settings object's
// cassetto_stampante); nothing happens when it is empty. Print errors pass to the caller.
void ApriCassettoStampante(const QString& drawerPrinter);

} // namespace variz
