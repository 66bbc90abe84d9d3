#pragma once
// GbakService: what the backup and restore commands share. The database named with --db
// ("host/port:alias" or a path) is split into the service manager to ask (the server's, or
// the embedded engine's) and the database as that engine names it; gbak's verbose output
// becomes a progress line on the terminal; an embedded database is guarded like every
// embedded open (and refused when the local server serves it).
#include "common/db/dbuser.h"
#include "common/db/servicemanager.h"
#include "varizctl/databaseoption.h"
#include <list>
#include <memory>

namespace varizctl {

class GbakService
{
public:
    // option: --db, --db-user (default user when not given) and the password.
    GbakService(Context& ctx, const DatabaseOption& option, variz::TDBUser defaultUser);
    ~GbakService();

    bool embedded() const { return m_server.isEmpty(); }
    // True once an embedded service ran in this process: it must then end without unloading
    // the engine (std::_Exit after flushing), never through the normal exit.
    static bool EngineRanServices() { return g_engineRanServices; }
    QString server() const { return m_server; }
    QString database() const { return m_path; }  // as the service's engine names it
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    // A connection to option's database (not connected) with this login.
    std::unique_ptr<variz::Connection> connection() const;

    // An embedded database file guarded for the run (create: it does not exist yet).
    void guard(const QString& path, bool create);
    // Counts the tables gbak names in its output ("... for table X") on one terminal line.
    variz::ServiceManager::OutputLine progress(const QString& verb);
    void finishProgress();

    variz::ServiceManager& service() { return *m_service; }

private:
    Context& m_ctx;
    QString m_db;
    QString m_server;
    QString m_path;
    QString m_user;
    QString m_password;
    std::unique_ptr<variz::ServiceManager> m_service;
    static bool g_engineRanServices;
    std::list<int> m_guards; // the guards' owners: addresses that stay put
    int m_tables = 0;
};

} // namespace varizctl
