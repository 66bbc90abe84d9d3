#include "hotel/settings/schema/serverversion.h"
#include "common/db/connection.h"

namespace variz {

QString EngineVersion(Connection& connection, Transaction* transaction)
{
    return connection
        .selectValue(QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE"), {},
                     transaction)
        .toString();
}

int EngineMajorVersion(const QString& version)
{
    bool ok = false;
    const int major = version.section(u'.', 0, 0).toInt(&ok);
    return ok ? major : 0;
}

bool RunsFirebird3Texts(const QString& version)
{
    return EngineMajorVersion(version) >= 3;
}

} // namespace variz
