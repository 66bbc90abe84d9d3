#include "common/reports/rowsource.h"
#include "common/db/dataset.h"

namespace variz {

bool IRowSource::hasField(const QString& field) const
{
    return fieldNames().contains(field, Qt::CaseInsensitive);
}

Variant TableRowSource::value(int row, const QString& field) const
{
    if (row < 0 || row >= rowCount())
        return {};
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i < int(m_rows[size_t(row)].size()) ? m_rows[size_t(row)][size_t(i)] : Variant();
    }
    return {};
}

QStringList DataSetRowSource::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_dataSet->fieldCount(); ++i)
        names << m_dataSet->field(i).name();
    return names;
}

int DataSetRowSource::rowCount() const
{
    return m_dataSet->isOpen() ? m_dataSet->recordCount() : 0;
}

Variant DataSetRowSource::value(int row, const QString& field) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Field* f = m_dataSet->findField(field);
    if (!f)
        return {};
    if (m_dataSet->recNo() != row + 1)
        m_dataSet->moveTo(row + 1);
    return f->value();
}

} // namespace variz
