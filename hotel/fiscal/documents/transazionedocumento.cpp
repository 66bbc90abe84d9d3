#include "hotel/fiscal/documents/transazionedocumento.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"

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
    else
        chiudiPrenotazioni(false);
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

Transaction& TTransazioneDocumento::transazioneNumerazione()
{
    if (&connessioneNumerazione() == &m_conn)
        return transaction();
    if (!m_numerazione)
        m_numerazione = std::make_unique<Transaction>(connessioneNumerazione());
    if (!m_numerazione->inTransaction())
        m_numerazione->start();
    return *m_numerazione;
}

TTransazioneDocumento::Serie& TTransazioneDocumento::serie(int id)
{
    return m_serie[id];
}

const std::optional<TNimbaraAccess>& TTransazioneDocumento::accesso(Serie& s)
{
    if (!s.accessoLetto) {
        s.accesso = m_azienda.AccessoCentrale(s.riga);
        s.accessoLetto = true;
    }
    return s.accesso;
}

const TSezionale& TTransazioneDocumento::Sezionale(int id, bool tieni)
{
    Serie& s = serie(id);
    if (tieni && !s.tenuta) {
        s.riga = m_azienda.TieniSezionale(connessioneNumerazione(), transazioneNumerazione(), id);
        s.tenuta = s.letta = true;
    } else if (!s.letta) {
        s.riga = m_azienda.LeggiSezionale(connessioneNumerazione(), transazioneNumerazione(), id);
        s.letta = true;
    }
    return s.riga;
}

int TTransazioneDocumento::NumeroSezionale(int id, bool anteprima)
{
    Serie& s = serie(id);
    Sezionale(id, true);
    const std::optional<TNimbaraAccess>& hub = accesso(s);
    if (!hub)
        return s.riga.trovato ? s.riga.prossimo.toInt() : 0;
    if (s.prenotazione != -1)
        return s.numeroCentrale;
    int prenotazione = -1;
    const int n = m_azienda.NumeroCentrale(connessioneNumerazione(), s.riga, *hub, anteprima, prenotazione);
    if (!anteprima) {
        s.prenotazione = prenotazione;
        s.numeroCentrale = n;
    }
    return n;
}

void TTransazioneDocumento::AvanzaSezionale(int id, int usato, TDateTime ultimaData)
{
    Serie& s = serie(id);
    Sezionale(id, true);
    if (accesso(s)) {
        // Numbered by the hub: the reservation is confirmed once the document is stored.
        if (s.prenotazione != -1)
            s.daConfermare = true;
        return;
    }
    m_azienda.AvanzaSezionale(connessioneNumerazione(), transazioneNumerazione(), id, usato, ultimaData);
}

void TTransazioneDocumento::InvalidaNumero(int id)
{
    const auto it = m_serie.find(id);
    if (it == m_serie.end() || it->second.prenotazione == -1 || !it->second.accesso)
        return;
    m_azienda.InvalidaCentrale(it->second.prenotazione, *it->second.accesso);
    it->second.prenotazione = -1;
    it->second.daConfermare = false;
}

int TTransazioneDocumento::prenotazione(int id) const
{
    const auto it = m_serie.find(id);
    return it == m_serie.end() ? -1 : it->second.prenotazione;
}

const std::vector<Variant>& TTransazioneDocumento::Cerca(const QString& sql, const Variant& chiave)
{
    const QString k = sql + u'\x1f' + (chiave.isNullOrUnassigned() ? QString() : chiave.toString());
    auto it = m_lette.find(k);
    if (it != m_lette.end())
        return *it;
    std::vector<Variant> riga;
    Statement st(m_conn, sql, &transaction());
    st.setParam(0, chiave);
    st.execute();
    if (st.hasRow())
        for (int i = 0; i < st.fieldCount(); ++i)
            riga.push_back(st.field(i));
    return *m_lette.insert(k, std::move(riga));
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
    // The series first: should the document's commit fail after it, the series has a gap,
    // never a number issued twice.
    if (m_numerazione && m_numerazione->inTransaction())
        m_numerazione->commit();
    transaction().commit();
    chiudiPrenotazioni(true);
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
        if (m_numerazione && m_numerazione->inTransaction())
            m_numerazione->rollback();
    } catch (...) {
    }
    try {
        if (attiva())
            transaction().rollback();
    } catch (...) {
    }
    m_esportazioniDifferite.clear();
    chiudiPrenotazioni(false);
}

void TTransazioneDocumento::chiudiPrenotazioni(bool scritto) noexcept
{
    for (auto& [id, s] : m_serie) {
        if (s.prenotazione == -1 || !s.accesso)
            continue;
        const int prenotazione = s.prenotazione;
        s.prenotazione = -1;
        // A number the hub keeps after a failed give-back is a gap, never a number issued twice.
        if (scritto && s.daConfermare)
            m_azienda.ConfermaCentrale(connessioneNumerazione(), id, prenotazione, *s.accesso);
        else
            m_azienda.InvalidaCentrale(prenotazione, *s.accesso);
        s.daConfermare = false;
    }
}

} // namespace variz
