#pragma once
// Statement: one SQL statement of a Connection, kept as lines of text. Parameters are
// positional ("?") or named (":NAME", case-insensitive; the same name may appear several
// times and is set once). Named markers are rewritten to "?" outside quotes and comments;
// in the body of CREATE/ALTER/RECREATE statements and of EXECUTE BLOCK (after its AS) a
// ":name" is a PSQL variable and is left alone.
//
// The statement runs in its own transaction when one is given, otherwise in the
// connection's default transaction, whose work is then committed right after execute()
// (see Connection). Parameters are bound with the type of the value (text as UTF8,
// integers, doubles, Currency as NUMERIC(18,4) exactly, TDateTime as TIMESTAMP, bool as
// BOOLEAN, bytes as octets) and the engine converts them to the column's type; text and
// bytes given to a BLOB parameter are written as a blob; bool given to an integer column
// binds 1 or 0. Text longer than a message holds (32765 bytes) is refused, never cut.
// Null and unassigned bind NULL.
//
// Rows: execute() on a SELECT fetches its first row (a singleton select); on EXECUTE
// PROCEDURE or "... RETURNING" it fetches the output row. Read it with field(). To walk
// the rows of a query use Cursor.
//
// prepare() takes the engine's prepared statement from the connection's StatementCache when
// the same SQL was prepared before and no other Statement holds it, and gives it back on
// unprepare() or destruction; so a Statement built again for the same SQL is cheap. DDL is
// never kept, and running DDL clears the cache (see StatementCache).
#include "common/core/variant.h"
#include "common/db/blobid.h"
#include "common/db/fieldinfo.h"
#include <QString>
#include <QStringList>
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
class IResultSet;
} // namespace Firebird

namespace variz {

class Connection;
class Transaction;

class Statement
{
public:
    enum class Kind { Unknown, Select, SelectForUpdate, Insert, Update, Delete, ExecProcedure,
                      Ddl, StartTransaction, Commit, Rollback, SetGenerator, SavePoint, Other };

    explicit Statement(Connection& connection, Transaction* transaction = nullptr);
    Statement(Connection& connection, const QString& sql, Transaction* transaction = nullptr);
    virtual ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQL. Setting it unprepares the statement and clears the parameter values.
    void setSql(const QString& sql);          // split at line breaks
    void setSql(const QStringList& lines);
    void addSql(const QString& line);         // appends one line
    const QStringList& sqlLines() const { return m_lines; }
    QString sql() const { return m_lines.join(u'\n'); }
    // The text sent to the engine (named markers replaced by "?").
    QString processedSql() const;

    // nullptr = the connection's default transaction with autocommit.
    void setTransaction(Transaction* transaction);
    Transaction* transaction() const { return m_transaction; }
    Transaction& effectiveTransaction() const;
    Connection& connection() const { return *m_connection; }

    void prepare();                           // done implicitly by execute()/open()
    bool isPrepared() const { return m_statement != nullptr; }
    void unprepare();
    Kind kind();                              // prepares
    QString plan();                           // prepares

    // Parameters. Markers are counted from 0 in order of appearance, named or not.
    int paramCount() const { return int(m_markers.size()); }
    QStringList paramNames() const;           // distinct names, upper case, first-seen order
    bool hasParam(const QString& name) const;
    void setParam(int index, const Variant& value);
    void setParam(const QString& name, const Variant& value); // every marker with that name
    void setParams(const std::vector<Variant>& positional);   // markers 0..n-1
    void setParamBlob(const QString& name, BlobId id);        // an already written blob
    void setParamBlob(int index, BlobId id);
    Variant param(int index) const;
    Variant param(const QString& name) const;
    void clearParams();                       // everything back to unassigned (NULL)
    // Raises EDatabaseError naming the parameter when the name is not in the SQL.
    int paramIndex(const QString& name) const;

    // Runs the statement; see the header comment for the default transaction and rows.
    void execute();
    // Rows inserted, updated or deleted by the last execute() (or by a cursor's run).
    int64_t rowsAffected() const { return m_rowsAffected; }

    // The current output row: after execute() the singleton/procedure row, in a Cursor
    // the current row. Metadata is available once prepared.
    int fieldCount();
    QString fieldName(int index);
    int fieldIndex(const QString& name);      // -1 when missing
    const std::vector<FieldInfo>& fields();
    const std::vector<FieldInfo>& paramInfos();
    bool hasRow() const { return m_hasRow; }
    // Value of the current row (raises EDatabaseError when there is no row, the index is
    // out of range or the name unknown). Conversions: CHAR right-trimmed, VARCHAR and
    // text blobs as text; OCTETS and other blobs as bytes; SMALLINT/INTEGER/BIGINT as
    // integers; NUMERIC/DECIMAL with up to four decimals as Currency exactly, with more
    // as double; DATE/TIME/TIMESTAMP as TDateTime; BOOLEAN as bool; NULL as Variant::null().
    Variant field(int index);
    Variant field(const QString& name);
    bool isNull(int index);
    BlobId blobId(int index);                 // blob columns: the id, for streaming
    BlobId blobId(const QString& name);

    Firebird::IStatement* handle() const { return m_statement; }

protected:
    friend class Connection;
    void parseSql();
    // Binds the parameters and runs the statement; with resultSet it opens the cursor.
    void bindAndExecute(Firebird::IResultSet** resultSet);
    void resetRow(bool hasRow);
    Variant decodeField(int index);
    const char* rawField(int index, bool& isNull);
    int checkedIndex(const QString& name);
    void checkPrepared();
    void connectionGone();
    void prepareHandle();
    virtual void closeForUnprepare() {}

    struct Marker
    {
        QString name;                         // "" for positional
        Variant value;
        BlobId blob;
        bool hasBlob = false;
    };

    Connection* m_connection;
    Transaction* m_transaction = nullptr;
    Transaction* m_runIn = nullptr;       // where the current row came from
    QStringList m_lines;
    QString m_processed;
    bool m_parsed = false;
    std::vector<Marker> m_markers;
    Firebird::IStatement* m_statement = nullptr;
    Firebird::IMessageMetadata* m_inMeta = nullptr;
    Firebird::IMessageMetadata* m_outMeta = nullptr;
    QString m_cacheKey;                   // the text m_statement was prepared from
    bool m_cacheable = false;             // m_statement goes back to the cache
    uint64_t m_generation = 0;            // the cache generation it was prepared in
    Kind m_kind = Kind::Unknown;
    std::vector<FieldInfo> m_fields;
    std::vector<FieldInfo> m_params;
    QByteArray m_outBuffer;
    bool m_hasRow = false;
    std::vector<Variant> m_row;           // decoded values of the current row
    std::vector<bool> m_rowDecoded;
    int64_t m_rowsAffected = 0;
};

} // namespace variz
