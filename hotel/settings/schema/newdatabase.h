#pragma once
// Creation of the program's databases: an empty database (UTF8, page size 16384) owned by
// the restore user, carrying DBVERSION one below the first step of its kind's section, then
// brought to the supported version by the schema updater. A new configuration database also
// gets its first company and workstation.
#include "hotel/settings/schema/databasekind.h"
#include "hotel/settings/schema/dbupdater.h"
#include <QByteArray>
#include <QString>

namespace variz {

struct NewDatabaseOptions
{
    QString password;                 // of the database users (a server checks it; embedded does not)
    QString companyName = QStringLiteral("AZIENDA"); // configuration database: the first company
    QString workstation;              // configuration database: the first workstation (empty: this host)
    UpdateOptions update;             // passed to the updater (raiseOnError always set, no reconnect pause)
};

// database: a file path (embedded) or "host:path". Raises Exception when the database exists,
// cannot be created, or the update fails (a half-made file is removed when embedded).
void CreateNewDatabase(const QString& database, DatabaseKind kind, const NewDatabaseOptions& options = {});

// The version a new database of the kind starts from: one below the first step of the script.
int StartingVersion(DatabaseKind kind, const QByteArray& script = {});

} // namespace variz
