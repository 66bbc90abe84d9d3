#include "hotel/settings/login/ui/printerchooserwindow.h"
#include "common/ui/tfrmselectprinter.h"
#include <QGuiApplication>
#include <QScreen>

namespace variz {

QSize TPrinterChooserWindow::ChooserSize() const
{
    return TfrmSelectPrinter::Dimensione();
}

QSize TPrinterChooserWindow::ScreenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

bool TPrinterChooserWindow::Execute(const QPoint& topLeft, const QStringList& printers, int selected, int& chosen,
                                    bool& nonRipetere)
{
    return TfrmSelectPrinter::Esegui(topLeft, printers, selected, chosen, nonRipetere);
}

} // namespace variz
