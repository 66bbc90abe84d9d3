#include "hotel/settings/schema/databasekind.h"

namespace variz {

QString KindDescription(DatabaseKind kind)
{
    return kind == DatabaseKind::Cfg ? QStringLiteral("database di configurazione")
                                     : QStringLiteral("database dell'azienda");
}

QString KindSection(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Azienda: return QStringLiteral("DbAzienda");
    case DatabaseKind::Alt: return QStringLiteral("DbAlt");
    case DatabaseKind::Cfg: return QStringLiteral("DbCfg");
    }
    return QString();
}

int SupportedVersion(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Azienda: return 501;
    case DatabaseKind::Alt: return 49;
    case DatabaseKind::Cfg: return 374;
    }
    return 0;
}

bool KindFromInt(int value, DatabaseKind& kind)
{
    if (value < 0 || value > 2)
        return false;
    kind = DatabaseKind(value);
    return true;
}

} // namespace variz
