#include "varizctl/gbakservice.h"
#include "common/db/dbaccess.h"
#include "common/db/engineguard.h"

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
    // moment after the service says it is done, and unloading the engine under them (an
    // engine shutdown, or the library's own clean-up at exit) crashes the process now and
    // then, after a backup or restore that succeeded. The engine is therefore never unloaded
    // here: the command ends the process without the exit-time clean-up (see main).
    if (embedded())
        g_engineRanServices = true;
}

bool GbakService::g_engineRanServices = false;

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
