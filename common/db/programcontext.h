#pragma once
// ProgramContext: the few program-wide objects that the database helpers reach without
// being handed them: the company connection (owned by the main window, set at start-up)
// and the user-log hook that the log manager installs. Tests set both themselves.
#include <QString>
#include <cstdint>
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

    // Replaces the user-log hook; an empty function drops log lines. The result names this
    // installation (never 0) for removeWriteLogHook.
    static std::uint64_t setWriteLogHook(WriteLogHook hook);
    // Drops the hook only while the installation named by token is still the current one, so
    // an owner going away never takes down a hook that someone installed after it.
    static bool removeWriteLogHook(std::uint64_t token);
    // Calls the current hook outside the context's lock: a hook may be running after it was
    // replaced or removed, so it must stay safe to call after its owner is gone.
    static void writeLog(const QString& text, bool force);
};

// The company connection; raises Exception("Connessione al database dell'azienda non
// disponibile") when none is set.
Connection& dbAzienda();
void SetDbAzienda(Connection* connection);

// Appends a line to the user-activity log when the user's logging is on or force is set
// (the installed hook decides); does nothing when no hook is installed.
void WriteLog(const QString& text, bool force = false);
std::uint64_t SetWriteLogHook(ProgramContext::WriteLogHook hook);
bool RemoveWriteLogHook(std::uint64_t token);

// The database the command line works on when none is named:
// $XDG_DATA_HOME/variz/variz.fdb (XDG_DATA_HOME defaulting to ~/.local/share).
QString DefaultDatabasePath();

} // namespace variz
