#pragma once
// TQtPrinterSystem: the computer's print queues (CUPS) as Qt's print support lists them.
#include "hotel/settings/params/printersystem.h"

namespace variz {

class TQtPrinterSystem : public IPrinterSystem
{
public:
    QStringList PrinterNames() const override;
    QString DefaultPrinterName() const override;
    void SetPrinterIndex(int index) override { m_index = index; }
    int PrinterIndex() const override { return m_index; }

private:
    int m_index = -1;
};

} // namespace variz
