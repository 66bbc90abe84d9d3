#include "hotel/settings/schema/dbusers.h"

namespace variz {

namespace {
constexpr const char* kPrefix = "VARIZ_";
constexpr std::array<const char*, 5> kSuffix = {"MAINAPP", "CONFIG", "EDITORS", "BACKUP", "RESTORE"};
} // namespace

QString DBUsername(TDBUser kind)
{
    const int i = int(kind);
    if (i < 0 || i >= int(kSuffix.size()))
        return QString();
    return QLatin1String(kPrefix) + QLatin1String(kSuffix[size_t(i)]);
}

TDBUser GetDBUser(const QString& name)
{
    const QString n = name.trimmed().toUpper();
    for (int i = 0; i < int(kSuffix.size()); ++i) {
        if (n == DBUsername(TDBUser(i)))
            return TDBUser(i);
    }
    return TDBUser::dbuUnknown;
}

QStringList DBUsernames()
{
    QStringList out;
    for (int i = 0; i < int(kSuffix.size()); ++i)
        out << DBUsername(TDBUser(i));
    return out;
}

QString DBUsersToString(const TDBUsers& counts, const QString& programName)
{
    QString out;
    for (int i = 0; i < int(counts.size()); ++i) {
        const int n = counts[size_t(i)];
        if (n <= 0)
            continue;
        QString label;
        switch (TDBUser(i)) {
        case TDBUser::dbuPlusOrlevoHotelBeauty: label = programName; break;
        case TDBUser::dbuConfig: label = QStringLiteral("utility di configurazione"); break;
        case TDBUser::dbuEditors: label = QStringLiteral("editor"); break;
        case TDBUser::dbuBackup:
        case TDBUser::dbuRestore: label = QStringLiteral("utility di backup/manutenzione"); break;
        case TDBUser::dbuUnknown:
            label = n == 1 ? QStringLiteral("utente sconosciuto") : QStringLiteral("utenti sconosciuti");
            break;
        }
        out += QStringLiteral("%1 %2\r\n").arg(n).arg(label);
    }
    return out;
}

} // namespace variz
