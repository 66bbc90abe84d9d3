#include "hotel/settings/schema/databaseuserscheck.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"

namespace variz {

std::vector<AttachedUser> OtherAttachments(Connection& connection)
{
    std::vector<AttachedUser> out;
    Cursor c(connection,
             QStringLiteral("SELECT MON$ATTACHMENT_ID, MON$USER, MON$REMOTE_PROCESS FROM MON$ATTACHMENTS "
                            "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0 "
                            "ORDER BY MON$ATTACHMENT_ID"));
    for (c.open(); !c.eof(); c.next())
        out.push_back({c.field(0).toInt64(), c.field(1).toString().trimmed(), c.field(2).toString()});
    c.close();
    return out;
}

bool KindsConflict(TDBUser own, TDBUser other)
{
    switch (own) {
    case TDBUser::dbuPlusOrlevoHotelBeauty:
        return other == TDBUser::dbuConfig || other == TDBUser::dbuRestore;
    case TDBUser::dbuConfig:
        return other != TDBUser::dbuBackup && other != TDBUser::dbuUnknown;
    case TDBUser::dbuEditors:
    case TDBUser::dbuBackup:
        return other == TDBUser::dbuRestore;
    case TDBUser::dbuRestore:
    case TDBUser::dbuUnknown:
        return true;
    }
    return true;
}

bool CheckDBUsers(Connection& connection, const QString& task, QString* message, TDBUsers* counts,
                  int tolerated, const QString& programName)
{
    TDBUsers local{};
    TDBUsers& n = counts ? *counts : local;
    n.fill(0);
    const TDBUser own = GetDBUser(connection.userName());
    for (const AttachedUser& a : OtherAttachments(connection)) {
        const TDBUser kind = GetDBUser(a.user);
        if (KindsConflict(own, kind))
            ++n[size_t(kind)];
    }
    bool ok = true;
    for (int c : n)
        ok = ok && c <= tolerated;
    if (!ok && message) {
        const QString opening = task.isEmpty()
            ? QStringLiteral("I seguenti utenti risultano attualmente connessi al database e non rendono "
                             "possibile eseguire l'operazione richiesta:")
            : QStringLiteral("I seguenti utenti risultano attualmente connessi al database e non rendono "
                             "possibile %1:").arg(task);
        *message = opening + QStringLiteral("\r\n\r\n") + DBUsersToString(n, programName)
                   + QStringLiteral("\r\nE' necessario disconnettere tali utenti prima di poter proseguire.");
    }
    return ok;
}

} // namespace variz
