#pragma once
// TransactionBinding: binds datasets to a caller's transaction for the length of a scope,
// for an operation that writes several rows through them as one unit. The datasets go
// back to their own (or shared) transaction when the scope ends, also on an exception;
// the caller commits or rolls back its transaction as usual.
//
//   Transaction tr(conn);
//   tr.start();
//   TransactionBinding bound({&tbAddebiti, &tbStoAddebiti}, tr);
//   ... post rows ...
//   tr.commit();
#include <initializer_list>
#include <vector>

namespace variz {

class DataSet;
class Transaction;

class TransactionBinding
{
public:
    TransactionBinding(std::initializer_list<DataSet*> dataSets, Transaction& transaction);
    ~TransactionBinding();
    TransactionBinding(const TransactionBinding&) = delete;
    TransactionBinding& operator=(const TransactionBinding&) = delete;

private:
    std::vector<DataSet*> m_dataSets;
};

} // namespace variz
