#include "hotel/settings/params/printersystem.h"

namespace variz {

QString IPrinterSystem::CurrentPrinterName() const
{
    const QStringList names = PrinterNames();
    const int index = PrinterIndex();
    if (index >= 0 && index < names.size())
        return names.at(index);
    return DefaultPrinterName();
}

} // namespace variz
