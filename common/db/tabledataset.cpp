#include "common/db/tabledataset.h"
#include "common/core/errors.h"
#include <QRegularExpression>

namespace variz {

namespace {

QString checkedIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!identifier.match(name).hasMatch())
        throw EDatabaseError(QStringLiteral("Nome non valido: '%1'").arg(name));
    return name.toUpper();
}

} // namespace

TableDataSet::TableDataSet(const QString& name, Connection& connection) : DbDataSet(name, connection) {}

void TableDataSet::setTableName(const QString& table)
{
    if (isOpen())
        throw EDatabaseError(QStringLiteral("%1: impossibile cambiare tabella a dataset aperto").arg(name()));
    m_table = checkedIdentifier(table);
}

void TableDataSet::setIndexFieldNames(const QString& fields)
{
    if (isOpen())
        throw EDatabaseError(QStringLiteral("%1: impossibile cambiare l'ordine a dataset aperto").arg(name()));
    m_order.clear();
    for (const QString& f : fields.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        m_order << checkedIdentifier(f.trimmed());
}

void TableDataSet::setCondition(const QString& condition)
{
    if (isOpen())
        throw EDatabaseError(QStringLiteral("%1: impossibile cambiare la condizione a dataset aperto").arg(name()));
    m_condition = condition;
}

void TableDataSet::prepareQuery(Query& query)
{
    if (m_table.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: nessuna tabella indicata").arg(name()));
    QStringList where;
    if (!m_condition.isEmpty())
        where << QStringLiteral("(") + m_condition + QStringLiteral(")");
    for (const QString& detail : detailFieldNames())
        where << checkedIdentifier(detail) + QStringLiteral(" = ?");
    QStringList lines{QStringLiteral("SELECT * FROM ") + m_table};
    if (!where.isEmpty())
        lines << QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
    if (!m_order.isEmpty())
        lines << QStringLiteral("ORDER BY ") + m_order.join(QStringLiteral(", "));
    if (query.sqlLines() != lines)
        query.setSql(lines);
    if (master())
        query.setParams(masterValues());
}

} // namespace variz
