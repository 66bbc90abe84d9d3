#include "hotel/settings/params/elencostampanti.h"
#include "hotel/settings/params/printersystem.h"
#include <QMutex>

namespace variz {

namespace {

QMutex g_mutex;
QStringList g_printers;

} // namespace

QStringList ElencoStampanti()
{
    QMutexLocker lock(&g_mutex);
    return g_printers;
}

void SetElencoStampanti(const QStringList& printers)
{
    QMutexLocker lock(&g_mutex);
    g_printers = printers;
}

void LoadElencoStampanti(const IPrinterSystem& printers)
{
    SetElencoStampanti(printers.PrinterNames());
}

} // namespace variz
