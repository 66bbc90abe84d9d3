#include "hotel/fiscal/ecr/stampadocumentoecr.h"
#include "common/core/errors.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include "hotel/fiscal/register/registerprotocol.h"
#include <QThread>

namespace variz {

TStampaDocumentoECR::TStampaDocumentoECR(TServiziStampaECR servizi) : m_servizi(std::move(servizi))
{
}

const TTabellaStampaECR& TStampaDocumentoECR::tabella() const
{
    return m_servizi.tabella ? *m_servizi.tabella : TabellaStampaECR();
}

bool TStampaDocumentoECR::SuRegistratore(const TFattura& documento) const
{
    return documento.tipo == tdScontrino;
}

TStampaDocumentoECR::TDestinazione TStampaDocumentoECR::Destinazione(const TFattura& d, const TImpostazioniECR& imp)
{
    if (d.tipo == tdScontrino)
        return TDestinazione::Scontrino;
    const bool proforma = d.tipo == tdProforma || d.tipo == tdScaricoMagazzino || d.tipo == tdScaricoMagazzinoNBR;
    if (proforma && d.beauty && imp.profSuRegFiscBeauty)
        return TDestinazione::Proforma;
    if (proforma && !d.beauty && d.ristorante && imp.profSuRegFisc && d.idDestStpProforma == -1)
        return TDestinazione::Proforma;
    if (d.tipo == tdFattura) {
        const bool suRegistratore = (!d.ristorante && !d.beauty && imp.fattSuRegFiscHotel) ||
                                    (d.beauty && imp.fattSuRegFiscBeauty) ||
                                    (d.ristorante && !d.beauty && imp.fattSuRegFisc);
        if (suRegistratore)
            return imp.modFiscale ? TDestinazione::FatturaFiscale : TDestinazione::Fattura;
    }
    return TDestinazione::Carta;
}

void TStampaDocumentoECR::stampaScontrino(TFattura1& d, const TImpostazioniECR& imp)
{
    if (!RegisterProtocols::IsKnown(imp.protocollo))
        throw EStampaNonEseguita(QStringLiteral("Registratore di cassa non configurato"));
    TAzienda* azienda = m_servizi.azienda ? m_servizi.azienda() : nullptr;
    Connection* conn = m_servizi.connessione ? m_servizi.connessione() : nullptr;
    const bool numera = imp.progr_scontrini && d.sezionale > 0 && d.num <= 0 && !d.numeroRiutilizzato && azienda && conn;
    if (!numera) {
        StampaScontrinoECR(tabella(), conn, d, imp);
        return;
    }
    // The series is held while the register prints, so no other receipt takes the number;
    // it advances only after a normal return, and the write that follows must not advance
    // it again (the number counts as issued).
    const TImpostazioniDocumenti impDoc =
        m_servizi.impostazioniDocumenti ? m_servizi.impostazioniDocumenti() : TImpostazioniDocumenti();
    TTransazioneDocumento tx(*azienda, *conn, impDoc);
    try {
        d.suffix = tx.Sezionale(d.sezionale, true).suffisso;
        d.num = tx.NumeroSezionale(d.sezionale);
    } catch (const Exception& e) {
        tx.Rollback();
        d.num = 0;
        throw EStampaNonEseguita(e.message());
    }
    try {
        StampaScontrinoECR(tabella(), conn, d, imp);
    } catch (...) {
        tx.Rollback();
        throw;
    }
    tx.AvanzaSezionale(d.sezionale, d.num, d.data);
    tx.Commit();
    d.numeroRiutilizzato = true;
}

void TStampaDocumentoECR::Stampa(TFattura& documento)
{
    const TImpostazioniECR imp = m_servizi.impostazioni ? m_servizi.impostazioni() : TImpostazioniECR();
    const TDestinazione dest = Destinazione(documento, imp);
    auto* f1 = dynamic_cast<TFattura1*>(&documento);
    if (dest != TDestinazione::Carta && !f1)
        throw EStampaNonEseguita(QStringLiteral("Documento senza righe: impossibile stamparlo sul registratore"));
    Connection* conn = m_servizi.connessione ? m_servizi.connessione() : nullptr;
    switch (dest) {
    case TDestinazione::Scontrino:
        stampaScontrino(*f1, imp);
        break;
    case TDestinazione::Proforma:
        StampaProformaECR(tabella(), *f1, imp);
        break;
    case TDestinazione::Fattura:
        StampaFatturaECR(tabella(), conn, *f1, 2, imp);
        break;
    case TDestinazione::FatturaFiscale:
        StampaFatturaFiscaleECR(tabella(), conn, *f1, 1, imp);
        break;
    case TDestinazione::Carta:
        if (!m_servizi.carta)
            throw Exception(QStringLiteral("Stampa dei documenti su carta non disponibile"));
        m_servizi.carta->Stampa(documento);
        return;
    }
    // A split bill on the register: the register needs a moment before the next part.
    if (f1->FContoRomana && (dest == TDestinazione::Proforma || dest == TDestinazione::Fattura ||
                             dest == TDestinazione::FatturaFiscale) && documento.ristorante)
        QThread::msleep(3000);
    f1->FNonAggiungere = true;
}

} // namespace variz
