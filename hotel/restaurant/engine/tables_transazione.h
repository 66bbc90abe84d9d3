#pragma once
// TTransazioneRist: the one transaction of an operation of the order engine. It starts the
// company connection's own transaction (joining it when a caller already started it) and
// binds the module's order datasets to it, so that the engine's statements and dataset
// writes are one unit; commit() ends it,
// and leaving the scope without commit() rolls everything back (also on an exception).
// The outermost one on a module also holds the module's device work (DopoCommit): it runs
// after the commit and is dropped on a rollback, so no printer or monitor hears of work
// that was not kept.
// The engine itself never begins or ends a transaction: windows, varizctl and the
// automation servers wrap each operation in one of these.
//
//   TTransazioneRist tx(dm);
//   dm.apri_tavolo(tavolo, 0, 0, 0, false, true, {});
//   tx.commit();
#include "common/db/transaction.h"
#include <memory>

namespace variz {

class TdmRist;
class TransactionBinding;

class TTransazioneRist
{
public:
    explicit TTransazioneRist(TdmRist& dm);
    ~TTransazioneRist();
    TTransazioneRist(const TTransazioneRist&) = delete;
    TTransazioneRist& operator=(const TTransazioneRist&) = delete;

    Transaction& transazione() { return m_tr; }
    void commit();

private:
    Transaction& m_tr;
    TdmRist& m_dm;
    bool m_proprietaria = false;
    bool m_esterna = false;
    bool m_confermata = false;
    std::unique_ptr<TransactionBinding> m_binding;
};

} // namespace variz
