#include "hotel/restaurant/engine/tables_transazione.h"
#include "common/db/transactionbinding.h"
#include "common/db/connection.h"
#include "hotel/restaurant/dmrist.h"

namespace variz {

TTransazioneRist::TTransazioneRist(TdmRist& dm)
    : m_tr(dm.DBAzienda().defaultTransaction())
    , m_dm(dm)
{
    // The connection's own transaction, so that statements the operations run without a
    // transaction of their own take part too; an outer caller's one is joined, not ended.
    m_proprietaria = !m_tr.inTransaction();
    if (m_proprietaria)
        m_tr.start();
    m_esterna = dm.FLivelloTransazione++ == 0;
    m_binding.reset(new TransactionBinding({&dm.tbTavoli, &dm.tbMovTav, &dm.tbMovTavTemp, &dm.tbPrzRist,
                                            &dm.tbPrzRistTav, &dm.tbPrzRistMov, &dm.tbPiatti, &dm.tbCPiatti},
                                           m_tr));
}

TTransazioneRist::~TTransazioneRist()
{
    m_binding.reset();
    --m_dm.FLivelloTransazione;
    if (m_esterna && !m_confermata)
        m_dm.ScartaDopoCommit();
    if (m_proprietaria && m_tr.inTransaction()) {
        try {
            m_tr.rollback();
        } catch (...) {
        }
    }
}

void TTransazioneRist::commit()
{
    if (m_proprietaria)
        m_tr.commit();
    m_confermata = true;
    if (m_esterna)
        m_dm.EseguiDopoCommit();
}

} // namespace variz
