#pragma once
// DataSet: the buffered, navigable, editable set of rows that data modules and windows
// work with, in the manner of the system's datasets: typed fields (field.h), the states
// browse / edit / insert with the values at edit start, events around every step, record
// filters, master-detail links, case-insensitive locate and exact record counts. The rows
// come from a subclass: TableDataSet (a table), QueryDataSet (a parameterised SELECT) or
// MemoryDataSet (rows kept in memory only).
//
// Events. Any handler may raise: EAbort stops the operation silently (the caller shows
// nothing, the row stays as it was: still in edit when a post is aborted; ECancelPost from a
// post's handler also cancels the edit), any other
// exception is an error for the caller to show. Order of a post: beforePost, required
// fields, the write, afterPost; of an insert: beforeInsert, defaults and generator ids,
// the master link fields, onNewRecord, afterInsert.
//
// Transactions. A database dataset reads and writes in its current transaction: by
// default its own read-committed one, or one shared with the other datasets of a data
// module (setTransaction). A post or delete that finds that transaction idle starts it
// and, after the event handlers of the step (afterPost / afterDelete, whose rules write
// their rows through transaction()), commits it; on any failure it rolls it back and the
// buffer is put back (the row still in edit with the user's values, or the deleted row
// back in place). A post that runs inside another (a rule posting a second dataset) finds
// the transaction active and leaves its end to the outer one. bindTransaction() puts the
// dataset in a caller's transaction for a multi-row operation: the dataset then never
// commits nor rolls back, and after a rollback the caller refreshes what it showed.
//
// Master-detail: a detail re-opens on the master's current values whenever the master
// opens, moves, posts, deletes, refreshes or closes; a new detail row gets the master's
// values in its link fields.
//
// Use count: OpenDataSet/CloseDataSet share a dataset between users (companion datasets,
// lookups): the first counted open opens it, the last counted close closes it.
#include "common/core/variant.h"
#include "common/db/field.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace variz {

class Transaction;

// Options of DataSet::locate.
struct LocateOptions
{
    bool caseInsensitive = false;
    bool partialKey = false;
};

// Notified of changes, for views such as DataSetItemModel.
class DataSetObserver
{
public:
    virtual ~DataSetObserver() = default;
    virtual void dataSetReset() = 0;                  // opened, closed, refreshed, refiltered, rows added or removed
    virtual void recordChanged(int recNo) = 0;        // values of a row changed (edit, post, cancel)
    virtual void dataSetDestroyed() = 0;
};

class DataSet
{
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Event = std::function<void(DataSet&)>;
    using FilterEvent = std::function<bool(DataSet&)>; // true keeps the current row

    explicit DataSet(const QString& name);
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const QString& name() const { return m_name; }

    // Fields. Declared fields ("persistent") are the only ones a dataset shows; a database
    // dataset without declared data fields shows every column of its rows, typed from the
    // database, for as long as it is open. Declaring is allowed only while closed.
    Field& addField(const QString& name, FieldType type, int size = 0, FieldKind kind = FieldKind::Data);
    Field& addCalcField(const QString& name, FieldType type, int size = 0)
    {
        return addField(name, type, size, FieldKind::Calculated);
    }
    Field& addLookupField(const QString& name, FieldType type, int size, DataSet* lookupDataSet,
                          const QString& keyFields, const QString& lookupKeyFields, const QString& resultField);
    int fieldCount() const { return int(m_fields.size()); }
    Field& field(int index) const;
    Field& field(const QString& name) const; // case-insensitive; EDatabaseError when missing
    Field* findField(const QString& name) const;
    Field& operator[](const QString& name) const { return field(name); }

    // Opening and closing, with before/after events. refresh() reads the rows again and
    // stays on the row with the same key values when it is still there.
    void open();
    void close();
    void refresh();
    bool isOpen() const { return m_state != State::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    // Navigation over the rows that pass the filter. Moving while editing posts a modified
    // row first (or cancels an unmodified one).
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int recNo); // 1-based; EDatabaseError when out of range
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_visible.empty(); }
    int recNo() const { return m_pos + 1; }             // 0 when empty or closed
    int recordCount() const { return int(m_visible.size()); } // exact, after the filter

    // Locate moves to the first row whose fields (";"-separated) equal values (texts
    // without regard to case when caseInsensitive, or by prefix when partialKey); false
    // and no move when there is none. lookup() finds the same row without moving and gives
    // resultField (unassigned when there is none).
    bool locate(const QString& fields, const std::vector<Variant>& values, LocateOptions options = LocateOptions());
    Variant lookup(const QString& fields, const std::vector<Variant>& values, const QString& resultField) const;

    // Editing.
    void edit();   // on an empty dataset, insert()
    void insert(); // new row before the current one
    void append(); // new row at the end
    void post();
    void cancel();
    void deleteRecord();
    bool isModified() const { return m_modified; }
    // Checks the state before a move or close: posts a modified row, cancels an untouched one.
    void checkBrowseMode();
    // Raises when rows cannot be written (a read-only query, a table without a key).
    virtual void checkCanModify() {}

    // Record filter: onFilterRecord decides while filtered is on; refilter() applies a
    // changed condition and moves to the first row.
    void setFiltered(bool filtered);
    bool filtered() const { return m_filtered; }
    void refilter();

    // Master-detail: detailFields of this dataset follow masterFields of master's current
    // row (";"-separated, same length). Set while closed; nullptr removes the link.
    void setMasterLink(DataSet* master, const QString& masterFields, const QString& detailFields);
    DataSet* master() const { return m_master; }
    // The master's current values of the link, nulls when the master is closed or empty.
    std::vector<Variant> masterValues() const;
    const QStringList& detailFieldNames() const { return m_detailFields; }

    // Transactions (see above). Database datasets only; nullptr returns to the own one.
    virtual void setTransaction(Transaction* transaction);
    virtual void bindTransaction(Transaction* callerTransaction);
    // The transaction the dataset reads and writes in now; rules write their rows in it.
    // EDatabaseError on an in-memory dataset.
    virtual Transaction& transaction();

    // Use count of OpenDataSet/CloseDataSet (the dataset's tag in the system).
    int useCount() const { return m_useCount; }
    void setUseCount(int count) { m_useCount = count; }

    // Values of any row by number (1-based, after the filter), without moving and without
    // events; calculated and lookup fields are computed for it. For views.
    Variant valueAt(int recNo, const Field& field);
    // The field's text for that row (display or edit), through onGetText as for the current row.
    QString textAt(int recNo, const Field& field, bool displayText);

    void addObserver(DataSetObserver* observer);
    void removeObserver(DataSetObserver* observer);

    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, onNewRecord, afterInsert;
    Event beforeEdit, afterEdit;
    Event beforePost, afterPost;
    Event beforeCancel, afterCancel;
    Event beforeDelete, afterDelete;
    Event afterScroll;
    Event onCalcFields; // assigns the calculated fields of the current row
    FilterEvent onFilterRecord;

protected:
    // The rows, kept by the subclass. Columns are named; data fields bind to them by name.
    struct Column
    {
        QString name;
        FieldType type;
        int size;
    };
    // Reads the rows (the subclass keeps them) and returns the columns.
    virtual std::vector<Column> readRows() = 0;
    virtual void releaseRows() = 0;
    virtual int rowCount() const = 0;
    virtual Variant rowValue(int row, int column) const = 0;
    virtual std::vector<Variant> rowValues(int row) const = 0;
    // Writes: the row number after the write. insertBefore = rowCount() appends.
    virtual int writeEdit(int row, const std::vector<Variant>& values, const std::vector<bool>& assigned) = 0;
    virtual int writeInsert(int insertBefore, const std::vector<Variant>& values, const std::vector<bool>& assigned) = 0;
    virtual void writeDelete(int row) = 0;
    // Undo of a write in the buffer only, after its transaction rolled back.
    virtual void undoEdit(int row, std::vector<Variant> previous) = 0;
    virtual void undoInsert(int row) = 0;
    virtual void undoDelete(int row, std::vector<Variant> previous) = 0;
    // Transaction frame of a write; the default (memory) does nothing. begin returns true
    // when the write owns the transaction end.
    virtual bool beginWrite() { return false; }
    virtual void endWrite(bool owner, bool ok);
    // The next value of a generator, for generator-filled fields.
    virtual Variant nextGeneratorValue(const QString& generator);
    // Called when the master link's values changed, with the dataset open: reads the rows
    // again. A subclass whose reading applies the link says so; otherwise rows are kept
    // or hidden by comparing the link fields.
    virtual void masterChanged();
    virtual bool masterLinkInQuery() const { return false; }
    // Fields that identify a row, for refresh() to find it again; empty when unknown.
    virtual QStringList keyFieldNames() { return {}; }

    void notifyReset();
    void notifyRecord(int recNo);

private:
    friend class Field;
    struct Position
    {
        int pos;
        int row;
    };
    void checkInactive(const char* what) const;
    void checkActive() const;
    void checkEditing() const;
    void beginInsert(bool atEnd);
    void buildVisible();
    bool rowPasses(int row);
    void setCurrentRow(int pos);
    void scrolled();
    int findRow(const QStringList& fields, const std::vector<Variant>& values, LocateOptions options) const;
    void bindFields(const std::vector<Column>& columns);
    void dropDefaultFields();
    void doClose(bool notifyDetails);
    void detailsFollow();
    void reread(bool keepPosition);
    Variant rowFieldValue(int row, const Field& field) const;
    int positionOfRow(int row) const;
    void columnValues(std::vector<Variant>& values, std::vector<bool>& assigned) const;

    // Field access.
    Variant currentValue(const Field& field) const;
    Variant currentOldValue(const Field& field) const;
    void assign(Field& field, const Variant& value);
    void computeCalc() const;
    Variant lookupValue(const Field& field) const;

    QString m_name;
    std::vector<std::unique_ptr<Field>> m_fields;
    int m_defaultFields = 0; // fields made from the columns at open (dropped at close)
    int m_columnCount = 0;
    State m_state = State::Inactive;
    std::vector<int> m_visible; // rows that pass the filter, in order
    int m_pos = -1;             // index in m_visible
    bool m_bof = true, m_eof = true;

    // Edit buffer (all fields: data and calculated) and the row's values at edit start.
    std::vector<Variant> m_edit;
    std::vector<bool> m_assigned;
    bool m_modified = false;
    bool m_insertAtEnd = false;
    int m_insertBefore = -1; // row number the new row goes before

    // Calculated values of the current row.
    mutable std::vector<Variant> m_calc;
    mutable bool m_calcValid = false;
    mutable bool m_calculating = false;
    mutable int m_rowOverride = -2; // valueAt/filter: the row read instead of the current

    bool m_filtered = false;
    DataSet* m_master = nullptr;
    QStringList m_masterFields, m_detailFields;
    std::vector<DataSet*> m_details;
    int m_useCount = 0;
    std::vector<DataSetObserver*> m_observers;
    std::vector<Field*> m_lookupUsers; // lookup fields of other datasets that read this one
};

// The use count of shared datasets: OpenDataSet opens a closed dataset at count 0 and adds
// one; CloseDataSet does nothing below 1, else subtracts one and closes the dataset when
// the count goes from 1 to 0.
void OpenDataSet(DataSet& dataSet);
void CloseDataSet(DataSet& dataSet);

} // namespace variz
