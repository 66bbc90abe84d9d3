#include "common/db/generators.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/core/errors.h"
#include <QRegularExpression>

namespace variz {

namespace {

// Generator names end up in SQL text: only plain identifiers pass.
QString checkedName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!re.match(name).hasMatch())
        throw EDatabaseError(QStringLiteral("Nome di generatore non valido: %1").arg(name));
    return name.toUpper();
}

} // namespace

int64_t GenId(Connection& connection, const QString& name, int64_t step, Transaction* transaction)
{
    Statement s(connection,
                QStringLiteral("SELECT GEN_ID(%1, CAST(? AS BIGINT)) FROM RDB$DATABASE").arg(checkedName(name)),
                transaction);
    s.setParam(0, Variant(step));
    s.execute();
    return s.field(0).toInt64();
}

int64_t GeneratorValue(Connection& connection, const QString& name, Transaction* transaction)
{
    return GenId(connection, name, 0, transaction);
}

void SetGenerator(Connection& connection, const QString& name, int64_t value)
{
    connection.executeImmediate(
        QStringLiteral("SET GENERATOR %1 TO %2").arg(checkedName(name)).arg(value));
}

bool GeneratorExists(Connection& connection, const QString& name, Transaction* transaction)
{
    const Variant v = connection.selectValue(
        QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"),
        {Variant(checkedName(name))}, transaction);
    return !v.isUnassigned();
}

} // namespace variz
