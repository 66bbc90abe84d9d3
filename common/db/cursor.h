#pragma once
// Cursor: a forward-only walk over the rows of a SELECT. By default open() fetches the
// first row at once (eof() is then true for an empty result); with fetchFirst off, open()
// only executes and the first next() fetches the first row.
//
// Live cursors (setLive(true)) edit the current row of a single-table SELECT: setField()
// changes values, post() writes them with "UPDATE <table> SET <changed columns> WHERE
// <primary key columns> = <values read>" and deleteRow() deletes the row the same way.
// The primary key columns must be in the select list. The row is addressed by its key
// rather than by WHERE CURRENT OF so that it works the same embedded and remote (the
// remote protocol prefetches rows, so the server's current row is not the client's).
// post() raises EDatabaseError when no row matched (deleted or re-keyed by someone else).
// Edits run in the cursor's transaction; in the default transaction they are committed
// with commitRetaining, which keeps the cursor open.
#include "common/db/statement.h"
#include <map>

namespace Firebird {
class IResultSet;
}

namespace variz {

class Cursor : public Statement
{
public:
    explicit Cursor(Connection& connection, Transaction* transaction = nullptr);
    Cursor(Connection& connection, const QString& sql, Transaction* transaction = nullptr);
    ~Cursor() override;

    void setFetchFirst(bool fetchFirst) { m_fetchFirst = fetchFirst; }
    bool fetchFirst() const { return m_fetchFirst; }
    void setLive(bool live);
    bool live() const { return m_live; }

    void open();
    void close();             // no-op when closed
    bool isOpen() const { return m_open; }
    // Re-opens the query at its first row (forward-only: "first" means run it again).
    void first();
    void next();              // at eof nothing happens
    bool eof() const { return m_eof; }
    // Rows fetched so far (1 on the first row).
    int64_t rowNumber() const { return m_rowNumber; }

    // Live editing of the current row.
    QString tableName();                       // the single table of the select
    QStringList keyFields();                   // primary key column names of that table
    // The primary key columns of a table in key order (empty without a primary key).
    static QStringList primaryKeyColumns(Connection& connection, const QString& table,
                                         Transaction* transaction = nullptr);
    void setField(int index, const Variant& value);
    void setField(const QString& name, const Variant& value);
    bool isModified() const { return !m_changes.empty(); }
    // The value as edited (the changed value, or the value read).
    Variant currentValue(int index);
    void post();              // writes the changes of the current row; no-op when none
    void cancel();            // drops the changes
    void deleteRow();         // deletes the current row, then moves to the next one

private:
    friend class Transaction;
    void fetch();
    void releaseResultSet();  // the transaction ended under the cursor
    void closeForUnprepare() override;
    void prepareLive();
    void runEdit(const QString& sql, const std::vector<Variant>& params);

    Firebird::IResultSet* m_cursor = nullptr;
    bool m_fetchFirst = true;
    bool m_live = false;
    bool m_eof = true;
    bool m_open = false;
    int64_t m_rowNumber = 0;
    QString m_table;
    QStringList m_keyFields;
    std::vector<int> m_keyIndexes;
    std::map<int, Variant> m_changes;
    Transaction* m_openedIn = nullptr;
};

} // namespace variz
