#pragma once
// The check of the other users attached to a database before work that needs it alone (or
// that a kind of program must not do while another kind is attached). Attachments are read
// from the monitoring tables, which show every attachment only to the database owner and to
// administrators: the updater runs it as the restore user, who owns the database.
#include "hotel/settings/schema/dbusers.h"
#include <QString>
#include <vector>

namespace variz {

class Connection;

struct AttachedUser
{
    qint64 attachmentId = 0;
    QString user;
    QString process;
};

// The attachments to the connection's database other than its own, without the engine's own
// system attachments.
std::vector<AttachedUser> OtherAttachments(Connection& connection);

// Whether a user of kind other blocks the work of a user of kind own.
bool KindsConflict(TDBUser own, TDBUser other);

// Counts the attached users that conflict with the connection's own user kind. Returns true
// when none does (tolerated: how many of each kind may stay attached). On failure message
// receives the text that names them.
bool CheckDBUsers(Connection& connection, const QString& task, QString* message = nullptr,
                  TDBUsers* counts = nullptr, int tolerated = 0,
                  const QString& programName = QStringLiteral("Stayvane"));

} // namespace variz
