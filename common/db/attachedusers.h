#pragma once
// AttachedUsers: who is attached to a connection's database, one entry per attachment
// (the engine's own system attachments left out), as the exclusive-access check counts
// them. A user who is not SYSDBA or the owner sees only his own attachments: that is the
// engine's rule for the monitoring tables.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace variz {

class Connection;

struct AttachedUser
{
    QString userName;
    int64_t attachmentId = 0;
    QString remoteProcess;  // the program's path, "" when the engine does not know it
    QString remoteAddress;  // "" for embedded attachments
    QString remoteHost;
    bool isCurrent = false; // the attachment of the connection asked
};

// Read in a transaction of its own, so the list is current even while the connection's
// default transaction is in use.
std::vector<AttachedUser> AttachedUsers(Connection& connection);
// Every attachment to the connection's database, the connection's own marked current,
// whatever user the connection works as: when it cannot see the others (neither SYSDBA,
// the owner nor in role RDB$ADMIN) the list is read through a short second attachment of
// the same user in role RDB$ADMIN. Raises Exception when even that cannot see everything:
// a list that misses other users' attachments must never be taken as complete.
std::vector<AttachedUser> AllAttachedUsers(Connection& connection);
// Just the user names, one per attachment (repeated when a user is attached several times).
QStringList AttachedUserNames(Connection& connection);

} // namespace variz
