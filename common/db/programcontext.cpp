#include "common/db/programcontext.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include <QDir>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace variz {

namespace {

// The registered company connection, its thread, and a count of registrations that tells
// the other threads' connections when they belong to a company no longer registered.
struct Company
{
    std::mutex lock;
    Connection* connection = nullptr;
    std::thread::id owner;
    uint64_t generation = 0;
};

Company& company()
{
    static Company c;
    return c;
}

// The calling thread's own company connection; closed when the thread ends.
struct ThreadCompany
{
    std::unique_ptr<Connection> connection;
    uint64_t generation = 0;

    ~ThreadCompany() { release(); }

    void release()
    {
        if (!connection)
            return;
        try {
            connection->disconnect();
        } catch (...) {
            // A broken attachment: the engine drops it when it notices.
        }
        connection.reset();
    }
};

thread_local ThreadCompany t_company;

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
    Company& c = company();
    std::lock_guard lock(c.lock);
    return c.connection;
}

void ProgramContext::setCompanyConnection(Connection* connection)
{
    Company& c = company();
    std::lock_guard lock(c.lock);
    c.connection = connection;
    c.owner = connection ? std::this_thread::get_id() : std::thread::id();
    ++c.generation;
}

Connection* ProgramContext::threadCompanyConnection()
{
    Company& c = company();
    QString database, user, password, role;
    uint64_t generation = 0;
    {
        std::lock_guard lock(c.lock);
        if (!c.connection)
            return nullptr;
        if (c.owner == std::this_thread::get_id())
            return c.connection;
        generation = c.generation;
        ThreadCompany& own = t_company;
        if (own.connection && own.generation == generation && own.connection->isConnected())
            return own.connection.get();
        database = c.connection->database();
        user = c.connection->userName();
        password = c.connection->password();
        role = c.connection->role();
    }
    // Opened outside the lock: an attachment may take a while, and other threads go on.
    ThreadCompany& own = t_company;
    own.release();
    auto connection = std::make_unique<Connection>(database, user, password, role);
    connection->connect();
    own.connection = std::move(connection);
    own.generation = generation;
    return own.connection.get();
}

void ProgramContext::releaseThreadCompanyConnection()
{
    t_company.release();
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
    Connection* c = ProgramContext::threadCompanyConnection();
    if (!c)
        throw Exception(QStringLiteral("Connessione al database dell'azienda non disponibile"));
    return *c;
}

void SetDbAzienda(Connection* connection)
{
    ProgramContext::setCompanyConnection(connection);
}

void ReleaseThreadDbAzienda()
{
    ProgramContext::releaseThreadCompanyConnection();
}

namespace {
thread_local int t_logPrenotazione = 0;
}

void WriteLog(const QString& text, bool force)
{
    ProgramContext::writeLog(text, force);
}

void WriteLog(const QString& text, bool force, int prenotazione)
{
    struct Scope
    {
        int previous;
        ~Scope() { t_logPrenotazione = previous; }
    } scope{std::exchange(t_logPrenotazione, prenotazione > 0 ? prenotazione : 0)};
    ProgramContext::writeLog(text, force);
}

int CurrentLogPrenotazione()
{
    return t_logPrenotazione;
}

std::uint64_t SetWriteLogHook(ProgramContext::WriteLogHook hook)
{
    return ProgramContext::setWriteLogHook(std::move(hook));
}

bool RemoveWriteLogHook(std::uint64_t token)
{
    return ProgramContext::removeWriteLogHook(token);
}

QString WritableDataRoot()
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/variz"));
}

QString DefaultDatabasePath()
{
    return WritableDataRoot() + QStringLiteral("/variz.fdb");
}

} // namespace variz
