#pragma once
// Connection: one attachment to a Firebird database, embedded (a plain path) or through a
// server ("host:path", "host/port:path"). Character set UTF8 always; new databases get
// page size 16384 and UTF8 as default character set.
//
// Every connection owns a default transaction (read committed, no wait, record versions):
// a Statement or Cursor created without a transaction of its own runs in it, and the
// statement's work is committed as soon as it has run (autocommit), as IB Objects does.
// Starting the default transaction explicitly (defaultTransaction().start()) suspends the
// autocommit until that transaction is committed or rolled back by the caller.
//
// Statements prepared on the connection are kept for re-use (see StatementCache): building
// a Statement for SQL that ran before takes the engine's prepared statement from the cache.
//
// Threads: one connection (with its transactions, statements and cursors) is used by one
// thread at a time.
#include "common/core/variant.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace variz {

class Transaction;
class Statement;
class StatementCache;

class Connection
{
public:
    static constexpr int DefaultPageSize = 16384;

    Connection();
    // user defaults to SYSDBA (an embedded attachment checks no password).
    explicit Connection(const QString& database, const QString& user = {},
                        const QString& password = {}, const QString& role = {});
    // Rolls back whatever is still active and detaches.
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Parameters; changing them while connected raises EDatabaseError.
    void setDatabase(const QString& database);
    void setUserName(const QString& user);
    void setPassword(const QString& password);
    void setRole(const QString& role);

    QString database() const { return m_database; }  // as given: "path" or "host:path"
    QString serverName() const;     // "" when embedded, else "host" or "host/port"
    QString databasePath() const;   // the path part, without the server
    bool isEmbedded() const { return serverName().isEmpty(); }
    QString userName() const;       // SYSDBA when none was given
    QString password() const { return m_password; }
    QString role() const { return m_role; }
    static QString charSet() { return QStringLiteral("UTF8"); }

    // Creates the database file (UTF8, dialect 3) and leaves the connection attached.
    // Raises EDatabaseError when the file exists or cannot be created.
    void createDatabase(int pageSize = DefaultPageSize);
    void connect();
    // Rolls back every active transaction of the connection (work that was not
    // committed is lost), frees its statements and detaches. No-op when not connected.
    void disconnect();
    bool isConnected() const { return m_attachment != nullptr; }
    // Drops the database (the file is deleted); the connection ends up disconnected.
    // Other attachments to the same file make it fail.
    void dropDatabase();
    // Raises EDatabaseError (isConnectionLost()) when the attachment no longer works.
    void ping();

    // CURRENT_CONNECTION of this attachment (0 when not connected).
    int64_t attachmentId() const { return m_attachmentId; }

    Transaction& defaultTransaction();

    // Runs one statement without parameters (DDL and the like) in tr, or in the default
    // transaction with autocommit when tr is null. Returns the rows affected.
    int64_t executeImmediate(const QString& sql, Transaction* tr = nullptr);
    // Convenience: first column of the first row of a query (unassigned when no row).
    Variant selectValue(const QString& sql, const std::vector<Variant>& params = {},
                        Transaction* tr = nullptr);

    Firebird::IAttachment* handle() const { return m_attachment; }

    // The prepared statements kept for re-use. Cleared by the connection itself when it
    // disconnects and around DDL it runs; clearStatementCache() is for whoever changes the
    // schema in other ways (the schema updater after each step).
    StatementCache& statementCache() { return *m_statementCache; }
    void clearStatementCache();

    // Raises EDatabaseError("Non connesso al database") when not connected.
    void checkConnected() const;

private:
    friend class Transaction;
    friend class Statement;
    void attach(bool create, int pageSize);
    void registerTransaction(Transaction* t);
    void unregisterTransaction(Transaction* t);
    void registerStatement(Statement* s);
    void unregisterStatement(Statement* s);

    QString m_database;
    QString m_user;
    QString m_password;
    QString m_role;
    Firebird::IAttachment* m_attachment = nullptr;
    int64_t m_attachmentId = 0;
    std::unique_ptr<Transaction> m_default;
    std::vector<Transaction*> m_transactions;
    std::vector<Statement*> m_statements;
    std::unique_ptr<StatementCache> m_statementCache;
};

} // namespace variz
