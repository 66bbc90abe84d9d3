#pragma once
// The rows a report reads: a named source of rows with named fields, read by position.
// TableRowSource keeps its rows in memory; DataSetRowSource reads a DataSet of the data
// layer (it moves the dataset's current row while the report is rendered).
#include "common/core/variant.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace variz {

class DataSet;

class IRowSource
{
public:
    virtual ~IRowSource() = default;
    virtual QStringList fieldNames() const = 0;
    virtual int rowCount() const = 0;
    // The value of a field (name without regard to case) of row 0..rowCount()-1;
    // unassigned for a field the source does not have.
    virtual Variant value(int row, const QString& field) const = 0;
    bool hasField(const QString& field) const;
};

class TableRowSource : public IRowSource
{
public:
    TableRowSource() = default;
    explicit TableRowSource(const QStringList& fields) : m_fields(fields) {}

    void setFields(const QStringList& fields) { m_fields = fields; }
    // Values in the order of the fields; missing ones are unassigned.
    void appendRow(const std::vector<Variant>& values) { m_rows.push_back(values); }
    void clear() { m_rows.clear(); }

    QStringList fieldNames() const override { return m_fields; }
    int rowCount() const override { return int(m_rows.size()); }
    Variant value(int row, const QString& field) const override;

private:
    QStringList m_fields;
    std::vector<std::vector<Variant>> m_rows;
};

class DataSetRowSource : public IRowSource
{
public:
    // The dataset must be open while the report renders.
    explicit DataSetRowSource(DataSet& dataSet) : m_dataSet(&dataSet) {}

    QStringList fieldNames() const override;
    int rowCount() const override;
    Variant value(int row, const QString& field) const override;

private:
    DataSet* m_dataSet;
};

} // namespace variz
