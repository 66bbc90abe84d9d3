#include "varizctl/gbakservice.h"
#include "common/db/dbaccess.h"
#include "common/db/engineguard.h"
#include "common/db/fbstatus.h"
#include "common/db/firebirdenv.h"
#include <ibase.h>

namespace varizctl {

GbakService::GbakService(Context& ctx, const DatabaseOption& option, variz::TDBUser defaultUser)
    : m_ctx(ctx), m_db(option.db)
{
    const variz::Connection parts(option.db);
    m_server = parts.serverName();
    m_path = parts.databasePath();
    m_user = option.user.isEmpty() ? variz::TDBAccess::DBUsername(defaultUser) : option.user;
    m_password = option.password.read();
    // The program's users own no database but the ones they create; the schema gives them
    // RDB$ADMIN inside each database, which gbak needs.
    m_service = std::make_unique<variz::ServiceManager>(m_server, m_user, m_password, QStringLiteral("RDB$ADMIN"));
}

GbakService::~GbakService()
{
    m_service.reset();
    for (int& owner : m_guards)
        variz::EngineGuard::release(&owner);
    // gbak ran inside this process: the engine's threads for the databases it opened end a
    // moment after the service does, and the process must not unload the engine under them
    // at exit. The command is over, so the engine is shut down here, waiting for them.
    if (embedded()) {
        variz::FbStatus status;
        variz::FirebirdEnv::provider()->shutdown(status.get(), 10000, fb_shutrsn_app_stopped);
    }
}

std::unique_ptr<variz::Connection> GbakService::connection() const
{
    return std::make_unique<variz::Connection>(m_db, m_user, m_password);
}

void GbakService::guard(const QString& path, bool create)
{
    m_guards.push_back(0);
    variz::EngineGuard::acquire(&m_guards.back(), path, create);
}

variz::ServiceManager::OutputLine GbakService::progress(const QString& verb)
{
    m_tables = 0;
    return [this, verb](const QString& line) {
        static const QString marker = QStringLiteral(" for table ");
        const int at = line.indexOf(marker);
        if (at < 0)
            return;
        ++m_tables;
        const QString text = QStringLiteral("%1: tabella %2 (%3)").arg(verb).arg(m_tables).arg(line.mid(at + marker.size()).trimmed());
        m_ctx.err << "\r" << text.leftJustified(72);
        m_ctx.err.flush();
    };
}

void GbakService::finishProgress()
{
    if (m_tables > 0)
        m_ctx.err << "\n";
    m_tables = 0;
}

} // namespace varizctl
