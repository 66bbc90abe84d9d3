#include "common/db/transactionbinding.h"
#include "common/db/dataset.h"

namespace variz {

TransactionBinding::TransactionBinding(std::initializer_list<DataSet*> dataSets, Transaction& transaction)
{
    try {
        for (DataSet* ds : dataSets) {
            ds->bindTransaction(&transaction);
            m_dataSets.push_back(ds);
        }
    } catch (...) {
        for (DataSet* ds : m_dataSets)
            ds->bindTransaction(nullptr);
        throw;
    }
}

TransactionBinding::~TransactionBinding()
{
    for (DataSet* ds : m_dataSets)
        ds->bindTransaction(nullptr);
}

} // namespace variz
