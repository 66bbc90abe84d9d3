#pragma once
// The database users of the system: one fixed user name per kind of program that connects.
// Grants in the schema and the users check before a schema update are made by these names.
#include <QString>
#include <QStringList>
#include <array>

namespace variz {

enum class TDBUser { dbuPlusOrlevoHotelBeauty, dbuConfig, dbuEditors, dbuBackup, dbuRestore, dbuUnknown };

// Counts of attached users per kind, indexed by TDBUser.
using TDBUsers = std::array<int, 6>;

// The fixed user name of a kind; empty for dbuUnknown.
QString DBUsername(TDBUser kind);
// The kind of a user name (trimmed, compared without regard to case); dbuUnknown when none.
TDBUser GetDBUser(const QString& name);
// The user names of every known kind, in kind order.
QStringList DBUsernames();

// One line "%d %s" and a line break per kind whose count is above 0; the main program is
// named programName.
QString DBUsersToString(const TDBUsers& counts, const QString& programName);

} // namespace variz
