#include "common/db/dbhelpers.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/query.h"
#include "common/db/statement.h"
#include <chrono>
#include <thread>

namespace variz {

namespace {

constexpr auto RetryPause = std::chrono::milliseconds(20);
constexpr int LoggedSqlLength = 40;

void execute(Connection& connection, const QString& sql, const SqlParamMap& params,
             Transaction* transaction, int retries)
{
    Statement st(connection, transaction);
    st.setSql(sql);
    st.prepare();
    BindParams(st, params);
    if (retries < 1)
        st.execute(); // a plain execution: the platform's error leaves as it is
    else
        TryDSQLExecute(st, retries);
}

} // namespace

void BindParams(Statement& statement, const SqlParamMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (!statement.hasParam(it.key()))
            throw EDatabaseError(
                QStringLiteral("Parametro %1 non presente nell'istruzione SQL").arg(it.key()));
        statement.setParam(it.key(), it.value());
    }
}

void TryDSQLExecute(Statement& statement, int maxAttempts)
{
    int attempt = 1;
    QString lastError;
    for (;;) {
        bool failed = false;
        try {
            statement.execute();
        } catch (const Exception& e) {
            failed = true;
            lastError = e.message();
        }
        std::this_thread::sleep_for(RetryPause);
        if (!failed)
            return;
        if (attempt >= maxAttempts)
            break;
        ++attempt;
    }
    // The text as the system's string lists give it: every line followed by a line break.
    QString text;
    for (const QString& line : statement.sqlLines())
        text += line + u'\n';
    WriteLog(QStringLiteral("Errore TryDSQLExecute. (SQL: ") + text.left(LoggedSqlLength) +
                 QStringLiteral("... )"),
             true);
    throw Exception(lastError);
}

void ExecSQL(const QString& sql, int retries)
{
    ExecSQLConn(dbAzienda(), sql, retries);
}

void ExecSQL(const QString& sql, const SqlParamMap& params, int retries)
{
    ExecSQLConn(dbAzienda(), sql, params, retries);
}

void ExecSQLConn(Connection& connection, const QString& sql, int retries)
{
    execute(connection, sql, {}, nullptr, retries);
}

void ExecSQLConn(Connection& connection, const QString& sql, const SqlParamMap& params, int retries)
{
    execute(connection, sql, params, nullptr, retries);
}

void ExecSQLTrans(Connection& connection, const QString& sql, Transaction* transaction, int retries)
{
    execute(connection, sql, {}, transaction, retries);
}

void ExecSQLTrans(Connection& connection, const QString& sql, const SqlParamMap& params,
                  Transaction* transaction, int retries)
{
    execute(connection, sql, params, transaction, retries);
}

Variant SQLValue(const QString& sql, const QString& fieldName)
{
    return SQLValueConn(dbAzienda(), sql, fieldName);
}

Variant SQLValue(const QString& sql, const SqlParamMap& params, const QString& fieldName)
{
    return SQLValueConn(dbAzienda(), sql, params, fieldName);
}

Variant SQLValueConn(Connection& connection, const QString& sql, const QString& fieldName)
{
    return SQLValueConn(connection, sql, SqlParamMap{}, fieldName);
}

Variant SQLValueConn(Connection& connection, const QString& sql, const SqlParamMap& params,
                     const QString& fieldName)
{
    Cursor cursor(connection);
    cursor.setFetchFirst(true);
    cursor.setSql(sql);
    cursor.prepare();
    BindParams(cursor, params);
    cursor.open();
    Variant result;
    if (!cursor.eof())
        result = fieldName.isEmpty() ? cursor.field(0) : cursor.field(fieldName);
    cursor.close();
    return result;
}

Variant SQLValueDef(const QString& sql, const Variant& def, bool nullAsDefault,
                    const QString& fieldName)
{
    return SQLValueDefConn(dbAzienda(), sql, def, nullAsDefault, fieldName);
}

Variant SQLValueDefConn(Connection& connection, const QString& sql, const Variant& def,
                        bool nullAsDefault, const QString& fieldName)
{
    return SQLValueDefConn(connection, sql, SqlParamMap{}, def, nullAsDefault, fieldName);
}

Variant SQLValueDefConn(Connection& connection, const QString& sql, const SqlParamMap& params,
                        const Variant& def, bool nullAsDefault, const QString& fieldName)
{
    const Variant v = SQLValueConn(connection, sql, params, fieldName);
    if (v.isUnassigned() || (nullAsDefault && v.isNull()))
        return def;
    return v;
}

QStringList SQLCountLines(const QString& table, const QString& where, const QString& groupBy,
                          const QString& having)
{
    QStringList lines{QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM ") + table};
    if (!where.isEmpty())
        lines << QStringLiteral("WHERE ") + where;
    if (!groupBy.isEmpty())
        lines << QStringLiteral("GROUP BY ") + groupBy;
    if (!having.isEmpty())
        lines << QStringLiteral("HAVING ") + having;
    return lines;
}

int SQLCount(const QString& table, const QString& where, const QString& groupBy,
             const QString& having)
{
    return SQLCountConn(dbAzienda(), table, where, groupBy, having);
}

int SQLCountConn(Connection& connection, const QString& table, const QString& where,
                 const QString& groupBy, const QString& having)
{
    return SQLCountConn(connection, table, where, groupBy, having, SqlParamMap{});
}

int SQLCountConn(Connection& connection, const QString& table, const QString& where,
                 const QString& groupBy, const QString& having, const SqlParamMap& params)
{
    Cursor cursor(connection);
    cursor.setFetchFirst(true);
    cursor.setSql(SQLCountLines(table, where, groupBy, having));
    cursor.prepare();
    BindParams(cursor, params);
    cursor.open();
    const int count = cursor.eof() ? 0 : cursor.field(0).toInt();
    cursor.close();
    return count;
}

bool SQLExists(const QString& table, const QString& where, const QString& groupBy,
               const QString& having)
{
    return SQLCount(table, where, groupBy, having) > 0;
}

bool SQLExistsConn(Connection& connection, const QString& table, const QString& where,
                   const QString& groupBy, const QString& having)
{
    return SQLCountConn(connection, table, where, groupBy, having) > 0;
}

bool SQLExistsConn(Connection& connection, const QString& table, const QString& where,
                   const QString& groupBy, const QString& having, const SqlParamMap& params)
{
    return SQLCountConn(connection, table, where, groupBy, having, params) > 0;
}

std::unique_ptr<Statement> CreateDSQL(const QString& sql, Transaction* transaction)
{
    return CreateDSQLConn(dbAzienda(), sql, transaction);
}

std::unique_ptr<Statement> CreateDSQLConn(Connection& connection, const QString& sql,
                                          Transaction* transaction)
{
    auto st = std::make_unique<Statement>(connection, transaction);
    if (!sql.isEmpty()) {
        st->setSql(sql);
        st->prepare();
    }
    return st;
}

std::unique_ptr<Cursor> CreateCursor(const QString& sql, bool open, bool live, bool fetchFirst,
                                     Transaction* transaction)
{
    return CreateCursorConn(dbAzienda(), sql, open, live, fetchFirst, transaction);
}

std::unique_ptr<Cursor> CreateCursorConn(Connection& connection, const QString& sql, bool open,
                                         bool live, bool fetchFirst, Transaction* transaction)
{
    auto cursor = std::make_unique<Cursor>(connection, transaction);
    cursor->setLive(live);
    cursor->setFetchFirst(fetchFirst);
    if (!sql.isEmpty()) {
        cursor->setSql(sql);
        cursor->prepare();
        if (open)
            cursor->open();
    }
    return cursor;
}

std::unique_ptr<Query> CreateQuery(const QString& sql, bool open, bool live, bool fetchFirst,
                                   Transaction* transaction)
{
    return CreateQueryConn(dbAzienda(), sql, open, live, fetchFirst, transaction);
}

std::unique_ptr<Query> CreateQueryConn(Connection& connection, const QString& sql, bool open,
                                       bool live, bool fetchFirst, Transaction* transaction)
{
    auto query = std::make_unique<Query>(connection, transaction);
    query->setLive(live);
    query->setFetchFirst(fetchFirst);
    if (!sql.isEmpty()) {
        query->setSql(sql);
        query->prepare();
        if (open)
            query->open();
    }
    return query;
}

TDateTime ServerNow()
{
    return ServerNowConn(dbAzienda());
}

TDateTime ServerNowConn(Connection& connection)
{
    return SQLValueConn(connection, QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE"))
        .toDateTime();
}

TFirebirdServerVersionInfo GetServerVersionInfo(const QString& server, const QString& user,
                                                const QString& password)
{
    TFirebirdServerVersionInfo info;
    try {
        ServiceManager manager(server, user, password);
        info = manager.versionInfo();
    } catch (...) {
        // Only informative: whatever cannot be asked keeps its default.
    }
    return info;
}

QString FirebirdServerVersion()
{
    const Connection* connection = ProgramContext::companyConnection();
    if (!connection)
        return TFirebirdServerVersionInfo{}.ServerVersion;
    return FirebirdServerVersionConn(*connection);
}

QString FirebirdServerVersionConn(const Connection& connection)
{
    try {
        return GetServerVersionInfo(connection.serverName(), connection.userName(),
                                    connection.password())
            .ServerVersion;
    } catch (...) {
        return TFirebirdServerVersionInfo{}.ServerVersion;
    }
}

} // namespace variz
