#pragma once
// TPrinterChooserWindow: the printer choice of the settings layer shown in TfrmSelectPrinter.
#include "hotel/settings/params/printerchoice.h"

namespace variz {

class TPrinterChooserWindow : public IPrinterChooser
{
public:
    QSize ChooserSize() const override;
    QSize ScreenSize() const override;
    bool Execute(const QPoint& topLeft, const QStringList& printers, int selected, int& chosen,
                 bool& nonRipetere) override;
};

} // namespace variz
