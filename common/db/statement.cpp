#include "common/db/statement.h"
#include "common/db/blob.h"
#include "common/db/connection.h"
#include "common/db/fbstatus.h"
#include "common/db/sqlparams.h"
#include "common/db/sqlvalues.h"
#include "common/db/statementcache.h"
#include "common/db/transaction.h"
#include "common/core/errors.h"
#include "common/core/poweroften.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstring>
#include <limits>

namespace variz {

namespace {

constexpr unsigned kCharSetNone = 0;
constexpr unsigned kCharSetOctets = 1;
constexpr unsigned kCharSetUtf8 = 4;
constexpr qsizetype kMaxVarying = 32765; // longest VARCHAR in a message

Statement::Kind kindOf(unsigned type)
{
    using K = Statement::Kind;
    switch (type) {
    case isc_info_sql_stmt_select: return K::Select;
    case isc_info_sql_stmt_select_for_upd: return K::SelectForUpdate;
    case isc_info_sql_stmt_insert: return K::Insert;
    case isc_info_sql_stmt_update: return K::Update;
    case isc_info_sql_stmt_delete: return K::Delete;
    case isc_info_sql_stmt_exec_procedure: return K::ExecProcedure;
    case isc_info_sql_stmt_ddl: return K::Ddl;
    case isc_info_sql_stmt_start_trans: return K::StartTransaction;
    case isc_info_sql_stmt_commit: return K::Commit;
    case isc_info_sql_stmt_rollback: return K::Rollback;
    case isc_info_sql_stmt_set_generator: return K::SetGenerator;
    case isc_info_sql_stmt_savepoint: return K::SavePoint;
    default: return K::Other;
    }
}

std::vector<FieldInfo> describe(Firebird::IMessageMetadata* meta)
{
    FbStatus st;
    std::vector<FieldInfo> out;
    const unsigned count = meta->getCount(st.get());
    st.check();
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        FieldInfo f;
        f.name = QString::fromUtf8(meta->getAlias(st.get(), i));
        f.column = QString::fromUtf8(meta->getField(st.get(), i));
        f.relation = QString::fromUtf8(meta->getRelation(st.get(), i));
        f.owner = QString::fromUtf8(meta->getOwner(st.get(), i));
        f.sqlType = meta->getType(st.get(), i) & ~1u;
        f.subType = meta->getSubType(st.get(), i);
        f.scale = meta->getScale(st.get(), i);
        f.length = meta->getLength(st.get(), i);
        f.charSet = meta->getCharSet(st.get(), i);
        f.nullable = meta->isNullable(st.get(), i);
        st.check();
        if (f.name.isEmpty())
            f.name = f.column;
        out.push_back(f);
    }
    return out;
}

// A scaled integer as Currency when it has at most four decimals and fits, else double.
Variant scaled(int64_t v, int scale)
{
    if (scale == 0)
        return Variant(v);
    if (scale >= -4) {
        const int64_t f = PowerOfTen<int64_t>(4 + scale);
        if (v <= std::numeric_limits<int64_t>::max() / f && v >= std::numeric_limits<int64_t>::min() / f)
            return Variant(Currency::fromRaw(v * f));
    }
    return Variant(double(v) / double(PowerOfTen<int64_t>(-scale)));
}

EDatabaseError usageError(const QString& msg)
{
    return EDatabaseError(msg);
}

// Statements worth keeping prepared: those that read or write rows. DDL and transaction
// control are run once.
bool cacheableKind(Statement::Kind kind)
{
    using K = Statement::Kind;
    return kind == K::Select || kind == K::SelectForUpdate || kind == K::Insert || kind == K::Update
        || kind == K::Delete || kind == K::ExecProcedure;
}

} // namespace

bool FieldInfo::isText() const
{
    if (sqlType == SQL_TEXT || sqlType == SQL_VARYING)
        return charSet != kCharSetOctets;
    return sqlType == SQL_BLOB && subType == 1;
}

bool FieldInfo::isBlob() const
{
    return sqlType == SQL_BLOB;
}

Statement::Statement(Connection& connection, Transaction* transaction)
    : m_connection(&connection)
    , m_transaction(transaction)
{
    connection.registerStatement(this);
}

Statement::Statement(Connection& connection, const QString& sql, Transaction* transaction)
    : Statement(connection, transaction)
{
    setSql(sql);
}

Statement::~Statement()
{
    unprepare();
    if (m_connection)
        m_connection->unregisterStatement(this);
}

void Statement::setSql(const QString& sql)
{
    QString text = sql;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setSql(text.split(u'\n'));
}

void Statement::setSql(const QStringList& lines)
{
    unprepare();
    m_lines = lines;
    m_parsed = false;
    parseSql();
}

void Statement::addSql(const QString& line)
{
    QStringList l = m_lines;
    l.append(line);
    setSql(l);
}

void Statement::parseSql()
{
    const SqlParams p = SqlParams::parse(sql());
    m_processed = p.sql;
    m_markers.clear();
    for (const QString& name : p.markers) {
        Marker m;
        m.name = name;
        m_markers.push_back(m);
    }
    m_parsed = true;
}

QString Statement::processedSql() const
{
    return m_processed;
}

void Statement::setTransaction(Transaction* transaction)
{
    if (transaction == m_transaction)
        return;
    closeForUnprepare();
    m_transaction = transaction;
}

Transaction& Statement::effectiveTransaction() const
{
    if (!m_connection)
        throw usageError(QStringLiteral("Non connesso al database"));
    return m_transaction ? *m_transaction : m_connection->defaultTransaction();
}

void Statement::prepare()
{
    if (m_statement)
        return;
    if (!m_connection)
        throw usageError(QStringLiteral("Non connesso al database"));
    m_connection->checkConnected();
    if (m_processed.trimmed().isEmpty())
        throw usageError(QStringLiteral("Istruzione SQL vuota"));
    StatementCache::Entry cached;
    if (m_connection->statementCache().take(m_processed, cached)) {
        m_statement = cached.statement;
        m_inMeta = cached.inMeta;
        m_outMeta = cached.outMeta;
        m_kind = Kind(cached.kind);
        m_fields = std::move(cached.fields);
        m_params = std::move(cached.params);
        m_outBuffer = QByteArray(int(cached.outLength), '\0');
        m_generation = cached.generation;
    } else {
        prepareHandle();
    }
    if (m_params.size() != m_markers.size()) {
        const size_t params = m_params.size();
        unprepare();
        throw usageError(QStringLiteral("Parametri non riconosciuti nell'istruzione SQL (%1 invece di %2)")
                             .arg(m_markers.size()).arg(params));
    }
    m_cacheKey = m_processed;
    m_cacheable = cacheableKind(m_kind);
}

// Asks the engine to prepare the statement and reads its metadata.
void Statement::prepareHandle()
{
    Transaction& tr = effectiveTransaction();
    const bool wasActive = tr.inTransaction();
    tr.ensureStarted();
    FbStatus st;
    const QByteArray text = m_processed.toUtf8();
    Firebird::IStatement* s = m_connection->handle()->prepare(
        st.get(), tr.handle(), 0, text.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    if (st.failed()) {
        EDatabaseError e = st.error();
        if (!wasActive && tr.isAutoCommit()) {
            try {
                tr.statementDone(false);
            } catch (...) {
            }
        }
        throw e;
    }
    m_statement = s;
    StatementCache& cache = m_connection->statementCache();
    cache.countPrepare();
    m_generation = cache.generation();
    // Preparing alone is no unit of work: an autocommit transaction started for it ends.
    if (!wasActive && tr.isAutoCommit() && tr.m_cursors.empty())
        tr.statementDone(true);
    try {
        m_kind = kindOf(s->getType(st.get()));
        st.check();
        m_inMeta = s->getInputMetadata(st.get());
        st.check();
        m_outMeta = s->getOutputMetadata(st.get());
        st.check();
        m_params = describe(m_inMeta);
        m_fields = describe(m_outMeta);
        m_outBuffer = QByteArray(int(m_outMeta->getMessageLength(st.get())), '\0');
        st.check();
    } catch (...) {
        unprepare();
        throw;
    }
}

void Statement::unprepare()
{
    closeForUnprepare();
    m_hasRow = false;
    m_row.clear();
    m_rowDecoded.clear();
    StatementCache::Entry handle{m_statement, m_inMeta, m_outMeta, int(m_kind), std::move(m_fields),
                                 std::move(m_params), unsigned(m_outBuffer.size()), m_generation};
    if (m_cacheable && m_statement && m_connection && m_connection->isConnected())
        m_connection->statementCache().put(m_cacheKey, std::move(handle));
    else
        StatementCache::dispose(handle);
    m_statement = nullptr;
    m_inMeta = m_outMeta = nullptr;
    m_cacheable = false;
    m_fields.clear();
    m_params.clear();
    m_kind = Kind::Unknown;
}

void Statement::connectionGone()
{
    closeForUnprepare();
    m_cacheable = false;
    if (m_statement) {
        // Freed by the detach; the handle only has to be dropped.
        m_statement->release();
        m_statement = nullptr;
    }
    unprepare();
}

Statement::Kind Statement::kind()
{
    prepare();
    return m_kind;
}

QString Statement::plan()
{
    prepare();
    FbStatus st;
    const char* p = m_statement->getPlan(st.get(), false);
    st.check();
    return QString::fromUtf8(p).trimmed();
}

QStringList Statement::paramNames() const
{
    QStringList names;
    for (const Marker& m : m_markers)
        if (!m.name.isEmpty() && !names.contains(m.name))
            names.append(m.name);
    return names;
}

bool Statement::hasParam(const QString& name) const
{
    const QString up = name.toUpper();
    for (const Marker& m : m_markers)
        if (m.name == up)
            return true;
    return false;
}

int Statement::paramIndex(const QString& name) const
{
    const QString up = name.toUpper();
    for (size_t i = 0; i < m_markers.size(); ++i)
        if (m_markers[i].name == up)
            return int(i);
    throw usageError(QStringLiteral("Parametro %1 non trovato").arg(name));
}

void Statement::setParam(int index, const Variant& value)
{
    if (index < 0 || index >= int(m_markers.size()))
        throw usageError(QStringLiteral("Parametro %1 fuori dall'intervallo").arg(index));
    m_markers[index].value = value;
    m_markers[index].hasBlob = false;
}

void Statement::setParam(const QString& name, const Variant& value)
{
    paramIndex(name);
    const QString up = name.toUpper();
    for (Marker& m : m_markers) {
        if (m.name == up) {
            m.value = value;
            m.hasBlob = false;
        }
    }
}

void Statement::setParams(const std::vector<Variant>& positional)
{
    if (positional.size() > m_markers.size())
        throw usageError(QStringLiteral("Troppi parametri: %1 invece di %2")
                             .arg(positional.size()).arg(m_markers.size()));
    for (size_t i = 0; i < positional.size(); ++i)
        setParam(int(i), positional[i]);
}

void Statement::setParamBlob(int index, BlobId id)
{
    setParam(index, Variant::null());
    m_markers[index].blob = id;
    m_markers[index].hasBlob = !id.isNull();
}

void Statement::setParamBlob(const QString& name, BlobId id)
{
    paramIndex(name);
    const QString up = name.toUpper();
    for (size_t i = 0; i < m_markers.size(); ++i)
        if (m_markers[i].name == up)
            setParamBlob(int(i), id);
}

Variant Statement::param(int index) const
{
    if (index < 0 || index >= int(m_markers.size()))
        throw usageError(QStringLiteral("Parametro %1 fuori dall'intervallo").arg(index));
    return m_markers[index].value;
}

Variant Statement::param(const QString& name) const
{
    return m_markers[paramIndex(name)].value;
}

void Statement::clearParams()
{
    for (Marker& m : m_markers) {
        m.value = Variant();
        m.hasBlob = false;
    }
}

void Statement::checkPrepared()
{
    prepare();
}

// Builds the input message with the types of the values and runs the statement
// (or opens its cursor into *resultSet).
void Statement::bindAndExecute(Firebird::IResultSet** resultSet)
{
    Transaction& tr = effectiveTransaction();
    tr.ensureStarted();
    m_runIn = &tr;
    FbStatus st;
    Firebird::IMessageMetadata* inMeta = nullptr;
    QByteArray in;
    std::vector<QByteArray> data(m_markers.size());
    if (!m_markers.empty()) {
        Firebird::IMetadataBuilder* b = m_inMeta->getBuilder(st.get());
        st.check();
        struct ReleaseBuilder
        {
            Firebird::IMetadataBuilder* b;
            ~ReleaseBuilder() { b->release(); }
        } rb{b};
        for (unsigned i = 0; i < m_markers.size(); ++i) {
            const Marker& m = m_markers[i];
            const FieldInfo& p = m_params[i];
            const Variant& v = m.value;
            if (m.hasBlob || v.isNullOrUnassigned())
                continue; // declared type
            if (p.sqlType == SQL_BLOB) {
                const BlobId id = v.type() == Variant::Type::Bytes ? Blob::write(tr, v.toBytes())
                                                                    : Blob::writeText(tr, v.toString());
                data[i] = QByteArray(reinterpret_cast<const char*>(&id), sizeof(id));
                continue;
            }
            // Flags kept in integer columns (the older schemas' way) take 1 and 0.
            const bool boolAsInt = v.type() == Variant::Type::Bool && p.scale == 0
                && (p.sqlType == SQL_SHORT || p.sqlType == SQL_LONG || p.sqlType == SQL_INT64);
            if (boolAsInt) {
                b->setType(st.get(), i, SQL_INT64 + 1);
                b->setLength(st.get(), i, 8);
                b->setScale(st.get(), i, 0);
                st.check();
                continue;
            }
            switch (v.type()) {
            case Variant::Type::Bool:
                b->setType(st.get(), i, SQL_BOOLEAN + 1);
                b->setLength(st.get(), i, 1);
                b->setScale(st.get(), i, 0);
                break;
            case Variant::Type::Int:
                b->setType(st.get(), i, SQL_INT64 + 1);
                b->setLength(st.get(), i, 8);
                b->setScale(st.get(), i, 0);
                break;
            case Variant::Type::Currency:
                b->setType(st.get(), i, SQL_INT64 + 1);
                b->setLength(st.get(), i, 8);
                b->setScale(st.get(), i, -4);
                break;
            case Variant::Type::Double:
                b->setType(st.get(), i, SQL_DOUBLE + 1);
                b->setLength(st.get(), i, 8);
                b->setScale(st.get(), i, 0);
                break;
            case Variant::Type::DateTime:
                if (p.sqlType == SQL_TYPE_DATE || p.sqlType == SQL_TYPE_TIME) {
                    b->setType(st.get(), i, p.sqlType + 1);
                    b->setLength(st.get(), i, 4);
                } else {
                    b->setType(st.get(), i, SQL_TIMESTAMP + 1);
                    b->setLength(st.get(), i, 8);
                }
                b->setScale(st.get(), i, 0);
                break;
            case Variant::Type::Text:
            case Variant::Type::Bytes: {
                const bool text = v.type() == Variant::Type::Text;
                data[i] = text ? v.toString().toUtf8() : v.toBytes();
                if (data[i].size() > kMaxVarying)
                    throw usageError(QStringLiteral("Valore troppo lungo per il parametro %1 (%2 byte, massimo %3)")
                                         .arg(m.name.isEmpty() ? QString::number(i + 1) : m.name)
                                         .arg(data[i].size()).arg(kMaxVarying));
                b->setType(st.get(), i, SQL_VARYING + 1);
                b->setLength(st.get(), i, unsigned(std::max<qsizetype>(1, data[i].size())));
                b->setCharSet(st.get(), i, text ? kCharSetUtf8 : kCharSetOctets);
                b->setScale(st.get(), i, 0);
                break;
            }
            default:
                break;
            }
            st.check();
        }
        inMeta = b->getMetadata(st.get());
        st.check();
    }
    struct ReleaseMeta
    {
        Firebird::IMessageMetadata* m;
        ~ReleaseMeta() { if (m) m->release(); }
    } rm{inMeta};
    if (inMeta) {
        in = QByteArray(int(inMeta->getMessageLength(st.get())), '\0');
        st.check();
        char* buf = in.data();
        for (unsigned i = 0; i < m_markers.size(); ++i) {
            const Marker& m = m_markers[i];
            const Variant& v = m.value;
            const unsigned off = inMeta->getOffset(st.get(), i);
            const unsigned nullOff = inMeta->getNullOffset(st.get(), i);
            const unsigned type = inMeta->getType(st.get(), i) & ~1u;
            st.check();
            short isNull = 0;
            if (m.hasBlob) {
                ISC_QUAD q;
                std::memcpy(&q, &m.blob, sizeof(q));
                std::memcpy(buf + off, &q, sizeof(q));
            } else if (v.isNullOrUnassigned()) {
                isNull = -1;
            } else if (type == SQL_BLOB) {
                std::memcpy(buf + off, data[i].constData(), sizeof(ISC_QUAD));
            } else {
                switch (type) {
                case SQL_BOOLEAN: {
                    const FB_BOOLEAN x = v.toBool() ? FB_TRUE : FB_FALSE;
                    std::memcpy(buf + off, &x, 1);
                    break;
                }
                case SQL_INT64: {
                    const int64_t x = v.type() == Variant::Type::Currency ? v.toCurrency().raw()
                        : v.type() == Variant::Type::Bool                 ? int64_t(v.toBool() ? 1 : 0)
                                                                          : v.toInt64();
                    std::memcpy(buf + off, &x, 8);
                    break;
                }
                case SQL_DOUBLE: {
                    const double x = v.toDouble();
                    std::memcpy(buf + off, &x, 8);
                    break;
                }
                case SQL_TIMESTAMP: {
                    const auto t = sqlvalues::toIsc(v.toDateTime());
                    ISC_TIMESTAMP x{t.date, t.time};
                    std::memcpy(buf + off, &x, sizeof(x));
                    break;
                }
                case SQL_TYPE_DATE: {
                    const ISC_DATE x = sqlvalues::toIsc(v.toDateTime()).date;
                    std::memcpy(buf + off, &x, 4);
                    break;
                }
                case SQL_TYPE_TIME: {
                    const ISC_TIME x = sqlvalues::toIsc(v.toDateTime()).time;
                    std::memcpy(buf + off, &x, 4);
                    break;
                }
                case SQL_VARYING: {
                    const uint16_t len = uint16_t(data[i].size());
                    std::memcpy(buf + off, &len, 2);
                    std::memcpy(buf + off + 2, data[i].constData(), len);
                    break;
                }
                default:
                    throw usageError(QStringLiteral("Tipo di parametro non gestito (%1)").arg(type));
                }
            }
            std::memcpy(buf + nullOff, &isNull, sizeof(isNull));
        }
    }

    m_hasRow = false;
    m_row.clear();
    m_rowDecoded.clear();
    m_rowsAffected = 0;
    if (resultSet) {
        *resultSet = m_statement->openCursor(st.get(), tr.handle(), inMeta, inMeta ? in.data() : nullptr,
                                             m_outMeta, 0);
        st.check();
        return;
    }
    if (m_kind == Kind::Select || m_kind == Kind::SelectForUpdate) {
        Firebird::IResultSet* rs = m_statement->openCursor(
            st.get(), tr.handle(), inMeta, inMeta ? in.data() : nullptr, m_outMeta, 0);
        st.check();
        const int r = rs->fetchNext(st.get(), m_outBuffer.data());
        if (st.failed()) {
            EDatabaseError e = st.error();
            rs->release();
            throw e;
        }
        rs->close(st.get());
        if (st.failed())
            rs->release();
        st.clear();
        m_hasRow = r == Firebird::IStatus::RESULT_OK;
    } else {
        m_statement->execute(st.get(), tr.handle(), inMeta, inMeta ? in.data() : nullptr, m_outMeta,
                             m_outBuffer.data());
        st.check();
        m_hasRow = !m_fields.empty();
        m_rowsAffected = int64_t(m_statement->getAffectedRecords(st.get()));
        st.check();
    }
    if (m_hasRow) {
        m_row.assign(m_fields.size(), Variant());
        m_rowDecoded.assign(m_fields.size(), false);
    }
}

void Statement::execute()
{
    if (!m_connection)
        throw usageError(QStringLiteral("Non connesso al database"));
    Transaction& tr = effectiveTransaction();
    try {
        tr.ensureStarted();
        prepare();
        if (m_kind == Kind::Ddl) {
            // Kept statements may hold the objects the DDL changes, and would go on with
            // the old metadata.
            m_connection->clearStatementCache();
            tr.m_ranDdl = true;
        }
        bindAndExecute(nullptr);
        // The row is read now: the autocommit below may end the transaction it came from.
        for (int i = 0; i < int(m_fields.size()) && m_hasRow; ++i)
            decodeField(i);
    } catch (...) {
        try {
            tr.statementDone(false);
        } catch (...) {
        }
        throw;
    }
    tr.statementDone(true);
}

void Statement::resetRow(bool hasRow)
{
    m_hasRow = hasRow;
    m_row.assign(hasRow ? m_fields.size() : 0, Variant());
    m_rowDecoded.assign(hasRow ? m_fields.size() : 0, false);
}

int Statement::fieldCount()
{
    prepare();
    return int(m_fields.size());
}

QString Statement::fieldName(int index)
{
    prepare();
    if (index < 0 || index >= int(m_fields.size()))
        throw usageError(QStringLiteral("Campo %1 fuori dall'intervallo").arg(index));
    return m_fields[index].name;
}

int Statement::fieldIndex(const QString& name)
{
    prepare();
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return int(i);
    const QString up = name.toUpper();
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.toUpper() == up)
            return int(i);
    return -1;
}

const std::vector<FieldInfo>& Statement::fields()
{
    prepare();
    return m_fields;
}

const std::vector<FieldInfo>& Statement::paramInfos()
{
    prepare();
    return m_params;
}

int Statement::checkedIndex(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw usageError(QStringLiteral("Campo %1 non trovato").arg(name));
    return i;
}

Variant Statement::field(int index)
{
    if (index < 0 || index >= int(m_fields.size()))
        throw usageError(QStringLiteral("Campo %1 fuori dall'intervallo").arg(index));
    if (!m_hasRow)
        throw usageError(QStringLiteral("Nessun record corrente"));
    return decodeField(index);
}

Variant Statement::field(const QString& name)
{
    return field(checkedIndex(name));
}

bool Statement::isNull(int index)
{
    return field(index).isNull();
}

const char* Statement::rawField(int index, bool& isNull)
{
    FbStatus st;
    const unsigned nullOff = m_outMeta->getNullOffset(st.get(), unsigned(index));
    const unsigned off = m_outMeta->getOffset(st.get(), unsigned(index));
    st.check();
    short n = 0;
    std::memcpy(&n, m_outBuffer.constData() + nullOff, sizeof(n));
    isNull = n != 0;
    return m_outBuffer.constData() + off;
}

BlobId Statement::blobId(int index)
{
    if (index < 0 || index >= int(m_fields.size()))
        throw usageError(QStringLiteral("Campo %1 fuori dall'intervallo").arg(index));
    if (!m_hasRow)
        throw usageError(QStringLiteral("Nessun record corrente"));
    if (m_fields[index].sqlType != SQL_BLOB)
        throw usageError(QStringLiteral("Il campo %1 non è un blob").arg(m_fields[index].name));
    bool null = false;
    const char* p = rawField(index, null);
    BlobId id;
    if (!null)
        std::memcpy(&id, p, sizeof(id));
    return id;
}

BlobId Statement::blobId(const QString& name)
{
    return blobId(checkedIndex(name));
}

Variant Statement::decodeField(int index)
{
    if (m_rowDecoded[index])
        return m_row[index];
    const FieldInfo& f = m_fields[index];
    bool null = false;
    const char* p = rawField(index, null);
    Variant v;
    if (null || f.sqlType == SQL_NULL) {
        v = Variant::null();
    } else {
        switch (f.sqlType) {
        case SQL_TEXT: {
            QByteArray b(p, int(f.length));
            if (f.charSet == kCharSetOctets) {
                v = Variant::fromBytes(b);
            } else {
                // CHAR is padded with blanks; the value is the text without them.
                int n = int(b.size());
                while (n > 0 && b[n - 1] == ' ')
                    --n;
                b.truncate(n);
                v = f.charSet == kCharSetNone ? Variant(QString::fromLatin1(b)) : Variant(QString::fromUtf8(b));
            }
            break;
        }
        case SQL_VARYING: {
            uint16_t len = 0;
            std::memcpy(&len, p, 2);
            const QByteArray b(p + 2, len);
            if (f.charSet == kCharSetOctets)
                v = Variant::fromBytes(b);
            else
                v = f.charSet == kCharSetNone ? Variant(QString::fromLatin1(b)) : Variant(QString::fromUtf8(b));
            break;
        }
        case SQL_SHORT: {
            int16_t x;
            std::memcpy(&x, p, 2);
            v = scaled(x, f.scale);
            break;
        }
        case SQL_LONG: {
            int32_t x;
            std::memcpy(&x, p, 4);
            v = scaled(x, f.scale);
            break;
        }
        case SQL_INT64: {
            int64_t x;
            std::memcpy(&x, p, 8);
            v = scaled(x, f.scale);
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, p, 4);
            v = Variant(double(x));
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, p, 8);
            v = Variant(x);
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP x;
            std::memcpy(&x, p, sizeof(x));
            v = Variant::fromDateTime(sqlvalues::fromIsc(x.timestamp_date, x.timestamp_time));
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, p, 4);
            v = Variant::fromDateTime(sqlvalues::fromIsc(x, 0));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, p, 4);
            v = Variant::fromDateTime(sqlvalues::fromIsc(sqlvalues::kDateOffset, x));
            break;
        }
        case SQL_BOOLEAN:
            v = Variant(*reinterpret_cast<const unsigned char*>(p) != 0);
            break;
        case SQL_BLOB: {
            BlobId id;
            std::memcpy(&id, p, sizeof(id));
            Transaction& tr = m_runIn ? *m_runIn : effectiveTransaction();
            if (f.subType == 1)
                v = Variant(Blob::readText(tr, id));
            else
                v = Variant::fromBytes(Blob::read(tr, id));
            break;
        }
        default:
            throw usageError(QStringLiteral("Tipo del campo %1 non gestito (%2)").arg(f.name).arg(f.sqlType));
        }
    }
    m_row[index] = v;
    m_rowDecoded[index] = true;
    return v;
}

} // namespace variz
