#include "hotel/restaurant/engine/tables_transazione.h"
#include "common/db/transactionbinding.h"
#include "hotel/restaurant/dmrist.h"

namespace variz {

TTransazioneRist::TTransazioneRist(TdmRist& dm)
    : m_tr(dm.DBAzienda())
{
    m_tr.start();
    m_binding.reset(new TransactionBinding({&dm.tbTavoli, &dm.tbMovTav, &dm.tbMovTavTemp, &dm.tbPrzRist,
                                            &dm.tbPrzRistTav, &dm.tbPrzRistMov, &dm.tbPiatti, &dm.tbCPiatti},
                                           m_tr));
}

TTransazioneRist::~TTransazioneRist()
{
    m_binding.reset();
    if (m_tr.inTransaction()) {
        try {
            m_tr.rollback();
        } catch (...) {
        }
    }
}

void TTransazioneRist::commit()
{
    m_tr.commit();
}

} // namespace variz
