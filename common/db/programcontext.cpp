#include "common/db/programcontext.h"
#include "common/core/errors.h"
#include <QDir>
#include <atomic>
#include <mutex>
#include <utility>

namespace variz {

namespace {

std::atomic<Connection*> g_company{nullptr};

std::mutex& hookMutex()
{
    static std::mutex m;
    return m;
}

ProgramContext::WriteLogHook& hook()
{
    static ProgramContext::WriteLogHook h;
    return h;
}

// Which installation the current hook is; guarded by hookMutex.
std::uint64_t g_hookToken = 0;
std::uint64_t g_lastToken = 0;

} // namespace

Connection* ProgramContext::companyConnection()
{
    return g_company.load();
}

void ProgramContext::setCompanyConnection(Connection* connection)
{
    g_company.store(connection);
}

std::uint64_t ProgramContext::setWriteLogHook(WriteLogHook newHook)
{
    // Declared before the lock: the replaced hook (and what it holds) goes away after the
    // lock is released.
    WriteLogHook old;
    std::lock_guard lock(hookMutex());
    old = std::exchange(hook(), std::move(newHook));
    g_hookToken = ++g_lastToken;
    return g_hookToken;
}

bool ProgramContext::removeWriteLogHook(std::uint64_t token)
{
    WriteLogHook old;
    std::lock_guard lock(hookMutex());
    if (token == 0 || token != g_hookToken)
        return false;
    old = std::exchange(hook(), WriteLogHook());
    g_hookToken = 0;
    return true;
}

void ProgramContext::writeLog(const QString& text, bool force)
{
    WriteLogHook current;
    {
        std::lock_guard lock(hookMutex());
        current = hook();
    }
    if (current)
        current(text, force);
}

Connection& dbAzienda()
{
    Connection* c = ProgramContext::companyConnection();
    if (!c)
        throw Exception(QStringLiteral("Connessione al database dell'azienda non disponibile"));
    return *c;
}

void SetDbAzienda(Connection* connection)
{
    ProgramContext::setCompanyConnection(connection);
}

void WriteLog(const QString& text, bool force)
{
    ProgramContext::writeLog(text, force);
}

std::uint64_t SetWriteLogHook(ProgramContext::WriteLogHook hook)
{
    return ProgramContext::setWriteLogHook(std::move(hook));
}

bool RemoveWriteLogHook(std::uint64_t token)
{
    return ProgramContext::removeWriteLogHook(token);
}

QString DefaultDatabasePath()
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/variz/variz.fdb"));
}

} // namespace variz
