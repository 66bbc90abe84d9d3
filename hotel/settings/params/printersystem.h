#pragma once
// IPrinterSystem: the printers installed on this computer (the system's print queues) and
// the printer the next report prints on. TQtPrinterSystem is the real one; tests use fakes.
#include <QString>
#include <QStringList>

namespace variz {

class IPrinterSystem
{
public:
    virtual ~IPrinterSystem() = default;
    // The installed printers, in the printing system's order.
    virtual QStringList PrinterNames() const = 0;
    virtual QString DefaultPrinterName() const = 0;
    // Selects the printer by its index in PrinterNames(); -1 selects the default printer.
    virtual void SetPrinterIndex(int index) = 0;
    virtual int PrinterIndex() const = 0;
    // The name of the selected printer (the default printer's for -1).
    QString CurrentPrinterName() const;
};

} // namespace variz
