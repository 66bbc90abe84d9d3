#pragma once
// Which of the program's databases a command works on. Each command reads the tables of one
// kind (settings, users, activity log and stored files live in the configuration database;
// number series and record locks in the company's), so it defaults to the database of that
// kind and refuses one of another kind with a message that names the kind it needs, before
// any statement can fail on a missing table.
#include "hotel/settings/schema/databasekind.h"
#include <QString>
#include <optional>

namespace variz {
class Connection;
}

namespace varizctl {

// The database of the kind that the programs open when none is named: the configuration or
// the company database under $XDG_DATA_HOME/variz. The archive has none: empty.
QString DefaultDatabaseOf(variz::DatabaseKind kind);

// "database di configurazione", "database dell'azienda", "archivio dell'azienda".
QString KindName(variz::DatabaseKind kind);

// The kind of a connected database, told by the tables that only that kind has; nothing for
// a database without the program's tables (or with those of two kinds).
std::optional<variz::DatabaseKind> DetectDatabaseKind(variz::Connection& conn);

// Raises variz::Exception, naming the database and the kind expected, when the database is
// of another kind or holds none of the program's tables.
void RequireDatabaseKind(variz::Connection& conn, variz::DatabaseKind kind);

// Raises variz::Exception("database non trovato: PATH") when conn names an embedded database
// whose file does not exist, so that it is neither opened with a raw engine error nor made.
void RequireDatabaseFile(const variz::Connection& conn);

} // namespace varizctl
