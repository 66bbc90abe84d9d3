#pragma once
// The database helpers: the one way ad-hoc SQL is run. Every helper has a short form that
// works on the company connection (dbAzienda()) and a "Conn" form that takes the
// connection. Statements without a transaction run in the connection's default one.
//
// Values from outside reach SQL only as bound parameters: the forms taking SqlParamMap bind
// them to the named markers (":NAME") of the statement.
//
// Retry count: below 1 a single plain execution, whose error leaves unchanged; 1 or more
// runs the statement under the retry rule of TryDSQLExecute with that many attempts.
//
// Each call builds its statement afresh, but the engine's prepared statement comes from the
// connection's StatementCache: SQL that ran before on the connection is not prepared again.
// Keep values out of the text (bound parameters) so that the text repeats.
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include "common/db/servicemanager.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

namespace variz {

class Connection;
class Transaction;
class Statement;
class Cursor;
class Query;

// Named parameter values (names without the colon, case-insensitive).
using SqlParamMap = QMap<QString, Variant>;

// Binds every entry to the statement's marker of that name; a name that the statement does
// not use raises EDatabaseError.
void BindParams(Statement& statement, const SqlParamMap& params);

// Runs a prepared statement under the retry rule: up to maxAttempts attempts (at least
// one), each followed by a 20 ms pause, the successful one included. Only the system's own
// errors (Exception) count as failed attempts; others leave at once. When the last attempt
// fails, a forced user-log line "Errore TryDSQLExecute. (SQL: <first 40 characters of the
// SQL>... )" is written and a plain Exception with the last failure's message is raised.
void TryDSQLExecute(Statement& statement, int maxAttempts);

void ExecSQL(const QString& sql, int retries);
void ExecSQL(const QString& sql, const SqlParamMap& params, int retries);
void ExecSQLConn(Connection& connection, const QString& sql, int retries);
void ExecSQLConn(Connection& connection, const QString& sql, const SqlParamMap& params, int retries);
// As ExecSQLConn in the given transaction; the caller commits.
void ExecSQLTrans(Connection& connection, const QString& sql, Transaction* transaction,
                  int retries);
void ExecSQLTrans(Connection& connection, const QString& sql, const SqlParamMap& params,
                  Transaction* transaction, int retries);

// First row's value of the named field (the first column when no name is given): unassigned
// when the query has no row, null for a null column.
Variant SQLValue(const QString& sql, const QString& fieldName = {});
Variant SQLValue(const QString& sql, const SqlParamMap& params, const QString& fieldName = {});
Variant SQLValueConn(Connection& connection, const QString& sql, const QString& fieldName = {});
Variant SQLValueConn(Connection& connection, const QString& sql, const SqlParamMap& params,
                     const QString& fieldName = {});

// SQLValue, with def in place of "no row" (and of null when nullAsDefault is set).
Variant SQLValueDef(const QString& sql, const Variant& def, bool nullAsDefault,
                    const QString& fieldName = {});
Variant SQLValueDefConn(Connection& connection, const QString& sql, const Variant& def,
                        bool nullAsDefault, const QString& fieldName = {});
Variant SQLValueDefConn(Connection& connection, const QString& sql, const SqlParamMap& params,
                        const Variant& def, bool nullAsDefault, const QString& fieldName = {});

// The lines of the count query: "SELECT COUNT(*)", "FROM <table>", then "WHERE ...",
// "GROUP BY ..." and "HAVING ..." for the texts that are not empty. The texts are SQL
// fragments built by the caller from trusted values (literals quoted by the caller).
QStringList SQLCountLines(const QString& table, const QString& where = {},
                          const QString& groupBy = {}, const QString& having = {});
// The first column of the first row of the count query (0 when there is no row).
int SQLCount(const QString& table, const QString& where = {}, const QString& groupBy = {},
             const QString& having = {});
int SQLCountConn(Connection& connection, const QString& table, const QString& where = {},
                 const QString& groupBy = {}, const QString& having = {});
// With named parameters used by the WHERE and HAVING texts.
int SQLCountConn(Connection& connection, const QString& table, const QString& where,
                 const QString& groupBy, const QString& having, const SqlParamMap& params);
bool SQLExists(const QString& table, const QString& where = {}, const QString& groupBy = {},
               const QString& having = {});
bool SQLExistsConn(Connection& connection, const QString& table, const QString& where = {},
                   const QString& groupBy = {}, const QString& having = {});
bool SQLExistsConn(Connection& connection, const QString& table, const QString& where,
                   const QString& groupBy, const QString& having, const SqlParamMap& params);

// Objects for the caller, fully set up: with a non-empty SQL text it is set and prepared
// (and a cursor or query opened when open is set); an error frees the object and leaves.
std::unique_ptr<Statement> CreateDSQL(const QString& sql, Transaction* transaction = nullptr);
std::unique_ptr<Statement> CreateDSQLConn(Connection& connection, const QString& sql,
                                          Transaction* transaction = nullptr);
std::unique_ptr<Cursor> CreateCursor(const QString& sql, bool open = true, bool live = false,
                                     bool fetchFirst = true, Transaction* transaction = nullptr);
std::unique_ptr<Cursor> CreateCursorConn(Connection& connection, const QString& sql,
                                         bool open = true, bool live = false,
                                         bool fetchFirst = true,
                                         Transaction* transaction = nullptr);
std::unique_ptr<Query> CreateQuery(const QString& sql, bool open = true, bool live = false,
                                   bool fetchFirst = true, Transaction* transaction = nullptr);
std::unique_ptr<Query> CreateQueryConn(Connection& connection, const QString& sql,
                                       bool open = true, bool live = false,
                                       bool fetchFirst = true, Transaction* transaction = nullptr);

// The database server's current time.
TDateTime ServerNow();
TDateTime ServerNowConn(Connection& connection);

// Asks the server's service manager (the embedded engine's for an empty server name) for
// its version; never fails: the defaults of TFirebirdServerVersionInfo stay where the
// server cannot be asked.
TFirebirdServerVersionInfo GetServerVersionInfo(const QString& server, const QString& user,
                                                const QString& password);
// The server version of the company connection's server; never fails.
QString FirebirdServerVersion();
QString FirebirdServerVersionConn(const Connection& connection);

} // namespace variz
