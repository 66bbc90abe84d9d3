#include "common/log/logcloud.h"
#include <QMutex>

namespace variz {

namespace {

QMutex& mutex()
{
    static QMutex m;
    return m;
}

WriteLogCloudHook& hook()
{
    static WriteLogCloudHook h;
    return h;
}

} // namespace

void SetWriteLogCloudHook(WriteLogCloudHook h)
{
    QMutexLocker lock(&mutex());
    hook() = std::move(h);
}

void WriteLogCloud(const TLogCloudRecord& record)
{
    WriteLogCloudHook h;
    {
        QMutexLocker lock(&mutex());
        h = hook();
    }
    if (h)
        h(record);
}

} // namespace variz
