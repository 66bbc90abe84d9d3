#include "common/db/memorydataset.h"
#include "common/core/errors.h"

namespace variz {

MemoryDataSet::MemoryDataSet(const QString& name) : DataSet(name) {}

void MemoryDataSet::appendRow(const std::vector<Variant>& values)
{
    open();
    append();
    size_t i = 0;
    for (int f = 0; f < fieldCount() && i < values.size(); ++f)
        if (field(f).isData())
            field(f).setValue(values[i++]);
    post();
}

void MemoryDataSet::emptyDataSet()
{
    checkBrowseMode();
    m_rows.clear();
    refresh();
}

std::vector<DataSet::Column> MemoryDataSet::readRows()
{
    std::vector<Column> columns;
    for (int f = 0; f < fieldCount(); ++f)
        if (field(f).isData())
            columns.push_back({field(f).name(), field(f).type(), field(f).size()});
    if (columns.empty())
        throw EDatabaseError(QStringLiteral("%1: nessun campo dichiarato").arg(name()));
    return columns;
}

void MemoryDataSet::releaseRows()
{
    m_rows.clear();
}

Variant MemoryDataSet::rowValue(int row, int column) const
{
    return m_rows.at(size_t(row)).at(size_t(column));
}

std::vector<Variant> MemoryDataSet::rowValues(int row) const
{
    return m_rows.at(size_t(row));
}

int MemoryDataSet::writeEdit(int row, const std::vector<Variant>& values, const std::vector<bool>& assigned)
{
    auto& stored = m_rows.at(size_t(row));
    for (size_t c = 0; c < values.size(); ++c)
        if (assigned[c])
            stored[c] = values[c];
    return row;
}

int MemoryDataSet::writeInsert(int insertBefore, const std::vector<Variant>& values, const std::vector<bool>&)
{
    std::vector<Variant> row = values;
    for (Variant& v : row)
        if (v.isUnassigned())
            v = Variant::null();
    const size_t at = std::min(size_t(insertBefore), m_rows.size());
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), std::move(row));
    return int(at);
}

void MemoryDataSet::writeDelete(int row)
{
    m_rows.erase(m_rows.begin() + row);
}

void MemoryDataSet::undoEdit(int row, std::vector<Variant> previous)
{
    m_rows.at(size_t(row)) = std::move(previous);
}

void MemoryDataSet::undoInsert(int row)
{
    m_rows.erase(m_rows.begin() + row);
}

void MemoryDataSet::undoDelete(int row, std::vector<Variant> previous)
{
    m_rows.insert(m_rows.begin() + row, std::move(previous));
}

} // namespace variz
