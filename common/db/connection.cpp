#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/engineguard.h"
#include "common/db/fbstatus.h"
#include "common/db/firebirdenv.h"
#include "common/db/statement.h"
#include "common/db/statementcache.h"
#include "common/db/transaction.h"
#include "common/core/errors.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <QThread>
#include <algorithm>

namespace variz {

namespace {

// "host:path" or "host/port:path"; a path that starts with a slash or a dot, or a
// one-letter prefix (a drive), is local.
int serverSeparator(const QString& db)
{
    const int colon = db.indexOf(u':');
    if (colon <= 1)
        return -1;
    const QString head = db.left(colon);
    if (head.startsWith(u'/') || head.startsWith(u'.') || head.contains(u'\\'))
        return -1;
    return colon;
}

// Attempts at reaching a server that does not answer, and the pauses between them: a
// moment's network trouble passes, a server that is off gets its message within seconds.
constexpr int ServerAttempts = 3;
constexpr unsigned long ServerRetryPauseMs[ServerAttempts - 1] = {500, 1000};

// "host" or "host/port" of a server name; Firebird's default port when none is given.
QString describeServer(const QString& server)
{
    const int slash = server.indexOf(u'/');
    const QString host = slash < 0 ? server : server.left(slash);
    const QString port = slash < 0 ? QStringLiteral("3050") : server.mid(slash + 1);
    return QStringLiteral("%1 sulla porta %2").arg(host, port);
}

} // namespace

Connection::Connection()
    : m_statementCache(std::make_unique<StatementCache>())
{
    m_default.reset(new Transaction(*this, true));
}

Connection::Connection(const QString& database, const QString& user, const QString& password,
                       const QString& role)
    : m_database(database)
    , m_user(user)
    , m_password(password)
    , m_role(role)
    , m_statementCache(std::make_unique<StatementCache>())
{
    m_default.reset(new Transaction(*this, true));
}

Connection::~Connection()
{
    try {
        disconnect();
    } catch (...) {
    }
    for (Statement* s : m_statements)
        s->m_connection = nullptr;
    for (Transaction* t : m_transactions)
        if (t != m_default.get())
            t->m_connection = nullptr;
    m_statements.clear();
    m_transactions.clear();
    m_default.reset();
}

void Connection::setDatabase(const QString& database)
{
    if (isConnected())
        throw EDatabaseError(QStringLiteral("Impossibile cambiare il database con la connessione aperta"));
    m_database = database;
}

void Connection::setUserName(const QString& user)
{
    if (isConnected())
        throw EDatabaseError(QStringLiteral("Impossibile cambiare l'utente con la connessione aperta"));
    m_user = user;
}

void Connection::setPassword(const QString& password)
{
    if (isConnected())
        throw EDatabaseError(QStringLiteral("Impossibile cambiare la password con la connessione aperta"));
    m_password = password;
}

void Connection::setRole(const QString& role)
{
    if (isConnected())
        throw EDatabaseError(QStringLiteral("Impossibile cambiare il ruolo con la connessione aperta"));
    m_role = role;
}

QString Connection::serverName() const
{
    const int sep = serverSeparator(m_database);
    return sep < 0 ? QString() : m_database.left(sep);
}

QString Connection::databasePath() const
{
    const int sep = serverSeparator(m_database);
    return sep < 0 ? m_database : m_database.mid(sep + 1);
}

QString Connection::userName() const
{
    return m_user.isEmpty() ? QStringLiteral("SYSDBA") : m_user;
}

void Connection::checkConnected() const
{
    if (!m_attachment)
        throw EDatabaseError(QStringLiteral("Non connesso al database"));
}

void Connection::createDatabase(int pageSize)
{
    attach(true, pageSize);
}

void Connection::connect()
{
    attach(false, 0);
}

void Connection::attach(bool create, int pageSize)
{
    if (m_attachment)
        throw EDatabaseError(QStringLiteral("Connessione già aperta"));
    if (m_database.isEmpty())
        throw EDatabaseError(QStringLiteral("Database non indicato"));
    FirebirdEnv::ensure();
    FbStatus st;
    Firebird::IXpbBuilder* dpb =
        FirebirdEnv::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    st.check();
    struct Release
    {
        Firebird::IXpbBuilder* b;
        ~Release() { b->dispose(); }
    } release{dpb};
    dpb->insertString(st.get(), isc_dpb_user_name, userName().toUtf8().constData());
    if (!m_password.isEmpty())
        dpb->insertString(st.get(), isc_dpb_password, m_password.toUtf8().constData());
    if (!m_role.isEmpty())
        dpb->insertString(st.get(), isc_dpb_sql_role_name, m_role.toUtf8().constData());
    dpb->insertString(st.get(), isc_dpb_lc_ctype, "UTF8");
    dpb->insertInt(st.get(), isc_dpb_sql_dialect, 3);
    if (create) {
        dpb->insertInt(st.get(), isc_dpb_page_size, pageSize);
        dpb->insertString(st.get(), isc_dpb_set_db_charset, "UTF8");
    }
    st.check();
    const QByteArray path = m_database.toUtf8();
    // An engine instance with another lock folder on the same file would lose writes.
    if (isEmbedded())
        EngineGuard::acquire(this, databasePath(), create);
    Firebird::IProvider* prov = FirebirdEnv::provider();
    Firebird::IAttachment* att = nullptr;
    for (int attempt = 1;; ++attempt) {
        st.clear();
        att = create
            ? prov->createDatabase(st.get(), path.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()))
            : prov->attachDatabase(st.get(), path.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
        if (!st.failed())
            break;
        EngineGuard::release(this);
        const EDatabaseError e = st.error(false);
        if (isEmbedded() || !e.isConnectionLost())
            st.check();
        if (attempt == ServerAttempts)
            throw EDatabaseError(QStringLiteral("Impossibile raggiungere il server del database %1 (%2 tentativi): "
                                                "verificare che il computer del server sia acceso e raggiungibile in "
                                                "rete e che Firebird vi sia avviato.\n%3")
                                     .arg(describeServer(serverName()))
                                     .arg(ServerAttempts)
                                     .arg(e.message()),
                                 e.gdsCodes(), e.sqlCode());
        QThread::msleep(ServerRetryPauseMs[attempt - 1]);
    }
    m_attachment = att;

    const unsigned char items[] = {isc_info_attachment_id, isc_info_end};
    unsigned char buf[64] = {};
    att->getInfo(st.get(), sizeof(items), items, sizeof(buf), buf);
    m_attachmentId = 0;
    if (!st.failed() && buf[0] == isc_info_attachment_id) {
        const int len = int(isc_portable_integer(buf + 1, 2));
        m_attachmentId = isc_portable_integer(buf + 3, short(len));
    }
    st.clear();
}

void Connection::disconnect()
{
    if (!m_attachment)
        return;
    m_statementCache->clear();
    for (Statement* s : std::vector<Statement*>(m_statements))
        s->connectionGone();
    for (Transaction* t : std::vector<Transaction*>(m_transactions))
        t->detach();
    FbStatus st;
    m_attachment->detach(st.get());
    if (st.failed()) {
        // A broken attachment cannot detach: let the client library forget it.
        m_attachment->release();
    }
    m_attachment = nullptr;
    m_attachmentId = 0;
    EngineGuard::release(this);
}

void Connection::dropDatabase()
{
    checkConnected();
    m_statementCache->clear();
    for (Statement* s : std::vector<Statement*>(m_statements))
        s->connectionGone();
    for (Transaction* t : std::vector<Transaction*>(m_transactions))
        t->detach();
    FbStatus st;
    m_attachment->dropDatabase(st.get());
    if (st.failed()) {
        EDatabaseError e = st.error();
        throw e;
    }
    m_attachment = nullptr;
    m_attachmentId = 0;
    EngineGuard::release(this, true);
}

void Connection::ping()
{
    checkConnected();
    FbStatus st;
    m_attachment->ping(st.get());
    st.check();
}

void Connection::clearStatementCache()
{
    m_statementCache->clear();
}

Transaction& Connection::defaultTransaction()
{
    return *m_default;
}

int64_t Connection::executeImmediate(const QString& sql, Transaction* tr)
{
    Statement s(*this, sql, tr);
    s.execute();
    return s.rowsAffected();
}

Variant Connection::selectValue(const QString& sql, const std::vector<Variant>& params,
                                Transaction* tr)
{
    Cursor c(*this, sql, tr);
    c.setParams(params);
    c.open();
    Variant v = c.eof() ? Variant() : c.field(0);
    c.close();
    return v;
}

void Connection::registerTransaction(Transaction* t)
{
    m_transactions.push_back(t);
}

void Connection::unregisterTransaction(Transaction* t)
{
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), t),
                         m_transactions.end());
}

void Connection::registerStatement(Statement* s)
{
    m_statements.push_back(s);
}

void Connection::unregisterStatement(Statement* s)
{
    m_statements.erase(std::remove(m_statements.begin(), m_statements.end(), s),
                       m_statements.end());
}

} // namespace variz
