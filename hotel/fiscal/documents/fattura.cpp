#include "hotel/fiscal/documents/fattura.h"
#include "common/core/clock.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/documents/transazionedocumento.h"

namespace variz {

namespace {

// The payment of kind "D" (the customer's credit account) with the largest amount.
const TRigaPagamentoScelta* PagamentoDifferitoMaggiore(const std::vector<TRigaPagamentoScelta>& righe)
{
    const TRigaPagamentoScelta* best = nullptr;
    for (const TRigaPagamentoScelta& r : righe)
        if (r.tipo == u'D' && (!best || r.importo > best->importo))
            best = &r;
    return best;
}

} // namespace

TFattura::TFattura() = default;
TFattura::~TFattura() = default;

int TFattura::Segno(bool reso) const
{
    if (notaCredito)
        return -1;
    if (reso && tipo == tdScontrino)
        return -1;
    return 1;
}

bool TFattura::NumeratoDaSezionale(const TImpostazioniDocumenti& imp) const
{
    if (sezionale <= 0)
        return false;
    switch (tipo) {
    case tdRicevuta:
    case tdFattura:
        return true;
    case tdProforma:
    case tdScaricoMagazzino:
    case tdScaricoMagazzinoNBR:
    case tdRimborsoCard:
        return ristorante || beauty;
    case tdScontrino:
        return imp.progr_scontrini;
    case tdDdt:
        return false;
    }
    return false;
}

void TFattura::ParametriComuni(TTransazioneDocumento& tx, const TScelteDocumento& s)
{
    const TImpostazioniDocumenti& imp = tx.impostazioni();

    intestaz = s.intestaz;
    ristorante = s.ristorante;
    beauty = s.beauty;
    documentosala = s.documentosala;
    documentobeach = s.documentobeach;
    splitPayment = s.splitPayment;
    sezionale = s.sezionale;
    notaCredito = false;

    if (s.ddt) {
        tipo = tdDdt;
    } else if (imp.codicePaese == 41) {
        tipo = s.tipoDocIndex == 0 ? tdFattura : tdProforma;
    } else if (s.tipoDocIndex == 2) {
        tipo = tdFattura;
        notaCredito = s.notaCredito;
    } else if (s.tipoDocIndex == 3 || s.tipoDocIndex == 4) {
        tipo = tdProforma;
    } else if (imp.registroRT) {
        tipo = tdScontrino;
        lotteriaScontriniCodice = s.lotteriaScontriniCodice;
    } else {
        tipo = tdRicevuta;
    }

    numeroRiutilizzato = s.riutilizzatoNumero && tipo != tdScontrino;
    ImpostaSezionale(tx, numeroRiutilizzato ? s.numeroRiutilizzato : -1, false);

    pagato = s.importoRiscosso;
    nonpagato = s.importoSospeso;
    nonPagatoBeni = s.nonPagatoBeni;
    nonPagatoServizi = s.nonPagatoServizi;
    arrotondamentoL502017 = s.arrotondamentoL502017;
    if (const TRigaPagamentoScelta* d = PagamentoDifferitoMaggiore(s.pagamenti)) {
        cod_ccr = d->idTipoPagamento;
        imp_ccr = d->importo;
    }

    if (s.agenzia >= 0) {
        tipocliente = tcAgenzia;
        cod_agenzia = s.agenzia;
        id_sede = s.idSede;
    } else {
        tipocliente = tcPrivato;
        cod_cliente = s.codCliente;
    }

    data = (tipo == tdFattura && s.dataDocumentoVisibile && s.dataDocumento != 0) ? s.dataDocumento : Date();
    note = s.note;
    FNoteFattura = s.noteFattura;
    tipoFattura = s.tipoFattura;
    FModelloFattura = TModelloDocumento(s.modelloFattura);
}

void TFattura::ParametriDefault(TTransazioneDocumento& tx, const TArgomentiDefault& a)
{
    const TImpostazioniDocumenti& imp = tx.impostazioni();

    for (size_t i = 0; i < intestaz.size(); ++i)
        intestaz[i] = (a.stampaIntestazione && i < 4) ? a.intestaz[i] : QString();
    ristorante = a.ristorante;
    notaCredito = false;
    const TSezionaliReparto& serie = ristorante ? imp.sezionaliRistorante : imp.sezionaliHotel;
    if (a.ddt) {
        tipo = tdDdt;
        sezionale = 0;
    } else if (imp.codicePaese == 41 && a.tipoDoc != 0) {
        tipo = tdProforma;
        sezionale = serie.proforma;
    } else if (a.tipoDoc == 2) {
        tipo = tdFattura;
        notaCredito = a.notaCredito;
        sezionale = serie.fattura;
    } else if (a.tipoDoc == 3 || a.tipoDoc == 4) {
        tipo = tdProforma;
        sezionale = serie.proforma;
    } else if (imp.registroRT) {
        tipo = tdScontrino;
        sezionale = serie.scontrino;
    } else {
        tipo = tdRicevuta;
        sezionale = serie.ricevuta;
    }
    numeroRiutilizzato = a.riutilizzatoNumero;
    ImpostaSezionale(tx, numeroRiutilizzato ? a.numeroRiutilizzato : -1, true);

    pagato = a.importoRiscosso;
    nonpagato = a.importoSospeso;
    Currency largest;
    for (const auto& [id, importo] : a.pagamentiDifferiti) {
        if (cod_ccr == 0 || importo > largest) {
            cod_ccr = id;
            largest = importo;
        }
    }
    if (a.codAgenzia >= 0) {
        tipocliente = tcAgenzia;
        cod_agenzia = a.codAgenzia;
    } else {
        tipocliente = tcPrivato;
    }
    data = Date();
    note = a.note;
}

void TFattura::ImpostaSezionale(TTransazioneDocumento& tx, int numeroRichiamato, bool anteprima)
{
    suffix.clear();
    ultimaData = Date();
    num = numeroRiutilizzato ? numeroRichiamato : 0;
    if (sezionale <= 0)
        return;
    // A number the document takes from the series holds the series until the write ends.
    const bool numerato = !numeroRiutilizzato && NumeratoDaSezionale(tx.impostazioni());
    const TSezionale& riga = tx.Sezionale(sezionale, numerato);
    suffix = riga.suffisso;
    if (!riga.ultimaData.isNullOrUnassigned())
        ultimaData = riga.ultimaData.toDateTime();
    if (numerato)
        num = tx.NumeroSezionale(sezionale, anteprima);
    else if (!numeroRiutilizzato && anteprima && riga.trovato)
        num = riga.prossimo.toInt();
}

void TFattura::AggiungiBuoni(const std::vector<TBuonoPasto>& buoni)
{
    for (const TBuonoPasto& b : buoni) {
        if (b.quant <= 0)
            continue;
        FBuoni.push_back(b);
        const Currency valore = b.valore * b.quant;
        totbuoni += valore;
        qtabuoni += b.quant;
        if (b.qodeUp)
            totbuoniQodeUp += valore;
    }
}

void TFattura::IncrementaProgressivo(TTransazioneDocumento& tx)
{
    // A recalled number was issued before: the series stays where it is.
    if (!NumeratoDaSezionale(tx.impostazioni()) || numeroRiutilizzato)
        return;
    tx.AvanzaSezionale(sezionale, num, data);
}

void TFattura::InvalidaProgressivoNBR(TTransazioneDocumento& tx)
{
    if (!NumeratoDaSezionale(tx.impostazioni()))
        return;
    tx.InvalidaNumero(sezionale);
}

void TFattura::RegistraLineeFattura(TTransazioneDocumento&, int, bool, bool)
{
}

void TFattura::Print()
{
    StampaDocumento().Stampa(*this);
}

} // namespace variz
