#include "hotel/settings/params/nomepostazione.h"
#include <QMutex>
#include <QSysInfo>

namespace variz {

namespace {
QMutex g_mutex;
QString g_name;
bool g_set = false;
} // namespace

QString NomePostazione()
{
    QMutexLocker lock(&g_mutex);
    return g_set ? g_name : QSysInfo::machineHostName();
}

void SetNomePostazione(const QString& name)
{
    QMutexLocker lock(&g_mutex);
    g_name = name;
    g_set = true;
}

} // namespace variz
