// The document issue: payments, discount and totals.
#include "hotel/reports/documents/emissionedocumento.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "common/text/rounding.h"

namespace variz {

namespace {
// Every amount enters the totals rounded to the cent, halves away from zero.
Currency alCentesimo(Currency v) { return RoundCurrencyTo(v, 2, RoundNearest); }
QString importo(Currency v) { return Format(QStringLiteral("%m"), {Variant(v)}, TFormatSettings::Italian()); }
} // namespace

const TTipoPagamento* TEmissioneDocumento::TrovaTipoPagamento(int id) const
{
    for (const auto& t : m_tipi)
        if (t->FId == id)
            return t.get();
    return nullptr;
}

int TEmissioneDocumento::AggiungiPagamento(const TTipoPagamento* tipo, Currency importo)
{
    if (m_righe.empty() || m_righe.back().tipo)
        m_righe.push_back({});
    m_righe.back() = {tipo, importo};
    AggiornaCorrispettivi();
    return int(m_righe.size()) - 1;
}

void TEmissioneDocumento::btnAddPagamentoClick()
{
    if (m_righe.empty() || m_righe.back().tipo)
        m_righe.push_back({});
    m_righe.back().importo = totaleSaldo - corrispettivoPagato - corrispettivoNonPagato;
}

void TEmissioneDocumento::btnDelPagamentoClick(int riga)
{
    if (m_righe.size() < 2)
        m_righe.clear();
    else if (riga >= 0 && riga < int(m_righe.size()))
        m_righe.erase(m_righe.begin() + riga);
    AggiornaCorrispettivi();
}

void TEmissioneDocumento::ImpostaTipoRiga(int riga, const TTipoPagamento* tipo)
{
    if (riga < 0 || riga >= int(m_righe.size()))
        return;
    m_righe[size_t(riga)].tipo = tipo;
    AggiornaCorrispettivi();
}

void TEmissioneDocumento::ImpostaImportoRiga(int riga, Currency valore)
{
    if (riga < 0 || riga >= int(m_righe.size()))
        return;
    m_righe[size_t(riga)].importo = valore;
    AggiornaCorrispettivi();
}

void TEmissioneDocumento::AggiornaCorrispettivi()
{
    importoRiscosso = importoSospeso = corrispettivoPagato = corrispettivoNonPagato = {};
    const TTipoPagamento* split = TrovaTipoPagamento(m_imp.pagSplitPayment);
    for (const RigaPagamento& r : m_righe) {
        if (!r.tipo || (split && r.tipo == split))
            continue;
        const Currency v = alCentesimo(r.importo.value_or(Currency()));
        if (r.tipo->Riscosso()) {
            importoRiscosso += v;
            corrispettivoPagato += v;
        } else if (r.tipo->Sospeso()) {
            importoSospeso += v;
            corrispettivoNonPagato += v;
        }
    }
}

int TEmissioneDocumento::NumPagamenti() const
{
    const int n = int(m_righe.size());
    return (n > 0 && !m_righe.back().tipo) ? n - 1 : n;
}

TPagamento TEmissioneDocumento::GetPagamenti(int i) const
{
    if (i < 0 || i >= NumPagamenti())
        throw Exception(QStringLiteral("Indice pagamento non valido!"));
    const RigaPagamento& r = m_righe[size_t(i)];
    return {r.tipo, alCentesimo(r.importo.value_or(Currency()))};
}

QString TEmissioneDocumento::RiassuntoPagamenti() const
{
    QStringList parti;
    for (int i = 0; i < NumPagamenti(); ++i) {
        const TPagamento p = GetPagamenti(i);
        parti << QStringLiteral("%1: %2").arg(p.TipoPagamento ? p.TipoPagamento->FDescrizione : QString(), importo(p.Importo));
    }
    return parti.join(QStringLiteral(" / "));
}

namespace {
template <typename Pred>
Currency somma(const std::vector<TEmissioneDocumento::RigaPagamento>& righe, Pred pred)
{
    Currency s;
    for (const auto& r : righe)
        if (r.tipo && pred(*r.tipo))
            s += alCentesimo(r.importo.value_or(Currency()));
    return s;
}
} // namespace

Currency TEmissioneDocumento::ImportoSospesoCCr() const
{
    return somma(m_righe, [](const TTipoPagamento& t) { return t.FTipo == u"D"; });
}

Currency TEmissioneDocumento::TotalePagamentiContanti() const
{
    return somma(m_righe, [](const TTipoPagamento& t) { return t.FNaturaPagamento == npContanti; });
}

Currency TEmissioneDocumento::TotalePagamentiCarta() const
{
    return somma(m_righe, [](const TTipoPagamento& t) { return t.FNaturaPagamento == npCartaDiCredito; });
}

void TEmissioneDocumento::AggiornaSconto()
{
    if (m_scontoPercentuale) {
        percentualeSconto = m_sconto / 100;
        totaleSconto = RoundCurrency(totaleDocumento * percentualeSconto, RoundNearest);
    } else {
        totaleSconto = m_sconto;
        percentualeSconto = Currency::fromUnits(-1);
    }
    totaleSaldo = totaleDocumento - importoCaparra - totaleSconto;
    if (NumPagamenti() == 1) {
        m_righe[0].importo = totaleSaldo;
        AggiornaCorrispettivi();
    }
}

void TEmissioneDocumento::SetSconto(Currency valore)
{
    m_sconto = valore;
    AggiornaSconto();
    if (valore == Currency()) {
        voceSconto = -1;
        prodottoSconto = -1;
    }
}

void TEmissioneDocumento::SetScontoPercentuale(bool percentuale)
{
    m_scontoPercentuale = percentuale;
    AggiornaSconto();
}

void TEmissioneDocumento::ImpostaSconto(Currency valore, int voceAddebito, const QString& trattamento)
{
    SetSconto(valore);
    voceSconto = voceAddebito;
    trattamentoSconto = voceAddebito == 1 ? trattamento : QString();
}

bool TEmissioneDocumento::chkSplitPaymentClick(bool checked)
{
    if (checked && NumPagamenti() != 1) {
        Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nPer utilizzare lo splitpayment è obbligatorio specificare un solo pagamento!"),
                             MsgDlgType::Warning, mbOK);
        splitPayment = false;
        return false;
    }
    splitPayment = checked;
    return true;
}

void TEmissioneDocumento::AggiungiSplitPayment(Currency totImponibile, Currency totSplitPayment)
{
    if (!splitPayment || m_righe.empty())
        return;
    m_righe[0].importo = totImponibile;
    const TTipoPagamento* split = TrovaTipoPagamento(m_imp.pagSplitPayment);
    if (!split)
        throw Exception(QStringLiteral("Split payment non utilizzabile se nei parametri non viene specificato il tipo pagamento!"));
    AggiungiPagamento(split, totSplitPayment);
    AggiornaCorrispettivi();
}

Currency TEmissioneDocumento::CalcolaArrotondamento(Currency saldo)
{
    const int64_t raw = saldo.raw();
    const int64_t centesimi = raw >= 0 ? (raw + 50) / 100 : (raw - 50) / 100;
    const int64_t r = centesimi % 5;
    int64_t arrotondamento = 0;
    if (r >= 0)
        arrotondamento = r <= 2 ? -r : 5 - r;
    return Currency::fromRaw(arrotondamento * 100);
}

void TEmissioneDocumento::prefill(bool incassoSospesi)
{
    const QString manca = QStringLiteral("Impossibile precompilare le modalità di pagamento: tipo di pagamento predefinito non specificato!");
    const TTipoPagamento* ultimo = nullptr;
    if (importoRiscosso != Currency()) {
        const TTipoPagamento* t = TrovaTipoPagamento(incassoSospesi ? m_imp.pagIncassoSospesi : m_imp.pagImportiIncassati);
        m_usaTipoAzienda = !incassoSospesi;
        ultimo = t;
        if (!t) {
            Prompts().messageDlg(manca, MsgDlgType::Warning, mbOK);
            importoRiscosso = {};
        } else if (importoCardPrep <= Currency()) {
            AggiungiPagamento(t, importoRiscosso);
        } else {
            AggiungiPagamento(t, importoRiscosso - importoCardPrep);
            if (const TTipoPagamento* card = TrovaTipoPagamento(m_imp.pagCardPrepagata))
                AggiungiPagamento(card, importoCardPrep);
        }
    }
    if (importoSospeso != Currency()) {
        const TTipoPagamento* t = TrovaTipoPagamento(m_imp.pagImportiSospesi);
        ultimo = t;
        if (!t) {
            Prompts().messageDlg(manca, MsgDlgType::Warning, mbOK);
            importoSospeso = {};
        } else {
            AggiungiPagamento(t, importoSospeso);
        }
    }
    m_tipoPredefinito = ultimo;
    AggiornaCorrispettivi();
}

} // namespace variz
