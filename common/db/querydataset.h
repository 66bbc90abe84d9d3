#pragma once
// QueryDataSet: the rows of a parameterised SELECT. Parameters keep their values between
// opens; with a master link, each parameter named like a detail field takes the master's
// current value of the linked field. Rows of a single-table select that includes the
// table's primary key can be edited; others are read-only.
#include "common/db/dbdataset.h"
#include <map>

namespace variz {

class QueryDataSet : public DbDataSet
{
public:
    QueryDataSet(const QString& name, Connection& connection);

    void setSql(const QStringList& lines); // closes the dataset
    void setSql(const QString& sql);
    QString sql() const;
    // Takes effect at the next open or refresh.
    void setParam(const QString& name, const Variant& value);
    Variant param(const QString& name) const;

protected:
    void prepareQuery(Query& query) override;

private:
    QStringList m_sql;
    std::map<QString, Variant> m_params; // names upper-cased
};

} // namespace variz
