#pragma once
// ProgramContext: the few program-wide objects that the database helpers reach without
// being handed them: the company connection (owned by the main window, set at start-up)
// and the user-log hook that the log manager installs. Tests set both themselves.
#include <QString>
#include <functional>

namespace variz {

class Connection;

class ProgramContext
{
public:
    using WriteLogHook = std::function<void(const QString& text, bool force)>;

    // The company connection; nullptr when none is set. Not owned.
    static Connection* companyConnection();
    static void setCompanyConnection(Connection* connection);

    // Replaces the user-log hook; an empty function drops log lines.
    static void setWriteLogHook(WriteLogHook hook);
    static void writeLog(const QString& text, bool force);
};

// The company connection; raises Exception("Connessione al database dell'azienda non
// disponibile") when none is set.
Connection& dbAzienda();
void SetDbAzienda(Connection* connection);

// Appends a line to the user-activity log when the user's logging is on or force is set
// (the installed hook decides); does nothing when no hook is installed.
void WriteLog(const QString& text, bool force = false);
void SetWriteLogHook(ProgramContext::WriteLogHook hook);

// The database the command line works on when none is named:
// $XDG_DATA_HOME/variz/variz.fdb (XDG_DATA_HOME defaulting to ~/.local/share).
QString DefaultDatabasePath();

} // namespace variz
