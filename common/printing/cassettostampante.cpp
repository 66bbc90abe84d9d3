#include "common/printing/cassettostampante.h"
#include "common/printing/ttextprinter.h"

namespace variz {

void ApriCassettoStampante(const QString& drawerPrinter)
{
    if (drawerPrinter.isEmpty())
        return;
    TTextPrinter printer(drawerPrinter);
    printer.SetNoReset(true);
    printer.SetPageLines(0);
    printer.StartDoc(QStringLiteral("Drawer"));
    printer.AddBuf(QByteArray("\x1bp\x00\xc8\xc8", 5));
    printer.EndDoc();
}

} // namespace variz
