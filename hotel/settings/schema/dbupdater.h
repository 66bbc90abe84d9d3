#pragma once
// UpdateDatabase: brings a database from the schema version it carries (generator DBVERSION)
// to the version this build supports, running the steps of its kind's section of the update
// script in order, each in its own transaction, with the code migrations attached to them.
//
// It works alone on the database: it reconnects as the restore user (who owns the databases
// the program creates) and refuses while other programs are attached; on success the
// connection is connected again as the user it had on entry. Every executed step sets
// DBVERSION one above the running version, so a database resumes at the first step it has
// not completed. A failure is reported as "Errore durante l'aggiornamento del <database>:"
// with the cause (raised, or shown through the prompt service) and DBVERSION is set back to
// the last completed step.
#include "hotel/settings/schema/databasekind.h"
#include <QByteArray>
#include <QString>

namespace variz {

class Connection;
class ProgressReporter;
class UpdateHooks;
class UpdateFileContents;

struct UpdateOptions
{
    int targetVersion = -1;          // negative or above the supported version: the supported one
    bool raiseOnError = false;       // raise the failure instead of showing it
    QByteArray script;               // empty: the program's update script
    const UpdateHooks* hooks = nullptr;             // null: the program's migrations
    const UpdateFileContents* files = nullptr;      // null: the program's embedded contents
    ProgressReporter* progress = nullptr;
    int reconnectDelayMs = 1000;     // pause between disconnecting and connecting again
};

// True when the database is at the target version (or already was).
bool UpdateDatabase(Connection& connection, DatabaseKind kind, const UpdateOptions& options = {});

// The text of the failure frame: "Errore durante l'aggiornamento del %s:\r\n\r\n%s".
QString UpdateErrorText(DatabaseKind kind, const QString& cause);

// Messages of the refusals.
QString NewerDatabaseMessage();
QString UnknownDBUserMessage();

} // namespace variz
