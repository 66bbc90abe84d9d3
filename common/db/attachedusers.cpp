#include "common/db/attachedusers.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"

namespace variz {

std::vector<AttachedUser> AttachedUsers(Connection& connection)
{
    // The monitoring snapshot is taken once per transaction: a fresh one gives the
    // attachments of now.
    Transaction tr(connection, Transaction::Isolation::ReadCommitted,
                   Transaction::LockResolution::NoWait);
    tr.setReadOnly(true);
    tr.start();
    std::vector<AttachedUser> users;
    try {
        Cursor cursor(connection, &tr);
        cursor.setSql(QStringList{
            QStringLiteral("SELECT A.MON$USER, A.MON$ATTACHMENT_ID, A.MON$REMOTE_PROCESS,"),
            QStringLiteral("  A.MON$REMOTE_ADDRESS, A.MON$REMOTE_HOST,"),
            QStringLiteral("  IIF(A.MON$ATTACHMENT_ID = CURRENT_CONNECTION, 1, 0)"),
            QStringLiteral("FROM MON$ATTACHMENTS A"),
            QStringLiteral("WHERE COALESCE(A.MON$SYSTEM_FLAG, 0) = 0"),
            QStringLiteral("ORDER BY A.MON$ATTACHMENT_ID")});
        cursor.open();
        for (; !cursor.eof(); cursor.next()) {
            AttachedUser u;
            u.userName = cursor.field(0).toString().trimmed();
            u.attachmentId = cursor.field(1).toInt64();
            u.remoteProcess = cursor.field(2).toString();
            u.remoteAddress = cursor.field(3).toString();
            u.remoteHost = cursor.field(4).toString();
            u.isCurrent = cursor.field(5).toInt() == 1;
            users.push_back(std::move(u));
        }
        cursor.close();
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return users;
}

QStringList AttachedUserNames(Connection& connection)
{
    QStringList names;
    for (const AttachedUser& u : AttachedUsers(connection))
        names << u.userName;
    return names;
}

namespace {

// Whether this attachment sees every attachment in the monitoring tables.
bool seesAllAttachments(Connection& connection)
{
    return connection
               .selectValue(QStringLiteral(
                   "SELECT IIF(CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN'"
                   " OR CURRENT_USER = TRIM(R.RDB$OWNER_NAME), 1, 0)"
                   " FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME = 'RDB$DATABASE'"))
               .toInt()
        == 1;
}

} // namespace

std::vector<AttachedUser> AllAttachedUsers(Connection& connection)
{
    if (seesAllAttachments(connection))
        return AttachedUsers(connection);
    Connection monitor(connection.database(), connection.userName(), connection.password(),
                       QStringLiteral("RDB$ADMIN"));
    monitor.connect();
    if (!seesAllAttachments(monitor))
        throw Exception(QStringLiteral("l'utente %1 non ha il ruolo RDB$ADMIN necessario per "
                                       "vedere le connessioni degli altri utenti")
                            .arg(connection.userName()));
    std::vector<AttachedUser> users = AttachedUsers(monitor);
    std::erase_if(users, [](const AttachedUser& u) { return u.isCurrent; });
    const int64_t own = connection.attachmentId();
    for (AttachedUser& u : users)
        u.isCurrent = u.attachmentId == own;
    return users;
}

} // namespace variz
