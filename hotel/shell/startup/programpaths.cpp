#include "hotel/shell/startup/programpaths.h"
#include "common/db/programcontext.h"
#include <QFileInfo>

namespace variz {

namespace {

QString dataFolder()
{
    return QFileInfo(DefaultDatabasePath()).absolutePath();
}

} // namespace

QString DefaultCompanyDatabasePath()
{
    return DefaultDatabasePath();
}

QString DefaultConfigDatabasePath()
{
    return dataFolder() + QStringLiteral("/config.fdb");
}

QString DefaultDocumentFolder()
{
    return dataFolder() + QStringLiteral("/documenti");
}

} // namespace variz
