#pragma once
// ProgramContext: the few program-wide objects that the database helpers reach without
// being handed them: the company connection (owned by the main window, set at start-up)
// and the user-log hook that the log manager installs. Tests set both themselves.
//
// Threads: a connection is for one thread at a time, yet the lookup caches, the price list
// of a table and every short-form database helper reach the company database through
// dbAzienda() from whichever thread calls them (the automation servers serve clients on
// threads of their own). So the company database is one connection per thread: the thread
// that registered the company connection gets that connection; any other thread gets a
// connection of its own to the same database, with the same user and role, opened at its
// first use and closed when the thread ends (or at ReleaseThreadDbAzienda()). Registering
// another company connection (or none) makes the threads' connections reopen on the new
// database at their next use. A guard around every use of the one shared connection was
// not chosen: its users are everywhere (every data module and window), a guard would have
// to be taken by all of them, and one client thread would stall the others and the windows.
// A thread's connection sees what other connections committed, not their open work.
#include <QString>
#include <cstdint>
#include <functional>

namespace variz {

class Connection;

class ProgramContext
{
public:
    using WriteLogHook = std::function<void(const QString& text, bool force)>;

    // The registered company connection (the registering thread's); nullptr when none is
    // set. Not owned. Its database, user and role must not change while it is registered.
    static Connection* companyConnection();
    // Registers the connection for the calling thread; other threads get their own.
    static void setCompanyConnection(Connection* connection);
    // The company connection of the calling thread (see above); nullptr when none is set.
    // Raises the connection's error when a thread's own connection cannot be opened.
    static Connection* threadCompanyConnection();
    // Closes the calling thread's own company connection, if it has one.
    static void releaseThreadCompanyConnection();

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

// The company connection of the calling thread (see the threads note above); raises
// Exception("Connessione al database dell'azienda non disponibile") when none is set.
Connection& dbAzienda();
void SetDbAzienda(Connection* connection);
// A thread that is done with the company database (a client's session ended) closes its
// own connection; the next dbAzienda() on the thread opens it again.
void ReleaseThreadDbAzienda();

// Appends a line to the user-activity log when the user's logging is on or force is set
// (the installed hook decides); does nothing when no hook is installed.
void WriteLog(const QString& text, bool force = false);
// The same line bound to a reservation (its code above 0): the log manager files it under
// that reservation, which the hook reads with CurrentLogPrenotazione() while it runs.
void WriteLog(const QString& text, bool force, int prenotazione);
// The reservation of the line being written on this thread; 0 outside WriteLog or for a
// line bound to none.
int CurrentLogPrenotazione();
std::uint64_t SetWriteLogHook(ProgramContext::WriteLogHook hook);
bool RemoveWriteLogHook(std::uint64_t token);

// The program's writable data root: $XDG_DATA_HOME/variz (XDG_DATA_HOME defaulting to
// ~/.local/share), without a trailing slash.
QString WritableDataRoot();

// The database the command line works on when none is named:
// $XDG_DATA_HOME/variz/variz.fdb (XDG_DATA_HOME defaulting to ~/.local/share).
QString DefaultDatabasePath();

} // namespace variz
