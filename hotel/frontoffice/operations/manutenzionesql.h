#pragma once
// Statements of the hotel operations in a transaction the operation owns: the helpers of
// common/db run on a connection's default transaction, these on the one given.
#include "common/db/dbhelpers.h"

namespace variz {

class Transaction;

namespace operazioni {

// Runs a statement with bound parameters; the number of rows it touched.
int64_t Esegui(Transaction& tr, const QString& sql, const SqlParamMap& params = {});
// First column of the first row; unassigned when there is no row.
Variant Valore(Transaction& tr, const QString& sql, const SqlParamMap& params = {});

} // namespace operazioni
} // namespace variz
