#include "hotel/settings/params/qtprintersystem.h"
#include <QPrinterInfo>

namespace variz {

QStringList TQtPrinterSystem::PrinterNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString TQtPrinterSystem::DefaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

} // namespace variz
