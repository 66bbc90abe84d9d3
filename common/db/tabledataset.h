#pragma once
// TableDataSet: the rows of one database table, in the order of its index fields, limited
// by the master link (detail fields equal to the master's current values) and by an
// optional fixed condition. The table's primary key identifies the rows it writes.
//
//   TableDataSet tb("tbCampre", conn);
//   tb.setTableName("CAMPRE");
//   tb.setIndexFieldNames("CODPRE;ARRIVO;CODCAM");
//   tb.setMasterLink(&tbPrenotaz, "CODICE", "CODPRE");
#include "common/db/dbdataset.h"

namespace variz {

class TableDataSet : public DbDataSet
{
public:
    TableDataSet(const QString& name, Connection& connection);

    // Set while closed. Names are identifiers of the program, checked, never outside input.
    void setTableName(const QString& table);
    const QString& tableName() const { return m_table; }
    void setIndexFieldNames(const QString& fields); // ";"-separated; empty = no order
    // A fixed SQL condition written by the program ("OBSOLETO <> 'S'"), never outside input.
    void setCondition(const QString& condition);

protected:
    void prepareQuery(Query& query) override;

private:
    QString m_table;
    QStringList m_order;
    QString m_condition;
};

} // namespace variz
