#pragma once
// Transaction: one Firebird transaction of a Connection, read committed (record versions)
// or snapshot, optionally read-only, waiting on locks (forever or for a few seconds) or
// failing at once on a lock conflict. The object can be started again after it ended.
// The destructor rolls back a transaction that is still active.
#include <cstdint>
#include <vector>

namespace Firebird {
class ITransaction;
}

namespace variz {

class Connection;
class Cursor;

class Transaction
{
public:
    enum class Isolation { ReadCommitted, Snapshot };
    enum class LockResolution { Wait, NoWait };

    explicit Transaction(Connection& connection, Isolation isolation = Isolation::ReadCommitted,
                         LockResolution lockResolution = LockResolution::NoWait);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Settings take effect at the next start(); changing them while active raises.
    void setIsolation(Isolation isolation);
    void setLockResolution(LockResolution lockResolution);
    void setReadOnly(bool readOnly);
    // Wait only: seconds to wait for a lock before the conflict is raised (0 = forever).
    void setLockTimeout(int seconds);
    Isolation isolation() const { return m_isolation; }
    LockResolution lockResolution() const { return m_lockResolution; }
    bool readOnly() const { return m_readOnly; }
    int lockTimeout() const { return m_lockTimeout; }

    // Raises EDatabaseError when already active or the connection is not connected.
    void start();
    void commit();            // no-op when not active
    void commitRetaining();   // keeps the transaction (and its cursors) open
    void rollback();          // no-op when not active
    void rollbackRetaining();
    bool inTransaction() const { return m_handle != nullptr; }
    // The engine's id of the active transaction (CURRENT_TRANSACTION), 0 when none.
    int64_t transactionId() const;

    // True for the connection's own default transaction (see Connection).
    bool isDefault() const { return m_isDefault; }
    // Default transaction only: true while the autocommit applies, i.e. the transaction
    // was started by a statement and not by an explicit start().
    bool isAutoCommit() const { return m_isDefault && !m_explicit; }

    Connection& connection() const { return *m_connection; }
    Firebird::ITransaction* handle() const { return m_handle; }

    // Used by statements: starts the transaction implicitly when it is not active.
    void ensureStarted();

private:
    friend class Connection;
    friend class Statement;
    friend class Cursor;
    Transaction(Connection& connection, bool isDefault);
    void checkIdle(const char* what) const;
    void ended();
    void detach();            // the connection goes away: forget the handle
    void cursorOpened(Cursor* c);
    void cursorClosed(Cursor* c);
    void closeCursors();
    void statementDone(bool ok); // autocommit point of the default transaction
    void schemaMayHaveChanged(); // before the end of a transaction that ran DDL

    Connection* m_connection;
    Isolation m_isolation = Isolation::ReadCommitted;
    LockResolution m_lockResolution = LockResolution::NoWait;
    bool m_readOnly = false;
    int m_lockTimeout = 0;
    bool m_isDefault = false;
    bool m_explicit = false;
    bool m_ranDdl = false;
    std::vector<Cursor*> m_cursors;
    Firebird::ITransaction* m_handle = nullptr;
};

} // namespace variz
