#include "hotel/fiscal/documents/documentojson.h"
#include "common/json/jsonvalue.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include <type_traits>

namespace variz {

namespace {

// The kept fields, each named once: the writer and the reader walk the same lists.
// Amounts are kept as text with a point, dates as day numbers, kinds as their numbers.
template <class V, class D>
void CampiDocumento(V& v, D& d)
{
    v("tipo", d.tipo);
    v("tipocliente", d.tipocliente);
    v("cod_cliente", d.cod_cliente);
    v("cod_agenzia", d.cod_agenzia);
    v("id_sede", d.id_sede);
    v("num", d.num);
    v("numeroRiutilizzato", d.numeroRiutilizzato);
    v("suffix", d.suffix);
    v("sezionale", d.sezionale);
    v("data", d.data);
    v("notaCredito", d.notaCredito);
    v("ristorante", d.ristorante);
    v("beauty", d.beauty);
    v("documentobeach", d.documentobeach);
    v("splitPayment", d.splitPayment);
    v("tipoFattura", d.tipoFattura);
    v("FSezione", d.FSezione);
    v("FIdDocumento", d.FIdDocumento);
    v("FCodiceCUP", d.FCodiceCUP);
    v("FCodiceCIG", d.FCodiceCIG);
    v("FRifAmministrazione", d.FRifAmministrazione);
    v("FAllegati", d.FAllegati);
    v("tipoAsporto", d.tipoAsporto);
    v("intestaz", d.intestaz);
    v("note", d.note);
    v("FNoteFattura", d.FNoteFattura);
    v("lotteriaScontriniCodice", d.lotteriaScontriniCodice);
    v("perciva", d.perciva);
    v("imponibile", d.imponibile);
    v("iva", d.iva);
    v("omaggio", d.omaggio);
    v("totale", d.totale);
    v("totimponibile", d.totimponibile);
    v("totiva", d.totiva);
    v("esente", d.esente);
    v("pagato", d.pagato);
    v("nonpagato", d.nonpagato);
    v("totbuoni", d.totbuoni);
    v("fiscalReceiptNumber", d.fiscalReceiptNumber);
    v("ZReportNumber", d.ZReportNumber);
    v("fiscalReceiptDate", d.fiscalReceiptDate);
    v("matricolaRT", d.matricolaRT);
    v("stampaScontrinoFattura", d.stampaScontrinoFattura);
    v("FExternalUniqueId_Codice", d.FExternalUniqueId_Codice);
}

template <class V, class L>
void CampiLinea(V& v, L& l)
{
    v("descrizione", l.descrizione);
    v("articolo", l.articolo);
    v("quant", l.quant);
    v("prezzo", l.prezzo);
    v("importo", l.importo);
    v("aliquota", l.aliquota);
    v("aliquotaVoc", l.aliquotaVoc);
    v("tassaSoggiorno", l.tassaSoggiorno);
    v("reparto", l.reparto);
    v("rifSospeso", l.rifSospeso);
    v("naturaEsenzione", l.naturaEsenzione);
    v("tipobase", l.tipobase);
    v("formato", l.formato);
    v("variazione", l.variazione);
    v("CodicePiatto", l.CodicePiatto);
    v("omaggio", l.omaggio);
    v("piattoCopertoNonStampare", l.piattoCopertoNonStampare);
    v("idCameriere", l.idCameriere);
}

template <class V, class S>
void CampiScrittura(V& v, S& sc)
{
    auto& a = sc.movFisc;
    v("confermato", a.confermato);
    v("num_cam", a.num_cam);
    v("codClienteAgenzia", a.codClienteAgenzia);
    v("cameriere", a.cameriere);
    v("idSede", a.idSede);
    v("moreContab", a.moreContab);
    v("dalle", a.dalle);
    v("alle", a.alle);
    v("docOrlevo", a.docOrlevo);
    v("codTessera", a.codTessera);
    v("promoCode", a.promoCode);
    v("digitalTicketUrl", a.digitalTicketUrl);
    v("tipoPag", a.tipoPag);
    v("ksqOrderId", a.ksqOrderId);
    v("externalRiderId", a.externalRiderId);
    v("orderSource", a.orderSource);
    v("reso", a.reso);
    v("documentTypeExternalAlias", a.documentTypeExternalAlias);
    v("warehouseCauseId", a.warehouseCauseId);
    v("goodsTotal", a.goodsTotal);
    v("idPrzTLR", a.idPrzTLR);
    v("contabilizzaScontrini", a.contabilizzaScontrini);
    v("idScontrino", a.idScontrino);
    v("channelDescription", a.channelDescription);
    v("deliverectPhoneAccessCode", a.deliverectPhoneAccessCode);
    v("channelOrderDisplayId", a.channelOrderDisplayId);
    v("channelOrderId", a.channelOrderId);
    v("deliverectOrderId", a.deliverectOrderId);
    v("deliverectOrderStatus", a.deliverectOrderStatus);
    v("ecrAggiuntivo", a.ecrAggiuntivo);
    v("registraLinee", sc.registraLinee);
    v("docOrlevoLinee", sc.docOrlevo);
    v("contoRomana", sc.contoRomana);
    v("sospeso", sc.sospeso);
    v("incrementaProgressivo", sc.incrementaProgressivo);
}

template <class V, class P>
void CampiPagamento(V& v, P& p)
{
    v("idTipoPagamento", p.idTipoPagamento);
    v("importo", p.importo);
    v("cliente", p.cliente);
    v("cameriere", p.cameriere);
    v("sospeso", p.sospeso);
    v("note", p.note);
}

QString Importo(Currency c) { return c.toString(u'.'); }

// Writing: one object, its pairs added by type.
class Scrittore
{
public:
    JsonValue o = JsonValue::object();

    void operator()(const char* k, const QString& v) { add(k, JsonValue::string(v)); }
    void operator()(const char* k, bool v) { add(k, JsonValue::boolean(v)); }
    void operator()(const char* k, double v) { add(k, JsonValue::number(v)); }
    void operator()(const char* k, Currency v) { add(k, JsonValue::string(Importo(v))); }
    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    void operator()(const char* k, T v) { add(k, JsonValue::number(int64_t(v))); }
    template <size_t N>
    void operator()(const char* k, const std::array<QString, N>& a)
    {
        JsonValue arr = JsonValue::array();
        for (const QString& s : a)
            arr.append(JsonValue::string(s));
        add(k, arr);
    }
    void operator()(const char* k, const TImportiIva& v)
    {
        JsonValue arr = JsonValue::array();
        for (int j = 1; j <= TImportiIva::Slots; ++j)
            arr.append(JsonValue::string(Importo(v[j])));
        add(k, arr);
    }
    void add(const char* k, const JsonValue& v) { o.add(QString::fromLatin1(k), v); }
};

// Reading: a missing pair leaves the field as it is.
class Lettore
{
public:
    explicit Lettore(const JsonValue& v) : o(v)
    {
        if (!o.isObject())
            throw Exception(QStringLiteral("Documento del giornale delle stampe non valido"));
    }

    void operator()(const char* k, QString& v) const { if (auto* p = find(k)) v = p->text(); }
    void operator()(const char* k, bool& v) const { if (auto* p = find(k)) v = p->boolValue(); }
    void operator()(const char* k, double& v) const { if (auto* p = find(k)) v = p->text().toDouble(); }
    void operator()(const char* k, Currency& v) const
    {
        if (auto* p = find(k))
            v = importo(p->text());
    }
    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    void operator()(const char* k, T& v) const
    {
        if (auto* p = find(k))
            v = T(p->text().toLongLong());
    }
    template <size_t N>
    void operator()(const char* k, std::array<QString, N>& a) const
    {
        if (const JsonValue* arr = find(k))
            for (int j = 0; j < arr->count() && j < int(N); ++j)
                a[size_t(j)] = arr->at(j).text();
    }
    void operator()(const char* k, TImportiIva& v) const
    {
        if (const JsonValue* arr = find(k))
            for (int j = 0; j < arr->count() && j < TImportiIva::Slots; ++j)
                v[j + 1] = importo(arr->at(j).text());
    }
    const JsonValue* find(const char* k) const { return o.find(QString::fromLatin1(k)); }

private:
    static Currency importo(const QString& text)
    {
        const auto parsed = Currency::parse(text);
        if (!parsed)
            throw Exception(QStringLiteral("Importo non valido nel giornale delle stampe: %1").arg(text));
        return *parsed;
    }
    const JsonValue& o;
};

} // namespace

QString DocumentoToJson(const TFattura1& d, const TScritturaDocumento& sc)
{
    Scrittore w;
    CampiDocumento(w, d);
    JsonValue linee = JsonValue::array();
    for (int n = 0; n < d.NumLinee(); ++n) {
        Scrittore lw;
        CampiLinea(lw, d.Get(n));
        linee.append(lw.o);
    }
    w.add("linee", linee);

    Scrittore mw;
    CampiScrittura(mw, sc);
    JsonValue pagamenti = JsonValue::array();
    for (const TPagamentoScrittura& p : sc.pagamenti) {
        Scrittore pw;
        CampiPagamento(pw, p);
        pagamenti.append(pw.o);
    }
    mw.add("pagamenti", pagamenti);
    w.add("scrittura", mw.o);
    return w.o.toJSON();
}

void DocumentoFromJson(const QString& json, TFattura1& d, TScritturaDocumento& sc)
{
    const JsonValue root = JsonValue::parse(json);
    Lettore r(root);
    CampiDocumento(r, d);
    if (const JsonValue* linee = r.find("linee")) {
        for (int n = 0; n < linee->count(); ++n) {
            TLineaFattura1 l;
            Lettore lr(linee->at(n));
            CampiLinea(lr, l);
            d.AggiungiLineaRipristinata(l);
        }
    }

    const JsonValue* s = r.find("scrittura");
    if (!s)
        throw Exception(QStringLiteral("Documento del giornale delle stampe senza dati di registrazione"));
    Lettore m(*s);
    CampiScrittura(m, sc);
    sc.pagamenti.clear();
    if (const JsonValue* pagamenti = m.find("pagamenti")) {
        for (int n = 0; n < pagamenti->count(); ++n) {
            TPagamentoScrittura p;
            Lettore pr(pagamenti->at(n));
            CampiPagamento(pr, p);
            sc.pagamenti.push_back(p);
        }
    }
}

} // namespace variz
