#include "hotel/fiscal/documents/transazionedocumento.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include "common/db/transaction.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/settings/company/azienda.h"

namespace variz {

TTransazioneDocumento::TTransazioneDocumento(TAzienda& azienda, Connection& conn,
                                             const TImpostazioniDocumenti& impostazioni,
                                             bool archivioAlternativo)
    : m_azienda(azienda), m_conn(conn), m_impostazioni(impostazioni), m_alternativo(archivioAlternativo)
{
    Transaction& tr = conn.defaultTransaction();
    if (tr.inTransaction())
        throw EDatabaseError(QStringLiteral(
            "Impossibile registrare il documento: la connessione ha una transazione in corso"));
    tr.start();
}

TTransazioneDocumento::~TTransazioneDocumento()
{
    if (attiva())
        Rollback();
}

Transaction& TTransazioneDocumento::transaction() const
{
    return m_conn.defaultTransaction();
}

Connection& TTransazioneDocumento::connessioneNumerazione() const
{
    return m_alternativo ? m_azienda.companyConnection() : m_conn;
}

bool TTransazioneDocumento::attiva() const
{
    return m_conn.isConnected() && m_conn.defaultTransaction().inTransaction();
}

void TTransazioneDocumento::NumeroRiservato(int sezionale)
{
    m_sezionaleRiservato = sezionale;
}

void TTransazioneDocumento::NumeroConfermato()
{
    m_sezionaleRiservato = -1;
}

void TTransazioneDocumento::EsportaContabilita(const QString& record)
{
    if (&m_conn == &m_azienda.companyConnection())
        m_azienda.Export_contab(record);
    else
        m_esportazioniDifferite << record;
}

void TTransazioneDocumento::Commit()
{
    if (!attiva())
        throw EDatabaseError(QStringLiteral("Nessuna registrazione di documento in corso"));
    transaction().commit();
    // The document is stored: a failing export is reported, not turned into a failure of
    // a write that has already succeeded.
    for (const QString& record : std::as_const(m_esportazioniDifferite)) {
        try {
            m_azienda.Export_contab(record);
        } catch (const Exception& e) {
            WriteLog(QStringLiteral("Esportazione contabile non riuscita (%1): %2").arg(record, e.message()), true);
        }
    }
    m_esportazioniDifferite.clear();
}

void TTransazioneDocumento::Rollback() noexcept
{
    try {
        if (attiva())
            transaction().rollback();
    } catch (...) {
    }
    m_esportazioniDifferite.clear();
    if (m_sezionaleRiservato != -1) {
        const int sezionale = m_sezionaleRiservato;
        m_sezionaleRiservato = -1;
        try {
            m_azienda.InvalidaProgressivoNBR(connessioneNumerazione(), sezionale);
        } catch (const std::exception&) {
            // The hub keeps the number: a gap in the series, never a number issued twice.
        }
    }
}

} // namespace variz
