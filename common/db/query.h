#pragma once
// Query: a buffered, scrollable SELECT. open() reads every row into memory, so the rows
// can be walked both ways, counted and addressed by number while the transaction is free
// for other work. With live set, the rows of a single-table SELECT can be edited, inserted
// and deleted; each post() or deleteRow() is written at once by a generated UPDATE, INSERT
// or DELETE with bound parameters, keyed by the primary key of the table (whose columns
// must be in the select list), in the query's transaction or, without one, in the
// connection's default transaction (committed right after the statement).
//
// Navigation follows the usual dataset rules: open() and first() leave bof() set; next()
// on the last row sets eof() and stays; prior() on the first row sets bof(). Moving while
// a row is being edited posts the changes first.
#include "common/core/variant.h"
#include "common/db/fieldinfo.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <set>
#include <vector>

namespace variz {

class Connection;
class Transaction;
class Cursor;

class Query
{
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Query(Connection& connection, Transaction* transaction = nullptr);
    Query(Connection& connection, const QString& sql, Transaction* transaction = nullptr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // SQL; setting it closes and unprepares the query and clears the parameters.
    void setSql(const QString& sql);
    void setSql(const QStringList& lines);
    const QStringList& sqlLines() const;
    QString sql() const;

    void setTransaction(Transaction* transaction); // closes the query
    // The transaction of later reads and writes, keeping the rows already read (the
    // dataset layer moves an open dataset into a caller's transaction and back).
    void useTransaction(Transaction* transaction);
    Transaction* transaction() const;
    Connection& connection() const;

    void setLive(bool live) { m_live = live; }
    bool live() const { return m_live; }
    // Kept for callers that set it: the rows are all read at open() anyway.
    void setFetchFirst(bool fetchFirst) { m_fetchFirst = fetchFirst; }
    bool fetchFirst() const { return m_fetchFirst; }

    void prepare();
    bool isPrepared() const;

    void setParam(int index, const Variant& value);
    void setParam(const QString& name, const Variant& value);
    void setParams(const std::vector<Variant>& positional);
    bool hasParam(const QString& name) const;

    void open();
    void close();   // drops an edit in progress
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    void first();
    void last();
    void next();
    void prior();
    void moveTo(int recNo); // 1-based; raises EDatabaseError when out of range
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }
    int recNo() const;      // 1-based, 0 when empty or closed
    int recordCount() const { return int(m_rows.size()); }

    int fieldCount() const { return int(m_fields.size()); }
    const std::vector<FieldInfo>& fields() const { return m_fields; }
    QString fieldName(int index) const;
    int fieldIndex(const QString& name) const; // case-insensitive; -1 when missing

    // The value as it stands (edited while editing); raises EDatabaseError for a bad field
    // or when there is no current row.
    Variant value(int index) const;
    Variant value(const QString& name) const;
    // The value as read from the database (null for a row being inserted).
    Variant oldValue(int index) const;
    Variant oldValue(const QString& name) const;
    void setValue(int index, const Variant& value);
    void setValue(const QString& name, const Variant& value);
    bool isModified() const { return !m_assigned.empty(); }

    // Editing (live only). insert() adds the new row before the current one, append() at
    // the end. post() writes it; cancel() drops it. deleteRow() deletes the current row
    // from the database and the buffer.
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRow();

    // Buffer corrections without any statement, for a caller whose transaction rolled back
    // after a post() or deleteRow() had changed the buffer: put back the row as it was
    // (replace), take out a row whose insert was undone (remove), or restore a row whose
    // delete was undone (restore, before recNo; recordCount() + 1 appends). Raise
    // EDatabaseError when recNo is out of range or the row has the wrong width.
    std::vector<Variant> bufferedRow(int recNo) const;
    void replaceBufferedRow(int recNo, std::vector<Variant> row);
    void removeBufferedRow(int recNo);
    void restoreBufferedRow(int recNo, std::vector<Variant> row);

    // The single table of the select and its primary key columns (read from the
    // database); raise EDatabaseError when the query cannot be edited.
    QString tableName();
    QStringList keyFields();

private:
    void checkOpen() const;
    void checkRow() const;
    void checkBrowseMode();
    void checkEditable(bool needKeyColumns);
    int checkedIndex(int index) const;
    int checkedIndex(const QString& name) const;
    const std::vector<Variant>& currentRow() const;
    void beginInsert(bool atEnd);
    void postEdit();
    void postInsert();
    void resolveTable();
    void resetEditInfo();

    std::unique_ptr<Cursor> m_cursor;
    bool m_live = false;
    bool m_fetchFirst = true;
    State m_state = State::Inactive;
    std::vector<FieldInfo> m_fields;
    std::vector<std::vector<Variant>> m_rows;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;

    // Edit buffer.
    std::vector<Variant> m_editRow;
    std::set<int> m_assigned;
    bool m_insertAtEnd = false;

    // Table information, resolved once per prepared statement.
    bool m_tableResolved = false;
    QString m_table;
    QString m_tableError;
    QStringList m_keys;
};

} // namespace variz
