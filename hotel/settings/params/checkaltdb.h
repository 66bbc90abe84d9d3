#pragma once
// CheckAltDB: whether the alternate archive database is in use and, when forced, reachable
// and at the current schema version. Raises nothing: every failure gives false.
#include <QString>
#include <functional>

namespace variz {

class Connection;

struct TAltDbContext
{
    QString altPath;                  // the alternate server (Alt_Server); empty: not in use
    Connection* dbAlt = nullptr;      // the main window's alternate connection; not owned
    int altTimeoutSeconds = -1;       // Alt_Timeout: keep trying while not more seconds passed
    // Connects and checks the attached users (CheckDBUsers); true when ready. Empty: the
    // real connect and check.
    std::function<bool(Connection&)> connectAndCheck;
    // Brings the schema up to date. Empty: UpdateDatabase for the alternate archive,
    // showing its message, not raising.
    std::function<bool(Connection&)> update;
};

bool CheckAltDB(bool force, const TAltDbContext& context);

// The program-wide context that CheckAltDB(force) uses; set by the main window.
TAltDbContext& AltDbContext();
bool CheckAltDB(bool force);

} // namespace variz
