#pragma once
// MemoryDataSet: rows kept in memory only, with declared fields (calculated and lookup
// fields too): fixed lists, caches and the work tables of reports and simulations. Posts
// and deletes change only the memory; closing empties it. A master link keeps the rows
// whose detail fields equal the master's values.
#include "common/db/dataset.h"

namespace variz {

class MemoryDataSet : public DataSet
{
public:
    explicit MemoryDataSet(const QString& name);

    // Opens when closed and adds a row of values for the data fields in their order.
    void appendRow(const std::vector<Variant>& values);
    // Removes every row (the dataset stays open).
    void emptyDataSet();

protected:
    std::vector<Column> readRows() override;
    void releaseRows() override;
    int rowCount() const override { return int(m_rows.size()); }
    Variant rowValue(int row, int column) const override;
    std::vector<Variant> rowValues(int row) const override;
    int writeEdit(int row, const std::vector<Variant>& values, const std::vector<bool>& assigned) override;
    int writeInsert(int insertBefore, const std::vector<Variant>& values, const std::vector<bool>& assigned) override;
    void writeDelete(int row) override;
    void undoEdit(int row, std::vector<Variant> previous) override;
    void undoInsert(int row) override;
    void undoDelete(int row, std::vector<Variant> previous) override;

private:
    std::vector<std::vector<Variant>> m_rows;
};

} // namespace variz
