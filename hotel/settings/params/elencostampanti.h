#pragma once
// ElencoStampanti: the names of the printers installed on this computer, in the printing
// system's order, read once at start-up; the printer choice lists and indexes them.
#include <QStringList>

namespace variz {

class IPrinterSystem;

QStringList ElencoStampanti();
void SetElencoStampanti(const QStringList& printers);
// Fills the list from the printing system (start-up).
void LoadElencoStampanti(const IPrinterSystem& printers);

} // namespace variz
