#include "common/db/programcontext.h"
#include "common/core/errors.h"
#include <QDir>
#include <atomic>
#include <mutex>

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

} // namespace

Connection* ProgramContext::companyConnection()
{
    return g_company.load();
}

void ProgramContext::setCompanyConnection(Connection* connection)
{
    g_company.store(connection);
}

void ProgramContext::setWriteLogHook(WriteLogHook newHook)
{
    std::lock_guard lock(hookMutex());
    hook() = std::move(newHook);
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

void SetWriteLogHook(ProgramContext::WriteLogHook hook)
{
    ProgramContext::setWriteLogHook(std::move(hook));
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
