#include "common/db/query.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "common/text/sqlliterals.h"
#include <map>

namespace variz {

namespace {

// Names come from the database's own metadata; quoting keeps mixed-case and reserved
// names working.
QString quoted(const QString& identifier)
{
    return QuoteWithChar(identifier, u'"');
}

// "<key> = ? AND ..." over the table's key columns, their values taken from row (the row as
// read, so that a changed key still finds its record) and appended to params.
QString keyCondition(const std::vector<FieldInfo>& fields, const QString& table, const QStringList& keys,
                     const std::vector<Variant>& row, std::vector<Variant>& params)
{
    QStringList where;
    for (const QString& key : keys) {
        where << quoted(key) + QStringLiteral(" = ?");
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].relation == table && fields[i].column == key) {
                params.push_back(row[i]);
                break;
            }
    }
    return where.join(QStringLiteral(" AND "));
}

EDatabaseError refused(const QString& message)
{
    return EDatabaseError(message);
}

} // namespace

Query::Query(Connection& connection, Transaction* transaction)
    : m_cursor(std::make_unique<Cursor>(connection, transaction))
{
}

Query::Query(Connection& connection, const QString& sql, Transaction* transaction)
    : Query(connection, transaction)
{
    setSql(sql);
}

Query::~Query() = default;

void Query::setSql(const QString& sql)
{
    close();
    m_cursor->setSql(sql);
    m_fields.clear();
    m_tableResolved = false;
}

void Query::setSql(const QStringList& lines)
{
    close();
    m_cursor->setSql(lines);
    m_fields.clear();
    m_tableResolved = false;
}

const QStringList& Query::sqlLines() const
{
    return m_cursor->sqlLines();
}

QString Query::sql() const
{
    return m_cursor->sql();
}

void Query::setTransaction(Transaction* transaction)
{
    close();
    m_cursor->setTransaction(transaction);
}

void Query::useTransaction(Transaction* transaction)
{
    m_cursor->setTransaction(transaction);
}

Transaction* Query::transaction() const
{
    return m_cursor->transaction();
}

Connection& Query::connection() const
{
    return m_cursor->connection();
}

void Query::prepare()
{
    m_cursor->prepare();
    m_fields = m_cursor->fields();
}

bool Query::isPrepared() const
{
    return m_cursor->isPrepared();
}

void Query::setParam(int index, const Variant& value)
{
    m_cursor->setParam(index, value);
}

void Query::setParam(const QString& name, const Variant& value)
{
    m_cursor->setParam(name, value);
}

void Query::setParams(const std::vector<Variant>& positional)
{
    m_cursor->setParams(positional);
}

bool Query::hasParam(const QString& name) const
{
    return m_cursor->hasParam(name);
}

void Query::open()
{
    if (isOpen())
        return;
    m_cursor->setFetchFirst(true);
    m_cursor->open();
    std::vector<std::vector<Variant>> rows;
    try {
        m_fields = m_cursor->fields();
        const int count = int(m_fields.size());
        while (!m_cursor->eof()) {
            std::vector<Variant> row;
            row.reserve(count);
            for (int i = 0; i < count; ++i)
                row.push_back(m_cursor->field(i));
            rows.push_back(std::move(row));
            m_cursor->next();
        }
        m_cursor->close();
    } catch (...) {
        m_cursor->close();
        throw;
    }
    m_rows = std::move(rows);
    m_state = State::Browse;
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    resetEditInfo();
}

void Query::close()
{
    m_cursor->close();
    m_rows.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_state = State::Inactive;
    resetEditInfo();
}

void Query::resetEditInfo()
{
    m_editRow.clear();
    m_assigned.clear();
    m_insertAtEnd = false;
}

void Query::checkOpen() const
{
    if (!isOpen())
        throw refused(QStringLiteral("La query non è aperta"));
}

void Query::checkRow() const
{
    checkOpen();
    if (m_state != State::Insert && m_current < 0)
        throw refused(QStringLiteral("Nessun record corrente"));
}

void Query::checkBrowseMode()
{
    checkOpen();
    if (m_state == State::Edit || m_state == State::Insert) {
        if (isModified())
            post();
        else
            cancel();
    }
}

void Query::first()
{
    checkBrowseMode();
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
}

void Query::last()
{
    checkBrowseMode();
    m_current = int(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.empty();
}

void Query::next()
{
    checkBrowseMode();
    if (m_current + 1 >= int(m_rows.size())) {
        m_eof = true;
        return;
    }
    ++m_current;
    m_bof = m_eof = false;
}

void Query::prior()
{
    checkBrowseMode();
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    --m_current;
    m_bof = m_eof = false;
}

void Query::moveTo(int recNo)
{
    checkBrowseMode();
    if (recNo < 1 || recNo > int(m_rows.size()))
        throw refused(QStringLiteral("Numero di record non valido: %1").arg(recNo));
    m_current = recNo - 1;
    m_bof = m_eof = false;
}

int Query::recNo() const
{
    return isOpen() ? m_current + 1 : 0;
}

QString Query::fieldName(int index) const
{
    return m_fields.at(size_t(checkedIndex(index))).name;
}

int Query::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int Query::checkedIndex(int index) const
{
    if (index < 0 || index >= int(m_fields.size()))
        throw refused(QStringLiteral("Indice di campo non valido: %1").arg(index));
    return index;
}

int Query::checkedIndex(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw refused(QStringLiteral("Campo %1 non trovato").arg(name));
    return index;
}

const std::vector<Variant>& Query::currentRow() const
{
    checkRow();
    if (m_state == State::Edit || m_state == State::Insert)
        return m_editRow;
    return m_rows[size_t(m_current)];
}

Variant Query::value(int index) const
{
    const auto& row = currentRow();
    return row[size_t(checkedIndex(index))];
}

Variant Query::value(const QString& name) const
{
    const auto& row = currentRow();
    return row[size_t(checkedIndex(name))];
}

Variant Query::oldValue(int index) const
{
    checkRow();
    const int i = checkedIndex(index);
    if (m_state == State::Insert)
        return Variant::null();
    return m_rows[size_t(m_current)][size_t(i)];
}

Variant Query::oldValue(const QString& name) const
{
    return oldValue(checkedIndex(name));
}

void Query::setValue(int index, const Variant& value)
{
    checkOpen();
    if (m_state != State::Edit && m_state != State::Insert)
        throw refused(QStringLiteral("La query non è in modifica o inserimento"));
    const int i = checkedIndex(index);
    const FieldInfo& f = m_fields[size_t(i)];
    if (f.relation != m_table || f.column.isEmpty())
        throw refused(QStringLiteral("Il campo %1 non è modificabile").arg(f.name));
    m_editRow[size_t(i)] = value;
    m_assigned.insert(i);
}

void Query::setValue(const QString& name, const Variant& value)
{
    setValue(checkedIndex(name), value);
}

void Query::resolveTable()
{
    if (m_tableResolved)
        return;
    if (m_fields.empty())
        prepare();
    m_table.clear();
    m_keys.clear();
    m_tableError.clear();

    QStringList relations;
    for (const FieldInfo& f : m_fields)
        if (!f.relation.isEmpty() && !f.column.isEmpty() && !relations.contains(f.relation))
            relations << f.relation;
    if (relations.size() != 1) {
        m_tableError =
            QStringLiteral("La query non si basa su una sola tabella: modifica non consentita");
    } else {
        m_table = relations.first();
        m_keys = Cursor::primaryKeyColumns(connection(), m_table, m_cursor->transaction());
        if (m_keys.isEmpty())
            m_tableError = QStringLiteral("La tabella %1 non ha una chiave primaria: modifica non "
                                          "consentita")
                               .arg(m_table);
    }
    m_tableResolved = true;
}

void Query::checkEditable(bool needKeyColumns)
{
    if (!m_live)
        throw refused(QStringLiteral("La query è in sola lettura: modifica non consentita"));
    checkOpen();
    resolveTable();
    if (!m_tableError.isEmpty())
        throw refused(m_tableError);
    if (!needKeyColumns)
        return;
    for (const QString& key : m_keys) {
        bool found = false;
        for (const FieldInfo& f : m_fields)
            found = found || (f.relation == m_table && f.column == key);
        if (!found)
            throw refused(QStringLiteral("La colonna chiave %1 della tabella %2 non è nella "
                                         "query: modifica non consentita")
                              .arg(key, m_table));
    }
}

QString Query::tableName()
{
    resolveTable();
    if (!m_tableError.isEmpty())
        throw refused(m_tableError);
    return m_table;
}

QStringList Query::keyFields()
{
    tableName();
    return m_keys;
}

void Query::edit()
{
    checkEditable(true);
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    checkRow();
    m_editRow = m_rows[size_t(m_current)];
    m_assigned.clear();
    m_state = State::Edit;
}

void Query::insert()
{
    beginInsert(false);
}

void Query::append()
{
    beginInsert(true);
}

void Query::beginInsert(bool atEnd)
{
    checkEditable(false);
    checkBrowseMode();
    m_editRow.assign(m_fields.size(), Variant::null());
    m_assigned.clear();
    m_insertAtEnd = atEnd;
    m_state = State::Insert;
}

void Query::cancel()
{
    if (m_state == State::Edit || m_state == State::Insert)
        m_state = State::Browse;
    resetEditInfo();
}

void Query::post()
{
    checkOpen();
    if (m_state == State::Edit)
        postEdit();
    else if (m_state == State::Insert)
        postInsert();
    else
        throw refused(QStringLiteral("La query non è in modifica o inserimento"));
}

namespace {

// The base-table columns of the select list, each once, with the fields that show it.
struct ColumnMap
{
    QStringList columns;
    std::vector<std::vector<int>> fieldsOf;

    ColumnMap(const std::vector<FieldInfo>& fields, const QString& table)
    {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].relation != table || fields[i].column.isEmpty())
                continue;
            int at = int(columns.indexOf(fields[i].column));
            if (at < 0) {
                columns << fields[i].column;
                fieldsOf.emplace_back();
                at = int(columns.size()) - 1;
            }
            fieldsOf[size_t(at)].push_back(int(i));
        }
    }

    QString returning() const
    {
        QStringList q;
        for (const QString& c : columns)
            q << quoted(c);
        return QStringLiteral("RETURNING ") + q.join(QStringLiteral(", "));
    }

    void readBack(Statement& st, std::vector<Variant>& row) const
    {
        if (!st.hasRow())
            return;
        for (size_t c = 0; c < fieldsOf.size(); ++c) {
            const Variant v = st.field(int(c));
            for (int i : fieldsOf[c])
                row[size_t(i)] = v;
        }
    }
};

} // namespace

void Query::postEdit()
{
    checkEditable(true);
    const std::vector<Variant>& old = m_rows[size_t(m_current)];
    // One value per column; the field assigned last wins when a column is shown twice.
    std::map<QString, Variant> changes;
    for (int i : m_assigned)
        if (m_editRow[size_t(i)] != old[size_t(i)])
            changes[m_fields[size_t(i)].column] = m_editRow[size_t(i)];
    if (changes.empty()) {
        cancel();
        return;
    }

    const ColumnMap map(m_fields, m_table);
    QStringList sets;
    std::vector<Variant> params;
    for (const auto& [column, value] : changes) {
        sets << quoted(column) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    const QString where = keyCondition(m_fields, m_table, m_keys, old, params);
    Statement st(connection(), m_cursor->transaction());
    st.setSql(QStringList{QStringLiteral("UPDATE ") + quoted(m_table),
                          QStringLiteral("SET ") + sets.join(QStringLiteral(", ")),
                          QStringLiteral("WHERE ") + where,
                          map.returning()});
    st.setParams(params);
    st.execute();
    if (st.rowsAffected() != 1)
        throw refused(QStringLiteral("Il record della tabella %1 non esiste più: modificato o "
                                     "eliminato da un altro utente")
                          .arg(m_table));
    std::vector<Variant> row = m_editRow;
    map.readBack(st, row);
    m_rows[size_t(m_current)] = std::move(row);
    m_state = State::Browse;
    resetEditInfo();
}

void Query::postInsert()
{
    checkEditable(false);
    std::map<QString, Variant> values;
    for (int i : m_assigned)
        values[m_fields[size_t(i)].column] = m_editRow[size_t(i)];

    const ColumnMap map(m_fields, m_table);
    QStringList lines{QStringLiteral("INSERT INTO ") + quoted(m_table)};
    std::vector<Variant> params;
    if (values.empty()) {
        lines << QStringLiteral("DEFAULT VALUES");
    } else {
        QStringList columns, markers;
        for (const auto& [column, value] : values) {
            columns << quoted(column);
            markers << QStringLiteral("?");
            params.push_back(value);
        }
        lines << QStringLiteral("(") + columns.join(QStringLiteral(", ")) + QStringLiteral(")")
              << QStringLiteral("VALUES (") + markers.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    lines << map.returning();
    Statement st(connection(), m_cursor->transaction());
    st.setSql(lines);
    st.setParams(params);
    st.execute();

    std::vector<Variant> row = m_editRow;
    for (Variant& v : row)
        if (v.isUnassigned())
            v = Variant::null();
    map.readBack(st, row);
    size_t at = m_rows.size();
    if (!m_insertAtEnd && m_current >= 0)
        at = size_t(m_current);
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), std::move(row));
    m_current = int(at);
    m_bof = m_eof = false;
    m_state = State::Browse;
    resetEditInfo();
}

void Query::deleteRow()
{
    checkEditable(true);
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    cancel();
    checkRow();
    const std::vector<Variant>& old = m_rows[size_t(m_current)];
    std::vector<Variant> params;
    const QString where = keyCondition(m_fields, m_table, m_keys, old, params);
    Statement st(connection(), m_cursor->transaction());
    st.setSql(QStringList{QStringLiteral("DELETE FROM ") + quoted(m_table),
                          QStringLiteral("WHERE ") + where});
    st.setParams(params);
    st.execute();
    if (st.rowsAffected() != 1)
        throw refused(QStringLiteral("Il record della tabella %1 non esiste più: modificato o "
                                     "eliminato da un altro utente")
                          .arg(m_table));
    m_rows.erase(m_rows.begin() + m_current);
    if (m_current >= int(m_rows.size()))
        m_current = int(m_rows.size()) - 1;
    m_bof = m_rows.empty();
    m_eof = m_rows.empty();
}

std::vector<Variant> Query::bufferedRow(int recNo) const
{
    checkOpen();
    if (recNo < 1 || recNo > int(m_rows.size()))
        throw refused(QStringLiteral("Numero di record non valido: %1").arg(recNo));
    return m_rows[size_t(recNo - 1)];
}

void Query::replaceBufferedRow(int recNo, std::vector<Variant> row)
{
    bufferedRow(recNo);
    if (row.size() != m_fields.size())
        throw refused(QStringLiteral("Riga di ampiezza errata"));
    m_rows[size_t(recNo - 1)] = std::move(row);
}

void Query::removeBufferedRow(int recNo)
{
    bufferedRow(recNo);
    m_rows.erase(m_rows.begin() + (recNo - 1));
    if (m_current >= int(m_rows.size()))
        m_current = int(m_rows.size()) - 1;
    m_bof = m_eof = m_rows.empty();
}

void Query::restoreBufferedRow(int recNo, std::vector<Variant> row)
{
    checkOpen();
    if (recNo < 1 || recNo > int(m_rows.size()) + 1)
        throw refused(QStringLiteral("Numero di record non valido: %1").arg(recNo));
    if (row.size() != m_fields.size())
        throw refused(QStringLiteral("Riga di ampiezza errata"));
    m_rows.insert(m_rows.begin() + (recNo - 1), std::move(row));
    if (m_current < 0)
        m_current = 0;
    m_bof = m_eof = false;
}

} // namespace variz
