#include "common/db/cursor.h"
#include "common/db/connection.h"
#include "common/db/fbstatus.h"
#include "common/db/transaction.h"
#include "common/core/errors.h"
#include "common/text/sqlliterals.h"
#include <firebird/Interface.h>

namespace variz {

namespace {

QString quoted(const QString& identifier)
{
    return QuoteWithChar(identifier, u'"');
}

} // namespace

Cursor::Cursor(Connection& connection, Transaction* transaction)
    : Statement(connection, transaction)
{
}

Cursor::Cursor(Connection& connection, const QString& sql, Transaction* transaction)
    : Statement(connection, sql, transaction)
{
}

Cursor::~Cursor()
{
    try {
        close();
    } catch (...) {
    }
}

void Cursor::setLive(bool live)
{
    if (m_open)
        throw EDatabaseError(QStringLiteral("Impossibile cambiare la modalità di modifica a cursore aperto"));
    m_live = live;
}

void Cursor::open()
{
    if (m_open)
        close();
    if (!m_connection)
        throw EDatabaseError(QStringLiteral("Non connesso al database"));
    Transaction& tr = effectiveTransaction();
    try {
        tr.ensureStarted();
        prepare();
        if (m_kind != Kind::Select && m_kind != Kind::SelectForUpdate)
            throw EDatabaseError(QStringLiteral("L'istruzione non restituisce righe"));
        if (m_live)
            prepareLive();
        Firebird::IResultSet* rs = nullptr;
        bindAndExecute(&rs);
        m_cursor = rs;
    } catch (...) {
        if (tr.isAutoCommit() && tr.m_cursors.empty()) {
            try {
                tr.statementDone(false);
            } catch (...) {
            }
        }
        throw;
    }
    m_open = true;
    m_openedIn = &tr;
    tr.cursorOpened(this);
    m_eof = false;
    m_rowNumber = 0;
    m_changes.clear();
    if (m_fetchFirst)
        fetch();
}

void Cursor::fetch()
{
    m_changes.clear();
    if (!m_cursor) {
        m_eof = true;
        resetRow(false);
        return;
    }
    FbStatus st;
    const int r = m_cursor->fetchNext(st.get(), m_outBuffer.data());
    st.check();
    if (r == Firebird::IStatus::RESULT_OK) {
        ++m_rowNumber;
        resetRow(true);
        return;
    }
    m_eof = true;
    resetRow(false);
    // Free the server's cursor at once; the cursor stays "open" until close().
    m_cursor->close(st.get());
    if (st.failed())
        m_cursor->release();
    m_cursor = nullptr;
}

void Cursor::next()
{
    if (!m_open)
        throw EDatabaseError(QStringLiteral("Cursore non aperto"));
    if (m_eof)
        return;
    fetch();
}

void Cursor::first()
{
    close();
    const bool keep = m_fetchFirst;
    m_fetchFirst = true;
    try {
        open();
    } catch (...) {
        m_fetchFirst = keep;
        throw;
    }
    m_fetchFirst = keep;
}

void Cursor::releaseResultSet()
{
    if (m_cursor) {
        FbStatus st;
        m_cursor->close(st.get());
        if (st.failed())
            m_cursor->release();
        m_cursor = nullptr;
    }
    m_open = false;
    m_eof = true;
    m_openedIn = nullptr;
    m_changes.clear();
    resetRow(false);
}

void Cursor::close()
{
    if (!m_open)
        return;
    Transaction* tr = m_openedIn;
    releaseResultSet();
    if (tr)
        tr->cursorClosed(this);
}

void Cursor::closeForUnprepare()
{
    try {
        close();
    } catch (...) {
        releaseResultSet();
    }
}

void Cursor::prepareLive()
{
    m_table.clear();
    for (const FieldInfo& f : m_fields) {
        if (f.relation.isEmpty() || f.column.isEmpty() || (!m_table.isEmpty() && f.relation != m_table))
            throw EDatabaseError(QStringLiteral("La modifica diretta richiede una SELECT su una sola tabella, senza espressioni"));
        m_table = f.relation;
    }
    if (m_table.isEmpty())
        throw EDatabaseError(QStringLiteral("La modifica diretta richiede una SELECT su una tabella"));
    m_keyIndexes.clear();
    m_keyFields = primaryKeyColumns(*m_connection, m_table, m_transaction);
    if (m_keyFields.isEmpty())
        throw EDatabaseError(QStringLiteral("La tabella %1 non ha chiave primaria: impossibile modificarne le righe").arg(m_table));
    for (const QString& k : m_keyFields) {
        int found = -1;
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].column == k)
                found = int(i);
        if (found < 0)
            throw EDatabaseError(QStringLiteral("La modifica diretta richiede il campo chiave %1 nella SELECT").arg(k));
        m_keyIndexes.push_back(found);
    }
}

QStringList Cursor::primaryKeyColumns(Connection& connection, const QString& table, Transaction* transaction)
{
    Cursor keys(connection,
                QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
                               "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                               "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                               "ORDER BY S.RDB$FIELD_POSITION"),
                transaction);
    keys.setParam(0, table);
    QStringList columns;
    for (keys.open(); !keys.eof(); keys.next())
        columns.append(keys.field(0).toString());
    keys.close();
    return columns;
}

QString Cursor::tableName()
{
    prepare();
    if (m_table.isEmpty() && m_live)
        prepareLive();
    return m_table;
}

QStringList Cursor::keyFields()
{
    tableName();
    return m_keyFields;
}

void Cursor::setField(int index, const Variant& value)
{
    if (!m_live)
        throw EDatabaseError(QStringLiteral("Cursore non modificabile"));
    if (!m_hasRow)
        throw EDatabaseError(QStringLiteral("Nessun record corrente"));
    if (index < 0 || index >= int(m_fields.size()))
        throw EDatabaseError(QStringLiteral("Campo %1 fuori dall'intervallo").arg(index));
    m_changes[index] = value;
}

void Cursor::setField(const QString& name, const Variant& value)
{
    setField(checkedIndex(name), value);
}

Variant Cursor::currentValue(int index)
{
    auto it = m_changes.find(index);
    return it != m_changes.end() ? it->second : field(index);
}

void Cursor::cancel()
{
    m_changes.clear();
}

void Cursor::runEdit(const QString& sql, const std::vector<Variant>& params)
{
    Statement s(*m_connection, sql, m_transaction);
    s.setParams(params);
    s.execute();
    if (s.rowsAffected() != 1)
        throw EDatabaseError(QStringLiteral("Il record di %1 è stato modificato o cancellato da un altro utente")
                                 .arg(m_table));
}

void Cursor::post()
{
    if (m_changes.empty())
        return;
    if (!m_hasRow)
        throw EDatabaseError(QStringLiteral("Nessun record corrente"));
    QStringList sets;
    std::vector<Variant> params;
    for (const auto& [index, value] : m_changes) {
        sets.append(quoted(m_fields[index].column) + QStringLiteral(" = ?"));
        params.push_back(value);
    }
    QStringList where;
    for (size_t k = 0; k < m_keyIndexes.size(); ++k) {
        where.append(quoted(m_keyFields[k]) + QStringLiteral(" = ?"));
        params.push_back(field(m_keyIndexes[k]));
    }
    runEdit(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(quoted(m_table), sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND "))),
            params);
    for (const auto& [index, value] : m_changes) {
        m_row[index] = value;
        m_rowDecoded[index] = true;
    }
    m_changes.clear();
}

void Cursor::deleteRow()
{
    if (!m_live)
        throw EDatabaseError(QStringLiteral("Cursore non modificabile"));
    if (!m_hasRow)
        throw EDatabaseError(QStringLiteral("Nessun record corrente"));
    QStringList where;
    std::vector<Variant> params;
    for (size_t k = 0; k < m_keyIndexes.size(); ++k) {
        where.append(quoted(m_keyFields[k]) + QStringLiteral(" = ?"));
        params.push_back(field(m_keyIndexes[k]));
    }
    runEdit(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(m_table), where.join(QStringLiteral(" AND "))),
            params);
    fetch();
}

} // namespace variz
