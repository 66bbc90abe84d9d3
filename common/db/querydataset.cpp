#include "common/db/querydataset.h"
#include "common/core/errors.h"

namespace variz {

QueryDataSet::QueryDataSet(const QString& name, Connection& connection) : DbDataSet(name, connection) {}

void QueryDataSet::setSql(const QStringList& lines)
{
    close();
    m_sql = lines;
}

void QueryDataSet::setSql(const QString& sql)
{
    setSql(sql.split(u'\n'));
}

QString QueryDataSet::sql() const
{
    return m_sql.join(u'\n');
}

void QueryDataSet::setParam(const QString& name, const Variant& value)
{
    m_params[name.toUpper()] = value;
}

Variant QueryDataSet::param(const QString& name) const
{
    const auto it = m_params.find(name.toUpper());
    return it == m_params.end() ? Variant() : it->second;
}

void QueryDataSet::prepareQuery(Query& query)
{
    if (m_sql.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: nessuna istruzione SQL").arg(name()));
    if (query.sqlLines() != m_sql)
        query.setSql(m_sql);
    if (master()) {
        const std::vector<Variant> values = masterValues();
        for (int i = 0; i < detailFieldNames().size(); ++i)
            m_params[detailFieldNames()[i].toUpper()] = values[size_t(i)];
    }
    for (const auto& [name, value] : m_params)
        if (query.hasParam(name))
            query.setParam(name, value.isUnassigned() ? Variant::null() : value);
}

} // namespace variz
