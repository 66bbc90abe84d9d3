#pragma once
// DbDataSet: the part common to the database datasets (TableDataSet, QueryDataSet): the
// rows held by a live Query, written by the Query's generated statements, in the dataset's
// current transaction (see dataset.h for when it is committed or rolled back). A subclass
// only says which SELECT to run (prepareQuery).
#include "common/db/dataset.h"
#include "common/db/query.h"
#include "common/db/transaction.h"
#include <memory>

namespace variz {

class Connection;

class DbDataSet : public DataSet
{
public:
    DbDataSet(const QString& name, Connection& connection);
    ~DbDataSet() override;

    Connection& connection() const { return *m_connection; }
    // Moves a closed dataset to another connection (an alternate archive); it goes back to
    // its own transaction there, as a shared or bound one belongs to the old connection.
    void setConnection(Connection& connection);
    void setTransaction(Transaction* transaction) override;
    void bindTransaction(Transaction* callerTransaction) override;
    Transaction& transaction() override;
    bool isBound() const { return m_bound != nullptr; }
    void checkCanModify() override;

protected:
    // Sets the SQL and parameters of the query before each read.
    virtual void prepareQuery(Query& query) = 0;
    Query& query() { return *m_query; }

    std::vector<Column> readRows() override;
    void releaseRows() override;
    int rowCount() const override;
    Variant rowValue(int row, int column) const override;
    std::vector<Variant> rowValues(int row) const override;
    int writeEdit(int row, const std::vector<Variant>& values, const std::vector<bool>& assigned) override;
    int writeInsert(int insertBefore, const std::vector<Variant>& values, const std::vector<bool>& assigned) override;
    void writeDelete(int row) override;
    void undoEdit(int row, std::vector<Variant> previous) override;
    void undoInsert(int row) override;
    void undoDelete(int row, std::vector<Variant> previous) override;
    bool beginWrite() override;
    void endWrite(bool owner, bool ok) override;
    Variant nextGeneratorValue(const QString& generator) override;
    bool masterLinkInQuery() const override { return true; }
    QStringList keyFieldNames() override;

private:
    void write(const std::vector<Variant>& values, const std::vector<bool>& assigned);

    Connection* m_connection;
    std::unique_ptr<Transaction> m_own;
    Transaction* m_shared = nullptr;
    Transaction* m_bound = nullptr;
    std::unique_ptr<Query> m_query;
};

} // namespace variz
