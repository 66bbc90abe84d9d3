#include "hotel/fiscal/documents/documentojson.h"
#include "common/json/jsonvalue.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/scritturadocumento.h"

namespace variz {

namespace {

// Writing: one object, its pairs added by type.
class Scrittore
{
public:
    JsonValue o = JsonValue::object();
    void s(const QString& k, const QString& v) { o.add(k, JsonValue::string(v)); }
    void i(const QString& k, int64_t v) { o.add(k, JsonValue::number(v)); }
    void b(const QString& k, bool v) { o.add(k, JsonValue::boolean(v)); }
    void c(const QString& k, Currency v) { o.add(k, JsonValue::string(v.toString(u'.'))); }
    void d(const QString& k, double v) { o.add(k, JsonValue::number(v)); }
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
    const JsonValue& o;
    void s(const QString& k, QString& v) const { if (auto* p = o.find(k)) v = p->text(); }
    void i(const QString& k, int& v) const { if (auto* p = o.find(k)) v = p->text().toInt(); }
    void i64(const QString& k, int64_t& v) const { if (auto* p = o.find(k)) v = p->text().toLongLong(); }
    void b(const QString& k, bool& v) const { if (auto* p = o.find(k)) v = p->boolValue(); }
    void d(const QString& k, double& v) const { if (auto* p = o.find(k)) v = p->text().toDouble(); }
    void c(const QString& k, Currency& v) const
    {
        if (auto* p = o.find(k)) {
            const auto parsed = Currency::parse(p->text());
            if (!parsed)
                throw Exception(QStringLiteral("Importo non valido nel giornale delle stampe: %1").arg(p->text()));
            v = *parsed;
        }
    }
    template <typename E>
    void e(const QString& k, E& v) const
    {
        int n = int(v);
        i(k, n);
        v = E(n);
    }
};

template <size_t N>
JsonValue Testi(const std::array<QString, N>& a)
{
    JsonValue arr = JsonValue::array();
    for (const QString& s : a)
        arr.append(JsonValue::string(s));
    return arr;
}

template <size_t N>
void LeggiTesti(const JsonValue& o, const QString& k, std::array<QString, N>& a)
{
    if (const JsonValue* arr = o.find(k))
        for (int j = 0; j < arr->count() && j < int(N); ++j)
            a[size_t(j)] = arr->at(j).text();
}

JsonValue Slot(const TImportiIva& v)
{
    JsonValue arr = JsonValue::array();
    for (int j = 1; j <= TImportiIva::Slots; ++j)
        arr.append(JsonValue::string(v[j].toString(u'.')));
    return arr;
}

void LeggiSlot(const JsonValue& o, const QString& k, TImportiIva& v)
{
    if (const JsonValue* arr = o.find(k))
        for (int j = 0; j < arr->count() && j < TImportiIva::Slots; ++j)
            v[j + 1] = Currency::parse(arr->at(j).text()).value_or(Currency());
}

} // namespace

QString DocumentoToJson(const TFattura1& d, const TScritturaDocumento& sc)
{
    Scrittore w;
    w.i(QStringLiteral("tipo"), d.tipo);
    w.i(QStringLiteral("tipocliente"), d.tipocliente);
    w.i(QStringLiteral("cod_cliente"), d.cod_cliente);
    w.i(QStringLiteral("cod_agenzia"), d.cod_agenzia);
    w.i(QStringLiteral("id_sede"), d.id_sede);
    w.i(QStringLiteral("num"), d.num);
    w.s(QStringLiteral("suffix"), d.suffix);
    w.i(QStringLiteral("sezionale"), d.sezionale);
    w.d(QStringLiteral("data"), d.data);
    w.b(QStringLiteral("notaCredito"), d.notaCredito);
    w.b(QStringLiteral("ristorante"), d.ristorante);
    w.b(QStringLiteral("beauty"), d.beauty);
    w.b(QStringLiteral("documentobeach"), d.documentobeach);
    w.b(QStringLiteral("splitPayment"), d.splitPayment);
    w.s(QStringLiteral("tipoFattura"), d.tipoFattura);
    w.i(QStringLiteral("FSezione"), d.FSezione);
    w.s(QStringLiteral("FIdDocumento"), d.FIdDocumento);
    w.s(QStringLiteral("FCodiceCUP"), d.FCodiceCUP);
    w.s(QStringLiteral("FCodiceCIG"), d.FCodiceCIG);
    w.s(QStringLiteral("FRifAmministrazione"), d.FRifAmministrazione);
    w.b(QStringLiteral("FAllegati"), d.FAllegati);
    w.i(QStringLiteral("tipoAsporto"), d.tipoAsporto);
    w.o.add(QStringLiteral("intestaz"), Testi(d.intestaz));
    w.o.add(QStringLiteral("note"), Testi(d.note));
    w.s(QStringLiteral("FNoteFattura"), d.FNoteFattura);
    w.s(QStringLiteral("lotteriaScontriniCodice"), d.lotteriaScontriniCodice);
    w.o.add(QStringLiteral("perciva"), Slot(d.perciva));
    w.o.add(QStringLiteral("imponibile"), Slot(d.imponibile));
    w.o.add(QStringLiteral("iva"), Slot(d.iva));
    w.o.add(QStringLiteral("omaggio"), Slot(d.omaggio));
    w.c(QStringLiteral("totale"), d.totale);
    w.c(QStringLiteral("totimponibile"), d.totimponibile);
    w.c(QStringLiteral("totiva"), d.totiva);
    w.c(QStringLiteral("esente"), d.esente);
    w.c(QStringLiteral("pagato"), d.pagato);
    w.c(QStringLiteral("nonpagato"), d.nonpagato);
    w.c(QStringLiteral("totbuoni"), d.totbuoni);
    w.i(QStringLiteral("fiscalReceiptNumber"), d.fiscalReceiptNumber);
    w.i(QStringLiteral("ZReportNumber"), d.ZReportNumber);
    w.d(QStringLiteral("fiscalReceiptDate"), d.fiscalReceiptDate);
    w.s(QStringLiteral("matricolaRT"), d.matricolaRT);
    w.b(QStringLiteral("stampaScontrinoFattura"), d.stampaScontrinoFattura);
    w.i(QStringLiteral("FExternalUniqueId_Codice"), d.FExternalUniqueId_Codice);

    JsonValue linee = JsonValue::array();
    for (int n = 0; n < d.NumLinee(); ++n) {
        const TLineaFattura1& l = d.Get(n);
        Scrittore lw;
        lw.s(QStringLiteral("descrizione"), l.descrizione);
        lw.s(QStringLiteral("articolo"), l.articolo);
        lw.d(QStringLiteral("quant"), l.quant);
        lw.c(QStringLiteral("prezzo"), l.prezzo);
        lw.c(QStringLiteral("importo"), l.importo);
        lw.c(QStringLiteral("aliquota"), l.aliquota);
        lw.c(QStringLiteral("aliquotaVoc"), l.aliquotaVoc);
        lw.b(QStringLiteral("tassaSoggiorno"), l.tassaSoggiorno);
        lw.i(QStringLiteral("reparto"), l.reparto);
        lw.s(QStringLiteral("rifSospeso"), l.rifSospeso);
        lw.s(QStringLiteral("naturaEsenzione"), l.naturaEsenzione);
        lw.i(QStringLiteral("tipobase"), l.tipobase);
        lw.i(QStringLiteral("formato"), l.formato);
        lw.b(QStringLiteral("variazione"), l.variazione);
        lw.i(QStringLiteral("CodicePiatto"), l.CodicePiatto);
        lw.b(QStringLiteral("omaggio"), l.omaggio);
        lw.b(QStringLiteral("piattoCopertoNonStampare"), l.piattoCopertoNonStampare);
        lw.i(QStringLiteral("idCameriere"), l.idCameriere);
        linee.append(lw.o);
    }
    w.o.add(QStringLiteral("linee"), linee);

    const TArgomentiMovFisc& a = sc.movFisc;
    Scrittore mw;
    mw.b(QStringLiteral("confermato"), a.confermato);
    mw.i(QStringLiteral("num_cam"), a.num_cam);
    mw.i(QStringLiteral("codClienteAgenzia"), a.codClienteAgenzia);
    mw.i(QStringLiteral("cameriere"), a.cameriere);
    mw.i(QStringLiteral("idSede"), a.idSede);
    mw.s(QStringLiteral("moreContab"), a.moreContab);
    mw.d(QStringLiteral("dalle"), a.dalle);
    mw.d(QStringLiteral("alle"), a.alle);
    mw.b(QStringLiteral("docOrlevo"), a.docOrlevo);
    mw.i(QStringLiteral("codTessera"), a.codTessera);
    mw.s(QStringLiteral("promoCode"), a.promoCode);
    mw.s(QStringLiteral("digitalTicketUrl"), a.digitalTicketUrl);
    mw.s(QStringLiteral("tipoPag"), a.tipoPag);
    mw.i(QStringLiteral("ksqOrderId"), a.ksqOrderId);
    mw.b(QStringLiteral("externalRiderId"), a.externalRiderId);
    mw.i(QStringLiteral("orderSource"), a.orderSource);
    mw.b(QStringLiteral("reso"), a.reso);
    mw.s(QStringLiteral("documentTypeExternalAlias"), a.documentTypeExternalAlias);
    mw.i(QStringLiteral("warehouseCauseId"), a.warehouseCauseId);
    mw.c(QStringLiteral("goodsTotal"), a.goodsTotal);
    mw.i(QStringLiteral("idPrzTLR"), a.idPrzTLR);
    mw.b(QStringLiteral("contabilizzaScontrini"), a.contabilizzaScontrini);
    mw.i(QStringLiteral("idScontrino"), a.idScontrino);
    mw.s(QStringLiteral("channelDescription"), a.channelDescription);
    mw.s(QStringLiteral("deliverectPhoneAccessCode"), a.deliverectPhoneAccessCode);
    mw.s(QStringLiteral("channelOrderDisplayId"), a.channelOrderDisplayId);
    mw.s(QStringLiteral("channelOrderId"), a.channelOrderId);
    mw.s(QStringLiteral("deliverectOrderId"), a.deliverectOrderId);
    mw.i(QStringLiteral("deliverectOrderStatus"), a.deliverectOrderStatus);
    mw.i(QStringLiteral("ecrAggiuntivo"), a.ecrAggiuntivo);
    mw.b(QStringLiteral("registraLinee"), sc.registraLinee);
    mw.b(QStringLiteral("docOrlevoLinee"), sc.docOrlevo);
    mw.b(QStringLiteral("contoRomana"), sc.contoRomana);
    mw.c(QStringLiteral("sospeso"), sc.sospeso);
    mw.b(QStringLiteral("incrementaProgressivo"), sc.incrementaProgressivo);
    JsonValue pagamenti = JsonValue::array();
    for (const TPagamentoScrittura& p : sc.pagamenti) {
        Scrittore pw;
        pw.i(QStringLiteral("idTipoPagamento"), p.idTipoPagamento);
        pw.c(QStringLiteral("importo"), p.importo);
        pw.s(QStringLiteral("cliente"), p.cliente);
        pw.i(QStringLiteral("cameriere"), p.cameriere);
        pw.b(QStringLiteral("sospeso"), p.sospeso);
        pw.s(QStringLiteral("note"), p.note);
        pagamenti.append(pw.o);
    }
    mw.o.add(QStringLiteral("pagamenti"), pagamenti);
    w.o.add(QStringLiteral("scrittura"), mw.o);
    return w.o.toJSON();
}

void DocumentoFromJson(const QString& json, TFattura1& d, TScritturaDocumento& sc)
{
    const JsonValue root = JsonValue::parse(json);
    Lettore r(root);
    r.e(QStringLiteral("tipo"), d.tipo);
    r.e(QStringLiteral("tipocliente"), d.tipocliente);
    r.i(QStringLiteral("cod_cliente"), d.cod_cliente);
    r.i(QStringLiteral("cod_agenzia"), d.cod_agenzia);
    r.i(QStringLiteral("id_sede"), d.id_sede);
    r.i(QStringLiteral("num"), d.num);
    r.s(QStringLiteral("suffix"), d.suffix);
    r.i(QStringLiteral("sezionale"), d.sezionale);
    r.d(QStringLiteral("data"), d.data);
    r.b(QStringLiteral("notaCredito"), d.notaCredito);
    r.b(QStringLiteral("ristorante"), d.ristorante);
    r.b(QStringLiteral("beauty"), d.beauty);
    r.b(QStringLiteral("documentobeach"), d.documentobeach);
    r.b(QStringLiteral("splitPayment"), d.splitPayment);
    r.s(QStringLiteral("tipoFattura"), d.tipoFattura);
    r.i(QStringLiteral("FSezione"), d.FSezione);
    r.s(QStringLiteral("FIdDocumento"), d.FIdDocumento);
    r.s(QStringLiteral("FCodiceCUP"), d.FCodiceCUP);
    r.s(QStringLiteral("FCodiceCIG"), d.FCodiceCIG);
    r.s(QStringLiteral("FRifAmministrazione"), d.FRifAmministrazione);
    r.b(QStringLiteral("FAllegati"), d.FAllegati);
    r.i(QStringLiteral("tipoAsporto"), d.tipoAsporto);
    LeggiTesti(root, QStringLiteral("intestaz"), d.intestaz);
    LeggiTesti(root, QStringLiteral("note"), d.note);
    r.s(QStringLiteral("FNoteFattura"), d.FNoteFattura);
    r.s(QStringLiteral("lotteriaScontriniCodice"), d.lotteriaScontriniCodice);
    LeggiSlot(root, QStringLiteral("perciva"), d.perciva);
    LeggiSlot(root, QStringLiteral("imponibile"), d.imponibile);
    LeggiSlot(root, QStringLiteral("iva"), d.iva);
    LeggiSlot(root, QStringLiteral("omaggio"), d.omaggio);
    r.c(QStringLiteral("totale"), d.totale);
    r.c(QStringLiteral("totimponibile"), d.totimponibile);
    r.c(QStringLiteral("totiva"), d.totiva);
    r.c(QStringLiteral("esente"), d.esente);
    r.c(QStringLiteral("pagato"), d.pagato);
    r.c(QStringLiteral("nonpagato"), d.nonpagato);
    r.c(QStringLiteral("totbuoni"), d.totbuoni);
    r.i(QStringLiteral("fiscalReceiptNumber"), d.fiscalReceiptNumber);
    r.i(QStringLiteral("ZReportNumber"), d.ZReportNumber);
    r.d(QStringLiteral("fiscalReceiptDate"), d.fiscalReceiptDate);
    r.s(QStringLiteral("matricolaRT"), d.matricolaRT);
    r.b(QStringLiteral("stampaScontrinoFattura"), d.stampaScontrinoFattura);
    r.i(QStringLiteral("FExternalUniqueId_Codice"), d.FExternalUniqueId_Codice);

    if (const JsonValue* linee = root.find(QStringLiteral("linee"))) {
        for (int n = 0; n < linee->count(); ++n) {
            Lettore lr(linee->at(n));
            TLineaFattura1 l;
            lr.s(QStringLiteral("descrizione"), l.descrizione);
            lr.s(QStringLiteral("articolo"), l.articolo);
            lr.d(QStringLiteral("quant"), l.quant);
            lr.c(QStringLiteral("prezzo"), l.prezzo);
            lr.c(QStringLiteral("importo"), l.importo);
            lr.c(QStringLiteral("aliquota"), l.aliquota);
            lr.c(QStringLiteral("aliquotaVoc"), l.aliquotaVoc);
            lr.b(QStringLiteral("tassaSoggiorno"), l.tassaSoggiorno);
            lr.i(QStringLiteral("reparto"), l.reparto);
            lr.s(QStringLiteral("rifSospeso"), l.rifSospeso);
            lr.s(QStringLiteral("naturaEsenzione"), l.naturaEsenzione);
            lr.e(QStringLiteral("tipobase"), l.tipobase);
            lr.e(QStringLiteral("formato"), l.formato);
            lr.b(QStringLiteral("variazione"), l.variazione);
            lr.i(QStringLiteral("CodicePiatto"), l.CodicePiatto);
            lr.b(QStringLiteral("omaggio"), l.omaggio);
            lr.b(QStringLiteral("piattoCopertoNonStampare"), l.piattoCopertoNonStampare);
            lr.i(QStringLiteral("idCameriere"), l.idCameriere);
            d.AggiungiLineaRipristinata(l);
        }
    }

    const JsonValue* s = root.find(QStringLiteral("scrittura"));
    if (!s)
        throw Exception(QStringLiteral("Documento del giornale delle stampe senza dati di registrazione"));
    Lettore m(*s);
    TArgomentiMovFisc& a = sc.movFisc;
    m.b(QStringLiteral("confermato"), a.confermato);
    m.i(QStringLiteral("num_cam"), a.num_cam);
    m.i(QStringLiteral("codClienteAgenzia"), a.codClienteAgenzia);
    m.i(QStringLiteral("cameriere"), a.cameriere);
    m.i(QStringLiteral("idSede"), a.idSede);
    m.s(QStringLiteral("moreContab"), a.moreContab);
    m.d(QStringLiteral("dalle"), a.dalle);
    m.d(QStringLiteral("alle"), a.alle);
    m.b(QStringLiteral("docOrlevo"), a.docOrlevo);
    m.i64(QStringLiteral("codTessera"), a.codTessera);
    m.s(QStringLiteral("promoCode"), a.promoCode);
    m.s(QStringLiteral("digitalTicketUrl"), a.digitalTicketUrl);
    m.s(QStringLiteral("tipoPag"), a.tipoPag);
    m.i(QStringLiteral("ksqOrderId"), a.ksqOrderId);
    m.b(QStringLiteral("externalRiderId"), a.externalRiderId);
    m.i(QStringLiteral("orderSource"), a.orderSource);
    m.b(QStringLiteral("reso"), a.reso);
    m.s(QStringLiteral("documentTypeExternalAlias"), a.documentTypeExternalAlias);
    m.i(QStringLiteral("warehouseCauseId"), a.warehouseCauseId);
    m.c(QStringLiteral("goodsTotal"), a.goodsTotal);
    m.i64(QStringLiteral("idPrzTLR"), a.idPrzTLR);
    m.b(QStringLiteral("contabilizzaScontrini"), a.contabilizzaScontrini);
    m.i(QStringLiteral("idScontrino"), a.idScontrino);
    m.s(QStringLiteral("channelDescription"), a.channelDescription);
    m.s(QStringLiteral("deliverectPhoneAccessCode"), a.deliverectPhoneAccessCode);
    m.s(QStringLiteral("channelOrderDisplayId"), a.channelOrderDisplayId);
    m.s(QStringLiteral("channelOrderId"), a.channelOrderId);
    m.s(QStringLiteral("deliverectOrderId"), a.deliverectOrderId);
    m.i(QStringLiteral("deliverectOrderStatus"), a.deliverectOrderStatus);
    m.i(QStringLiteral("ecrAggiuntivo"), a.ecrAggiuntivo);
    m.b(QStringLiteral("registraLinee"), sc.registraLinee);
    m.b(QStringLiteral("docOrlevoLinee"), sc.docOrlevo);
    m.b(QStringLiteral("contoRomana"), sc.contoRomana);
    m.c(QStringLiteral("sospeso"), sc.sospeso);
    m.b(QStringLiteral("incrementaProgressivo"), sc.incrementaProgressivo);
    sc.pagamenti.clear();
    if (const JsonValue* pagamenti = s->find(QStringLiteral("pagamenti"))) {
        for (int n = 0; n < pagamenti->count(); ++n) {
            Lettore pr(pagamenti->at(n));
            TPagamentoScrittura p;
            pr.i(QStringLiteral("idTipoPagamento"), p.idTipoPagamento);
            pr.c(QStringLiteral("importo"), p.importo);
            pr.s(QStringLiteral("cliente"), p.cliente);
            pr.i(QStringLiteral("cameriere"), p.cameriere);
            pr.b(QStringLiteral("sospeso"), p.sospeso);
            pr.s(QStringLiteral("note"), p.note);
            sc.pagamenti.push_back(p);
        }
    }
}

} // namespace variz
