#include "common/db/dbdataset.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/generators.h"
#include <map>

namespace variz {

namespace {

// Posts running per transaction on this thread: only the outermost one ends it, so that
// a rule posting a second dataset of the same module does not commit half of the work.
std::map<const Transaction*, int>& writeDepth()
{
    thread_local std::map<const Transaction*, int> depth;
    return depth;
}

// Firebird SQL types (ibase.h), without the null bit.
constexpr unsigned sqlText = 452, sqlVarying = 448, sqlShort = 500, sqlLong = 496, sqlInt64 = 580,
                   sqlFloat = 482, sqlDouble = 480, sqlTimestamp = 510, sqlTime = 560, sqlDate = 570,
                   sqlBlob = 520, sqlBoolean = 32764;

FieldType typeOf(const FieldInfo& f, int& size)
{
    size = 0;
    if (f.isScaled())
        return FieldType::Currency;
    switch (f.sqlType) {
    case sqlText:
    case sqlVarying:
        if (f.charSet == 1)
            return FieldType::Bytes;
        size = int(f.charSet == 4 ? f.length / 4 : f.length);
        return FieldType::String;
    case sqlShort:
        return FieldType::SmallInt;
    case sqlLong:
        return FieldType::Integer;
    case sqlInt64:
        return FieldType::LargeInt;
    case sqlFloat:
    case sqlDouble:
        return FieldType::Float;
    case sqlTimestamp:
        return FieldType::DateTime;
    case sqlTime:
        return FieldType::Time;
    case sqlDate:
        return FieldType::Date;
    case sqlBlob:
        return f.subType == 1 ? FieldType::Memo : FieldType::Bytes;
    case sqlBoolean:
        return FieldType::Boolean;
    default:
        return FieldType::String;
    }
}

} // namespace

DbDataSet::DbDataSet(const QString& name, Connection& connection)
    : DataSet(name), m_connection(&connection)
{
    setConnection(connection);
}

void DbDataSet::setConnection(Connection& connection)
{
    if (isOpen())
        throw EDatabaseError(QStringLiteral("%1: impossibile cambiare connessione a dataset aperto").arg(name()));
    m_query.reset();
    m_own = std::make_unique<Transaction>(connection, Transaction::Isolation::ReadCommitted);
    m_query = std::make_unique<Query>(connection, m_own.get());
    m_query->setLive(true);
    m_connection = &connection;
    m_shared = nullptr;
    m_bound = nullptr;
}

DbDataSet::~DbDataSet() = default;

Transaction& DbDataSet::transaction()
{
    return m_bound ? *m_bound : m_shared ? *m_shared : *m_own;
}

void DbDataSet::setTransaction(Transaction* transaction)
{
    m_shared = transaction;
    m_query->useTransaction(&this->transaction());
}

void DbDataSet::bindTransaction(Transaction* callerTransaction)
{
    m_bound = callerTransaction;
    m_query->useTransaction(&transaction());
}

void DbDataSet::checkCanModify()
{
    m_query->keyFields(); // raises, with the reason, when the rows cannot be written
}

QStringList DbDataSet::keyFieldNames()
{
    try {
        return m_query->keyFields();
    } catch (const EDatabaseError&) {
        return {};
    }
}

std::vector<DataSet::Column> DbDataSet::readRows()
{
    Transaction& tr = transaction();
    const bool endsRead = !m_bound && !tr.inTransaction() && writeDepth().count(&tr) == 0;
    m_query->close();
    try {
        prepareQuery(*m_query);
        m_query->open();
        if (endsRead)
            tr.commit();
    } catch (...) {
        if (endsRead)
            tr.rollback();
        throw;
    }
    std::vector<Column> columns;
    for (const FieldInfo& f : m_query->fields()) {
        int size = 0;
        const FieldType type = typeOf(f, size);
        columns.push_back({f.name, type, size});
    }
    return columns;
}

void DbDataSet::releaseRows()
{
    m_query->close();
}

int DbDataSet::rowCount() const
{
    return m_query->recordCount();
}

Variant DbDataSet::rowValue(int row, int column) const
{
    return m_query->bufferedRow(row + 1)[size_t(column)];
}

std::vector<Variant> DbDataSet::rowValues(int row) const
{
    return m_query->bufferedRow(row + 1);
}

void DbDataSet::write(const std::vector<Variant>& values, const std::vector<bool>& assigned)
{
    try {
        for (size_t c = 0; c < values.size(); ++c)
            if (assigned[c])
                m_query->setValue(int(c), values[c]);
        m_query->post();
    } catch (...) {
        m_query->cancel();
        throw;
    }
}

int DbDataSet::writeEdit(int row, const std::vector<Variant>& values, const std::vector<bool>& assigned)
{
    m_query->moveTo(row + 1);
    m_query->edit();
    write(values, assigned);
    return row;
}

int DbDataSet::writeInsert(int insertBefore, const std::vector<Variant>& values, const std::vector<bool>& assigned)
{
    if (insertBefore < m_query->recordCount()) {
        m_query->moveTo(insertBefore + 1);
        m_query->insert();
    } else {
        m_query->append();
    }
    write(values, assigned);
    return m_query->recNo() - 1;
}

void DbDataSet::writeDelete(int row)
{
    m_query->moveTo(row + 1);
    m_query->deleteRow();
}

void DbDataSet::undoEdit(int row, std::vector<Variant> previous)
{
    m_query->replaceBufferedRow(row + 1, std::move(previous));
}

void DbDataSet::undoInsert(int row)
{
    m_query->removeBufferedRow(row + 1);
}

void DbDataSet::undoDelete(int row, std::vector<Variant> previous)
{
    m_query->restoreBufferedRow(row + 1, std::move(previous));
}

bool DbDataSet::beginWrite()
{
    Transaction& tr = transaction();
    const int depth = writeDepth()[&tr]++;
    const bool owner = depth == 0 && !m_bound;
    try {
        if (owner && !tr.inTransaction())
            tr.start();
    } catch (...) {
        endWrite(false, false);
        throw;
    }
    return owner;
}

void DbDataSet::endWrite(bool owner, bool ok)
{
    Transaction& tr = transaction();
    auto& depth = writeDepth();
    if (auto it = depth.find(&tr); it != depth.end() && --it->second <= 0)
        depth.erase(it);
    if (!owner)
        return;
    if (ok) {
        tr.commit();
        return;
    }
    try {
        tr.rollback();
    } catch (const Exception&) {
        // The failure being reported matters more than the failed rollback; the
        // transaction is gone with the connection in that case anyway.
    }
}

Variant DbDataSet::nextGeneratorValue(const QString& generator)
{
    return Variant(GenId(*m_connection, generator, 1, &transaction()));
}

} // namespace variz
