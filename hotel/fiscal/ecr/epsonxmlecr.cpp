#include "hotel/fiscal/ecr/epsonxmlecr.h"
#include "common/core/clock.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/text/rounding.h"
#include "common/text/scramble.h"
#include "common/text/textformat.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/invioregivox.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/register/rccoreepsonfpregivoxrt.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"
#include <cmath>

namespace variz {

namespace {

const TFormatSettings& Fs() { return TFormatSettings::Italian(); }

Currency Abs(Currency v) { return v < Currency() ? -v : v; }
bool Zero(Currency v) { return v == Currency(); }
// Rounded to cents, halves away from zero.
Currency Arrot2(Currency v) { return RoundCurrencyTo(v, 2, RoundNearest); }

// Two decimals in the program's number format, without thousands separators.
QString Due(Currency v) { return Format(QStringLiteral("%.2f"), {Variant(v.toDouble())}, Fs()); }
// General form: up to 15 significant digits, no trailing zeros.
QString Generale(double v) { return Format(QStringLiteral("%g"), {Variant(v)}, Fs()); }
// The amount text: two decimals with thousands separators.
QString Importo(Currency v) { return Format(QStringLiteral("%.2n"), {Variant(v.toDouble())}, Fs()); }
// The shortest form of an amount.
QString ImportoBreve(Currency v) { return CurrToStr(v, Fs()); }

// Whole cents of an amount, halves to even, without sign.
int64_t Centesimi(Currency v) { return CentesimiPariECR(Abs(v)); }

QString Cifre(int64_t v, int n) { return QStringLiteral("%1").arg(v, n, 10, QChar(u'0')); }
QString Larga(const QString& t, int n) { return FixedWidth(t, n, false); }
QString Pulito(const QString& t) { return TFattura1::NormalizzaTestoECR(t); }

QString DirectIO(int comando, const QString& dati)
{
    return QStringLiteral("<printerCommand><directIO command=\"%1\" data=\"%2\" timeout=\"10000\"/></printerCommand>")
        .arg(comando)
        .arg(AttributoEpsonXml(dati));
}

// "01", text in 38, amount in cents, kind ("01" gift, "02" reversal), department, "1".
QString DirectIO1090(const QString& testo, Currency importo, const char* tipo, int reparto)
{
    return DirectIO(1090, QStringLiteral("01") + Larga(testo, 38) + Cifre(Centesimi(importo), 9)
                              + QLatin1String(tipo) + Cifre(reparto, 2) + u'1');
}

QString PagamentoXml(const QString& descrizione, Currency importo, int tipo, int indice)
{
    return QStringLiteral("<printRecTotal operator=\"1\" description=\"%1\" payment=\"%2\" paymentType=\"%3\" "
                          "index=\"%4\" justification=\"1\"/>")
        .arg(AttributoEpsonXml(descrizione), Due(importo))
        .arg(tipo)
        .arg(indice);
}

QString Articolo(const QString& elemento, const QString& descrizione, double quant, Currency prezzo, int reparto,
                 const QString& chiusura = QStringLiteral("/>"))
{
    return QStringLiteral("<%1 operator=\"1\" description=\"%2\" quantity=\"%3\" unitPrice=\"%4\" department=\"%5\" "
                          "justification=\"1\"%6")
        .arg(elemento, AttributoEpsonXml(descrizione), Generale(quant), Due(prezzo))
        .arg(reparto)
        .arg(chiusura);
}

bool PrimeTreIntestazioni(const TFattura1& doc)
{
    return !doc.intestaz[0].isEmpty() || !doc.intestaz[1].isEmpty() || !doc.intestaz[2].isEmpty();
}

// A quantity is whole when rounded to two decimals it has none.
bool QuantitaIntera(double q) { return IsWholeAmount(Currency::fromDouble(q)); }

QString TestoQuantita(double q)
{
    if (QuantitaIntera(q))
        return Format(QStringLiteral("%2.0f"), {Variant(std::round(q))}, Fs());
    return Format(QStringLiteral("%2.3f"), {Variant(q)}, Fs());
}

// "label ... amount" in a line of w characters: the first w - a - 1 characters of t, a blank, a.
QString RigaConImporto(const QString& t, int w, const QString& a) { return t.left(std::max(0, w - int(a.size()) - 1)) + u' ' + a; }

const QString ApriCassetto = QStringLiteral("<printerCommand><openDrawer operator=\"1\"/></printerCommand>");

} // namespace

QString RichiestaScontrinoEpsonXml(TRCCoreEpsonFPRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                   IDatiECR& dati)
{
    const int W = s.charDescr < 0 ? 25 : std::min(s.charDescr, 38);
    const bool rt = s.ModoRT();
    const int gestCard = s.cardPrepagateGestioneFiscale;
    const int K = Zero(doc.totale) ? 2 : 3;
    link.FPrintRecIndex = 1;
    QString r = doc.digitalTicket
        ? QStringLiteral("<printerFiscalReceipt><printerCommand><directIO command=\"1133\" data=\"010102\" "
                         "timeout=\"10000\"/></printerCommand><beginFiscalReceipt operator=\"1\"/>")
        : QStringLiteral("<printerFiscalReceipt><beginFiscalReceipt operator=\"1\"/>");

    const bool buonoCard = doc.pagatocard > Currency() && gestCard == 0;
    const bool buonoCoupon = doc.imp_coupon > Currency() && !doc.elencoCoupon.isEmpty() && doc.couponECRType == 2;
    for (int i = 0; i < doc.Getnlinee(); ++i) {
        TLineaFattura1& l = doc.Get(i);
        if ((s.saltaLineeAZero && Zero(l.importo)) || (l.piattoCopertoNonStampare && Zero(l.importo))
            || l.CodicePiatto == s.codOmaggio || (rt && l.CodicePiatto == s.cardPrepagateBuonoMonouso && (buonoCard || buonoCoupon)))
            continue;
        if (l.quant == 0)
            l.quant = 1;
        if (Zero(l.prezzo))
            l.prezzo = l.importo;
        const int reparto = l.reparto == 0 ? 1 : l.reparto;
        QString descr = doc.scontrinoHotel ? l.descrizione.left(W) : l.descrizione.mid(doc.FContoRomana ? 5 : 7, W);
        descr = Pulito(descr);
        if (l.quant < 0 && Zero(l.importo)) {
            l.quant = -l.quant;
            descr = u'-' + descr;
        }
        if (l.importo >= Currency()) {
            r += Articolo(QStringLiteral("printRecItem"), descr, l.quant, l.prezzo, reparto);
            if (rt && l.omaggio && l.importo > Currency())
                r += DirectIO1090(QString(), l.importo, "01", reparto);
            continue;
        }
        if (l.tipobase == tlCaparra) {
            if (!rt)
                r += DirectIO(1082, QStringLiteral("01") + Larga(descr, W) + Cifre(std::llround(std::fabs(l.quant) * 1000), 7)
                                        + Cifre(Centesimi(l.importo), 9) + Cifre(reparto, 2) + u'1');
            else if (s.caparraGestioneFiscale == 0)
                r += DirectIO1090(QStringLiteral("STORNO ACCONTO CAPARRA"), l.importo, "02", s.caparraReparto);
            else
                doc.caparraMultiuso += Abs(l.importo);
        } else if (rt && l.CodicePiatto == s.codCaparra) {
            if (gestCard == 0)
                r += DirectIO1090(QStringLiteral("STORNO ACCONTO CAPARRA"), l.importo, "02", s.cardPrepagateReparto);
            else
                doc.accontoMultiuso += Abs(l.importo);
        } else {
            r += DirectIO(1083, QStringLiteral("01") + Larga(descr, W) + Cifre(Centesimi(l.importo), 9) + QString::number(K)
                                    + Cifre(reparto, 2) + u'1');
        }
    }

    const bool prepagata = doc.tipocard == tcAziendalePrepagata || doc.tipocard == tcPrivataPrepagata;
    if (rt && ((doc.pagatocard > Currency() && prepagata && gestCard == 0) || buonoCoupon))
        r += DirectIO1090(QString(), doc.pagatocard + doc.imp_coupon, "02", s.cardPrepagateReparto);

    if (s.lotteriaScontrini && doc.FCodiceFiscale.isEmpty() && doc.FPartitaIVA.isEmpty()
        && doc.totale >= Currency::fromDouble(1.0) && !doc.lotteriaScontriniCodice.isEmpty())
        r += DirectIO(1135, QStringLiteral("01") + Larga(doc.lotteriaScontriniCodice, 16) + QStringLiteral("0000"));

    // Payments, with D the amount still due.
    Currency D = doc.totale;
    if (rt) {
        D -= doc.caparraMultiuso + doc.accontoMultiuso;
        if (!doc.elencoCoupon.isEmpty() && doc.couponECRType != 2)
            D -= doc.imp_coupon;
    }
    if (doc.imp_ccr > Currency()) {
        r += PagamentoXml(QStringLiteral("Carta di credito"), doc.imp_ccr, 2, 1);
        D -= doc.imp_ccr;
    }
    if (doc.imp_AltriPag > Currency()) {
        r += PagamentoXml(dati.DescrizionePagamento(doc.cod_AltriPag).value_or(QStringLiteral("Altri pagamenti")),
                          doc.imp_AltriPag, 0, 0);
        D -= doc.imp_AltriPag;
    }
    if (doc.imp_PagPendenti > Currency()) {
        r += PagamentoXml(dati.DescrizionePagamento(doc.cod_PagPendenti).value_or(QStringLiteral("Carta di credito")),
                          doc.imp_PagPendenti, 2, 1);
        D -= doc.imp_PagPendenti;
    }
    if (rt) {
        SommaScontoAPagare(doc, s);
        auto nonPagati = [&] {
            if (!Zero(doc.nonPagatoBeni))
                r += PagamentoXml(QStringLiteral("Non pagato Beni"), doc.nonPagatoBeni, 5, 1);
            if (!Zero(doc.nonPagatoServizi))
                r += PagamentoXml(QStringLiteral("Non pagato Servizi"), doc.nonPagatoServizi, 5, 2);
        };
        if (doc.pagatocard > Currency()) {
            if (doc.tipocard == tcAziendaleCredito || doc.tipocard == tcPrivataCredito) {
                D -= doc.pagatocard;
                if ((doc.tipocard == tcAziendaleCredito && doc.pagatocard == doc.totale)
                    || (doc.tipocard == tcPrivataCredito && doc.tipocliente == tcAgenzia))
                    r += PagamentoXml(QStringLiteral("Segue Fattura"), doc.pagatocard, 5, 3);
                else
                    nonPagati();
            } else if (gestCard == 1) {
                D -= doc.pagatocard;
                doc.scontoAPagare += doc.pagatocard;
            }
        } else if (!Zero(doc.nonpagato)) {
            D -= doc.nonpagato;
            if (doc.tipocliente == tcAgenzia)
                r += PagamentoXml(QStringLiteral("Segue Fattura"), doc.nonpagato, 5, 3);
            else
                nonPagati();
        }
        if (!Zero(doc.scontoAPagare))
            r += PagamentoXml(QStringLiteral("Sconto a pagare"), doc.scontoAPagare, 6, 1);
    } else if (s.pagatocardsospeso && doc.pagatocard > Currency()) {
        r += PagamentoXml(QStringLiteral("Sospeso card"), doc.pagatocard, 3, 2);
        D -= doc.pagatocard;
    } else if (!Zero(doc.nonpagato)) {
        r += PagamentoXml(QStringLiteral("Non pagato"), doc.nonpagato, 2, 0);
        D -= doc.nonpagato;
    }
    if (!Zero(doc.totbuoni)) {
        D -= doc.totbuoni;
        if (!rt) {
            r += PagamentoXml(QStringLiteral("Buoni"), doc.totbuoni, 3, 1);
        } else {
            for (const TBuonoPasto& b : doc.FBuoni)
                if (b.quant != 0)
                    r += DirectIO(1084, QStringLiteral("01") + Larga(QStringLiteral("Buoni pasto"), 20)
                                            + Cifre(Abs(b.valore).raw() / 100, 9) + u'4' + Cifre(b.quant, 2) + u'1');
        }
    }
    const bool altri = !Zero(doc.imp_ccr) || !Zero(doc.imp_AltriPag) || !Zero(doc.imp_PagPendenti) || !Zero(doc.nonpagato)
                       || !Zero(doc.totbuoni) || !Zero(doc.scontoAPagare);
    if (D > Currency() || (Zero(D) && !altri)) {
        const Currency contanti = doc.pagatocontanti > Currency() ? doc.pagatocontanti
                                  : (rt && s.arrL502017)   ? D + doc.arrotondamentoL502017
                                                             : D;
        r += PagamentoXml(QStringLiteral("Contanti"), contanti, 0, 0);
    }

    // Trailer texts.
    auto msg = [&](const QString& t) { link.AddPrintRecMessage(r, 2, TestoEpsonXml(t), 1); };
    for (const QString& p : doc.FParzialiArray)
        msg(p);
    if (!doc.FParzialiArray.isEmpty())
        msg(QString());
    if (s.progr_scontrini && doc.num > 0)
        msg(doc.suffix.isEmpty() ? QStringLiteral("*** Rif.Int.Num. %1").arg(doc.num)
                                 : QStringLiteral("*** Rif.Int.Num. %1-%2").arg(doc.num).arg(doc.suffix));
    if (s.progr_comande)
        msg(QStringLiteral("*** Ordine num.: %1").arg(doc.progr_comanda));
    if (s.stampa_tavolo && TavoloStampabile(doc.tavolo))
        msg(QStringLiteral("*** TAV.: ") + Pulito(doc.tavolo).toUpper());
    if (s.stampa_cameriere && !doc.cameriere.isEmpty())
        msg(QStringLiteral("*** CAM.: ") + Pulito(doc.cameriere).toUpper());
    TEtichetteCardECR card;
    card.saldo = {QStringLiteral("*** Saldo Card: %1")};
    card.punti = QStringLiteral("*** Punti card: %1");
    card.nome = QStringLiteral("*** Nome card: %1");
    card.nomeSeguito = QStringLiteral("***          : %1");
    card.numero = QStringLiteral("*** Numero card: %1");
    for (const QStringList& gruppo : RigheCardECR(doc, s, card))
        for (const QString& riga : gruppo)
            msg(riga);
    if (s.stampa_nomeutente && !s.utente.isEmpty())
        msg(QStringLiteral("*** %1.: %2").arg(s.desc_nomeutente.toUpper(), s.utente.toUpper()));
    if (!doc.elencoCoupon.isEmpty()) {
        const QStringList voci = doc.elencoCoupon.split(u'@');
        for (int i = 0; i < voci.size(); ++i)
            msg((i == 0 ? QStringLiteral("*** Coupon: ") : SpaziECR(12)) + voci[i].split(u';').value(2));
    }
    if (!s.noteFisseScontrino.isEmpty())
        msg(Pulito(s.noteFisseScontrino).toUpper());
    if (!s.intestazione || doc.intestaz[3].isEmpty()) {
        if (!doc.FCodiceFiscale.isEmpty() && doc.FCodiceFiscale != doc.FPartitaIVA)
            msg(doc.FCodiceFiscale.left(16));
        else if (!doc.FPartitaIVA.isEmpty())
            msg(PadLeft(doc.FPartitaIVA, 11, u'0', true));
    }
    if (!doc.FNoteFattura.isEmpty())
        for (const QString& riga : WrapLines(doc.FNoteFattura, 46))
            msg(Pulito(riga));
    const bool dettagli = !doc.FDettaglioRettaHotel.isEmpty() || !doc.FDettaglioCaparraHotel.isEmpty()
                          || !doc.FPagamentiScontrinoHotel.isEmpty();
    if (doc.scontrinoHotel) {
        for (int n : {1, 2})
            if (!doc.note[n].isEmpty())
                msg(doc.note[n]);
        if (!doc.FDettaglioRettaHotel.isEmpty()) {
            msg(QStringLiteral("*** Dettaglio retta:"));
            for (const QString& e : doc.FDettaglioRettaHotel)
                msg(Pulito(e));
        }
        if (!doc.FDettaglioCaparraHotel.isEmpty()) {
            if (!doc.FDettaglioRettaHotel.isEmpty())
                msg(QString());
            msg(QStringLiteral("*** Dettaglio caparra:"));
            for (const QString& e : doc.FDettaglioCaparraHotel)
                msg(Pulito(e));
            msg(QString());
        }
        const QStringList& pag = doc.FPagamentiScontrinoHotel;
        if (pag.size() > 1 || (pag.size() == 1 && !pag[0].isEmpty())) {
            if (!doc.FDettaglioRettaHotel.isEmpty() || !doc.FDettaglioCaparraHotel.isEmpty())
                msg(QString());
            msg(QStringLiteral("*** Dettaglio pagamenti:"));
            for (const QString& e : pag)
                msg(Pulito(e));
        }
    }
    if (s.intestazione && PrimeTreIntestazioni(doc) && (!doc.contoAsporto || s.asportoIntestaAuto)) {
        if (dettagli)
            msg(QString());
        msg(QString(40, u'*'));
        for (int n = 0; n < 4; ++n)
            msg(Larga(Pulito(doc.intestaz[n]), 40));
        msg(QString(40, u'*'));
    }
    if (s.stampaQuestionario) {
        msg(QString());
        for (const QString& riga : WrapLines(s.questionarioDesc, 40))
            msg(Larga(Pulito(riga), 40));
        r += DirectIO(1075, QStringLiteral("010010008020092") + s.questionarioUrl);
    }
    if (s.nimbaraSyncAttivo && s.nimbaraScaricoDiff && !s.nimbaraCouponScarico) {
        doc.FExternalUniqueId_Codice = dati.NuovoCodiceMovFisc();
        doc.FExternaluniqueid = QStringLiteral("%1:%2:%3").arg(s.nimbaraPrefix).arg(doc.FExternalUniqueId_Codice).arg(doc.num);
        const QByteArray riferimento = ScrambleStr(
            EncodeCodePage(doc.FExternaluniqueid + u'$' + s.nimbaraUserName, CodePage::Windows1252), uint8_t(s.nimbaraChiave), true);
        r += DirectIO(1075, QStringLiteral("010010004020092%1/ExternalOrderFulfillment?document=%2")
                                .arg(s.nimbaraOrdiniUrl, QString::fromLatin1(riferimento.toBase64())));
    }
    r += QStringLiteral("<endFiscalReceipt operator=\"1\"/></printerFiscalReceipt>");
    return r;
}

QString RichiestaProformaEpsonXml(TRCCoreEpsonFPRegivox& link, const TFattura1& doc, const TImpostazioniECR& s)
{
    const int D = s.charDescr < 0 ? 15 : s.charDescr;
    const int L = s.charLinea < 0 ? 30 : s.charLinea;
    QString r = ApriCassetto + QStringLiteral("<printerNonFiscal><beginNonFiscal operator=\"1\"/>");
    auto riga = [&](const QString& t) { link.AddPrintNormal(r, TestoEpsonXml(t)); };
    for (int i = 0; i < doc.Getnlinee(); ++i) {
        const TLineaFattura1& l = doc.Get(i);
        if (l.piattoCopertoNonStampare && Zero(l.importo))
            continue;
        QString t;
        if (l.importo < Currency()) {
            t = QStringLiteral("SCONTO") + SpaziECR(D);
        } else if (QuantitaIntera(l.quant) && l.quant == 0 && Zero(l.importo)) {
            riga(l.descrizione.isEmpty() ? SpaziECR(D) : Pulito(l.descrizione).left(D));
            continue;
        } else {
            t = Pulito(TestoQuantita(l.quant) + QStringLiteral("X ") + l.articolo + SpaziECR(D));
        }
        riga(RigaConImporto(t, D, Importo(l.importo)));
    }
    if (!doc.note[0].isEmpty())
        riga(QString(L, u'_')), riga(Pulito(doc.note[0])), riga(QString(L, u'_'));
    if (s.progr_comande)
        riga(QString()), riga(Pulito(QStringLiteral("*** Ord: %1 ***").arg(doc.progr_comanda)));
    if (s.stampa_tavolo && TavoloStampabile(doc.tavolo))
        riga(QString()), riga(Pulito(QStringLiteral("*** Tav: %1 ***").arg(doc.tavolo)));
    if (s.stampa_cameriere && !doc.cameriere.isEmpty())
        riga(QString()), riga(Pulito(QStringLiteral("*** Cam: %1 ***").arg(doc.cameriere)));
    if (s.stampa_residuocard) {
        riga(QString());
        riga(Pulito(QStringLiteral("*** Nom.Card: %1 ***").arg(doc.nomecard)));
        riga(Pulito(QStringLiteral("*** Res.Card: %1 ***").arg(ImportoBreve(doc.residuoCard))));
    }
    if (s.stampa_nomeutente && !s.utente.isEmpty())
        riga(QString()), riga(Pulito(QStringLiteral("*** %1: %2 ***").arg(s.desc_nomeutente, s.utente)));
    if (s.intestazione && PrimeTreIntestazioni(doc) && (!doc.contoAsporto || s.asportoIntestaAuto)) {
        riga(QString(40, u'*'));
        for (int n = 0; n < 4; ++n)
            riga(Larga(Pulito(doc.intestaz[n]), 40));
        riga(QString(40, u'*'));
    }
    auto totale = [&](const QString& etichetta, Currency v, int w) {
        const QString a = Importo(v);
        riga(etichetta + SpaziECR(w - int(a.size()) - int(etichetta.size())) + a);
    };
    riga(QString());
    totale(QStringLiteral("T0TALE"), doc.totale, D);
    if (s.casseAutoArrot_Attivo && !Zero(doc.arrotondamentoL502017))
        riga(QString()), riga(Pulito(doc.note[3]));
    if (!Zero(doc.pagatocontanti) && doc.pagatocontanti > doc.totale + doc.arrotondamentoL502017) {
        totale(QStringLiteral("Pagamento contante"), doc.pagatocontanti, D);
        totale(QStringLiteral("Resto"), doc.pagatocontanti - doc.totale - doc.arrotondamentoL502017, D);
    }
    r += QStringLiteral("<endNonFiscal operator=\"1\"/></printerNonFiscal>");
    return r;
}

namespace {

// The e-invoice courtesy block of the invoice prints: when it applies, its lines (M wide)
// and the courtesy notice wrapped at w into ctx.righeCortesia.
QStringList BloccoFatturaElettronica(const TFattura1& doc, const TImpostazioniECR& s, DatiFatturaECR& ctx,
                                     int M, int w)
{
    if (!CortesiaFatturaECR(doc, ctx, s, w))
        return {};
    QStringList out{SpaziECR(M)};
    if (!ctx.emailPec.trimmed().isEmpty())
        out << Pulito(Larga(QStringLiteral("PEC ") + ctx.emailPec, M));
    if (!ctx.codDestPa.trimmed().isEmpty())
        out << Pulito(Larga(QStringLiteral("SdI ") + ctx.codDestPa, M));
    out << SpaziECR(M);
    for (const QByteArray& r : ctx.righeCortesia)
        out << Larga(Pulito(QString::fromLatin1(r)), w);
    return out;
}

} // namespace

QString RichiestaFatturaEpsonXml(TRCCoreEpsonFPRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                 DatiFatturaECR& ctx)
{
    constexpr int W = 44;
    QString r = ApriCassetto + QStringLiteral("<printerNonFiscal><beginNonFiscal operator=\"1\"/>");
    auto riga = [&](const QString& t) { link.AddPrintNormal(r, TestoEpsonXml(t)); };
    auto conImporto = [&](const QString& etichetta, Currency v) {
        const QString a = Importo(v);
        riga(etichetta + SpaziECR(W - int(a.size()) - int(etichetta.size())) + a);
    };
    if (!s.disIntestEsercente) {
        riga(QString(W, u'-'));
        riga(Pulito(s.ragioneSociale));
        riga(Pulito(s.indirizzo));
        riga(s.cap + u' ' + s.citta);
        if (!s.partitaIva.trimmed().isEmpty())
            riga(QStringLiteral("P.IVA: ") + s.partitaIva);
        if (!s.codFisc.trimmed().isEmpty())
            riga(QStringLiteral("CF: ") + s.codFisc);
        riga(QString(W, u'-'));
    }
    const QString s1 = s.suffissoAzFattura.isEmpty() ? QString() : u'/' + s.suffissoAzFattura;
    const QString s2 = doc.suffix.isEmpty() ? QString() : u'-' + doc.suffix;
    riga(QStringLiteral("%1%2%3%4 DEL %5")
             .arg(doc.notaCredito ? QStringLiteral("NOTA CREDITO N.") : QStringLiteral("FATTURA N."))
             .arg(doc.num)
             .arg(s1, s2, FormatDateTime(QStringLiteral("dd/mm/yy"), doc.data, Fs())));
    riga(QString());
    riga(QStringLiteral("SPETT.LE:"));
    const QString vuota(W, u'_');
    auto cliente = [&](const QString& t, const QString& stampa) { riga(t.trimmed().isEmpty() ? vuota : stampa); };
    cliente(doc.intestaz[0], Pulito(doc.intestaz[0]));
    cliente(doc.intestaz[1], doc.intestaz[1]);
    cliente(doc.intestaz[2], doc.intestaz[2]);
    if (doc.intestaz[3].trimmed().isEmpty()) {
        riga(vuota);
    } else {
        riga(ctx.intestazPrimaDiCF);
        riga(ctx.intestazDaCF);
    }
    riga(QString());
    Currency S;
    for (int i = 0; i < doc.Getnlinee(); ++i) {
        TLineaFattura1& l = doc.Get(i);
        if (l.piattoCopertoNonStampare && Zero(l.importo))
            continue;
        if (l.quant == 0)
            l.quant = 1;
        if (Zero(l.prezzo))
            l.prezzo = l.importo;
        const QString t = l.importo < Currency() ? QStringLiteral("SCONTO") + SpaziECR(W)
                                                 : Pulito(TestoQuantita(l.quant) + QStringLiteral("X ") + l.articolo + SpaziECR(W));
        S += Arrot2(l.importo);
        riga(RigaConImporto(t, W, Importo(l.importo)));
    }
    for (const QString& t : BloccoFatturaElettronica(doc, s, ctx, W, W))
        riga(t);
    if (s.progr_comande)
        riga(QString()), riga(Pulito(QStringLiteral("*** Ord: %1 ***").arg(doc.progr_comanda))), riga(QString());
    if (!doc.FNoteFattura.isEmpty()) {
        riga(Larga(QStringLiteral("*"), W));
        riga(Pulito(Larga(Pulito(doc.FNoteFattura), W)));
        riga(Larga(QStringLiteral("*"), W));
    }
    riga(QString());
    conImporto(QStringLiteral("T0TALE"), doc.totale);
    riga(QString());
    if (!Zero(doc.totbuoni)) {
        conImporto(QStringLiteral("BUONI"), doc.totbuoni);
        S -= Arrot2(doc.totbuoni);
    }
    if ((s.pagatocardsospeso && doc.pagatocard > Currency()) || !Zero(doc.nonpagato))
        conImporto(QStringLiteral("SOSPESO"), doc.nonpagato + doc.pagatocard);
    if (doc.imp_ccr > Currency())
        conImporto(QStringLiteral("CARTE/BANCOMAT"), doc.imp_ccr);
    if (doc.imp_AltriPag > Currency())
        conImporto(QStringLiteral("ALTRI PAGAMEN."), doc.imp_AltriPag);
    const Currency contanti = S - doc.imp_ccr - doc.nonpagato - doc.pagatocard - doc.imp_AltriPag;
    if (contanti > Currency())
        conImporto(QStringLiteral("CONTANTI"), contanti);
    riga(QString());
    for (int g = 1; g <= 3; ++g) {
        if (Zero(doc.perciva[g]))
            continue;
        const QChar sep = Fs().DecimalSeparator;
        const QString I = ImportoTestoECR(doc.imponibile[g], sep), V = ImportoTestoECR(doc.iva[g], sep);
        riga(QStringLiteral("IMPONIBILE") + SpaziECR(W - int(I.size()) - 10) + I);
        riga(QStringLiteral("IVA(%1)%2%3").arg(ImportoTestoECR(doc.perciva[g], sep), SpaziECR(W - int(V.size()) - 10), V));
    }
    riga(QString());
    for (const QString& t : doc.FDettaglioSplitPayment)
        riga(Larga(t, 46));
    riga(QString());
    r += QStringLiteral("<endNonFiscal operator=\"1\"/></printerNonFiscal>");
    return r;
}

QString RichiestaFatturaFiscaleEpsonXml(TRCCoreEpsonFPRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                        DatiFatturaECR& ctx, IDatiECR& dati, const QString& refundData)
{
    const int D = s.charDescr < 0 ? 32 : s.charDescr;
    const int L = s.charLinea < 0 ? 32 : s.charLinea;
    const bool rt = s.rt;
    const bool reso = rt && doc.notaCredito;
    Currency importoDocumento;
    for (int i = 0; i < doc.Getnlinee(); ++i)
        importoDocumento += Arrot2(doc.Get(i).importo);
    const QString S = (s.suffissoAzFattura.isEmpty() ? QString() : u'/' + s.suffissoAzFattura)
                      + (doc.suffix.isEmpty() ? QString() : u'/' + doc.suffix);

    link.FPrintRecIndex = 1;
    QString r = ApriCassetto;
    auto riga = [&](const QString& t) { link.AddPrintFiscalDocumentLine(r, TestoEpsonXml(t)); };
    QStringList clienti;
    for (int n = 0; n < 3; ++n)
        clienti << (doc.intestaz[n].trimmed().isEmpty() ? QString(L, u'_') : Larga(Pulito(doc.intestaz[n]), L));
    if (doc.intestaz[3].trimmed().isEmpty())
        clienti << QString(L, u'_');
    else
        clienti << Larga(QStringLiteral("P.IVA ") + ctx.partitaIvaCliente, L) << Larga(QStringLiteral("C.F.") + ctx.codFiscCliente, L);
    if (reso) {
        r += QStringLiteral("<printerFiscalReceipt>");
        for (const QString& c : clienti)
            link.AddPrintRecMessage(r, 1, TestoEpsonXml(c), 1);
        link.AddPrintRecMessage(r, 4, TestoEpsonXml(QStringLiteral("REFUND 0001 0001 %1 %2")
                                          .arg(FormatDateTime(QStringLiteral("ddmmyyyy"), doc.data, Fs()), refundData)), 1);
    } else if (rt) {
        r += QStringLiteral("<printerFiscalDocument>");
        r += QStringLiteral("<printerCommand><directIO command=\"4025\" data=\"%1\"/></printerCommand>")
                 .arg(AttributoEpsonXml(Cifre(doc.num, 4) + QStringLiteral("99001") + SpaziECR(14) + Larga(S, 10)
                                        + (S.isEmpty() ? u'0' : u'2')));
        for (const QString& c : clienti)
            link.AddPrintRecMessage(r, 6, TestoEpsonXml(c), 1);
        r += QStringLiteral("<beginFiscalDocument operator=\"1\" documentType=\"directInvoice\" documentNumber=\"%1\" />").arg(doc.num);
    } else {
        r += QStringLiteral("<printerFiscalDocument>");
        r += QStringLiteral("<beginFiscalDocument operator=\"1\" documentType=\"freeInvoice\" documentAmount=\"%1\" "
                            "documentNumber=\"%2\" />")
                 .arg(Due(importoDocumento))
                 .arg(doc.num);
        riga(QString(40, u'-'));
        riga(Larga(Pulito(s.ragioneSociale), 40));
        riga(Larga(Pulito(s.indirizzo), 40));
        riga(Larga(s.cap + u' ' + s.citta, 40));
        if (!s.partitaIva.trimmed().isEmpty())
            riga(Larga(QStringLiteral("P.I.:") + s.partitaIva, 40));
        if (!s.codFisc.trimmed().isEmpty())
            riga(Larga(QStringLiteral("C.F.:") + s.codFisc, 40));
        riga(QString(40, u'-'));
        riga(SpaziECR(L));
        riga(Larga(QStringLiteral("FATTURA N.%1%2 DEL %3").arg(doc.num).arg(S, FormatDateTime(QStringLiteral("dd/mm/yy"), doc.data, Fs())), L));
        riga(SpaziECR(L));
        riga(Larga(QStringLiteral("SPETT.LE:"), L));
        for (const QString& c : clienti)
            riga(c);
        riga(SpaziECR(L));
        if (!doc.FNoteFattura.isEmpty()) {
            riga(Larga(QStringLiteral("*"), L));
            riga(Larga(Pulito(doc.FNoteFattura), L));
            riga(Larga(QStringLiteral("*"), L));
        }
    }

    for (int i = 0; i < doc.Getnlinee(); ++i) {
        TLineaFattura1& l = doc.Get(i);
        if (l.piattoCopertoNonStampare && Zero(l.importo))
            continue;
        QString X = SostituisciAccentiECR(l.articolo.isEmpty() ? l.descrizione : l.articolo);
        const int reparto = l.reparto == 0 ? 1 : l.reparto;
        if (l.quant == 0)
            l.quant = 1;
        if (Zero(l.prezzo))
            l.prezzo = l.importo;
        if (l.quant < 0 && Zero(l.importo)) {
            l.quant = -l.quant;
            X = u'-' + X;
        }
        const QString importo = PadLeft(Importo(Arrot2(l.importo)), 10);
        if (l.importo < Currency()) {
            if (rt)
                r += QStringLiteral("<printRecSubtotal operator=\"1\" option=\"0\"/><printRecItemAdjustment operator=\"1\" "
                                    "adjustmentType=\"3\" description=\"%1\" amount=\"%2\" department=\"%3\" justification=\"1\"/>")
                         .arg(AttributoEpsonXml(X), Due(-l.importo))
                         .arg(reparto);
            else
                riga(Larga(QStringLiteral("SCONTO"), D - 11) + u' ' + importo);
        } else if (rt) {
            r += Articolo(reso ? QStringLiteral("printRecRefund") : QStringLiteral("printRecItem"), X, l.quant, l.prezzo,
                          reparto, QStringLiteral(" />"));
        } else {
            riga(Pulito(Larga(Pulito(l.descrizione), D - 11) + u' ' + importo));
        }
    }

    // Payments, with P the remainder.
    Currency P = doc.totale;
    auto pagamento = [&](const QString& descrRT, const QString& etichetta, Currency v, int tipo, int indice) {
        if (rt)
            r += PagamentoXml(descrRT, v, tipo, indice);
        else
            riga(etichetta + PadLeft(Importo(v), L - int(etichetta.size())));
    };
    if (doc.imp_ccr > Currency()) {
        pagamento(QStringLiteral("Carta di credito"), QStringLiteral("Carta di credito "), doc.imp_ccr, 2, 1);
        P -= doc.imp_ccr;
    }
    if (doc.imp_AltriPag > Currency()) {
        pagamento(dati.DescrizionePagamento(doc.cod_AltriPag).value_or(QStringLiteral("Altri pagamenti")),
                  QStringLiteral("Altri pagamenti  "), doc.imp_AltriPag, 0, 1);
        P -= doc.imp_AltriPag;
    }
    if (doc.imp_PagPendenti > Currency()) {
        pagamento(dati.DescrizionePagamento(doc.cod_PagPendenti).value_or(QStringLiteral("Carta di credito")),
                  QStringLiteral("Carta di credito "), doc.imp_PagPendenti, 2, 1);
        P -= doc.imp_PagPendenti;
    }
    if (s.pagatocardsospeso && doc.pagatocard > Currency()) {
        pagamento(QStringLiteral("Sospeso card"), QStringLiteral("Sospeso card "), doc.pagatocard, 3, 2);
        P -= doc.pagatocard;
    } else if (!Zero(doc.nonpagato)) {
        pagamento(QStringLiteral("Non pagato"), QStringLiteral("Non pagato "), doc.nonpagato, 3, 2);
        P -= doc.nonpagato;
    }
    if (P > Currency() || (Zero(P) && Zero(doc.imp_ccr) && Zero(doc.imp_AltriPag) && Zero(doc.imp_PagPendenti) && Zero(doc.nonpagato)))
        pagamento(QStringLiteral("Contanti"), QStringLiteral("Contanti "), doc.pagatocontanti > Currency() ? doc.pagatocontanti : P, 0, 1);

    // Trailer.
    if (rt) {
        link.FPrintRecIndex = 1;
        auto msg = [&](const QString& t) { link.AddPrintRecMessage(r, 2, TestoEpsonXml(t), 1); };
        if (!doc.FNoteFattura.isEmpty()) {
            msg(Larga(QStringLiteral("*"), L));
            msg(Larga(Pulito(doc.FNoteFattura), L));
            msg(Larga(QStringLiteral("*"), L));
        }
        for (const QString& t : doc.FDettaglioSplitPayment)
            msg(Larga(t, 46));
        for (const QString& t : BloccoFatturaElettronica(doc, s, ctx, 46, L))
            msg(t);
        if (s.progr_comande)
            msg(Larga(SpaziECR(46) + QStringLiteral("*** %1 ***").arg(doc.progr_comanda), 46));
    } else {
        for (const QString& t : BloccoFatturaElettronica(doc, s, ctx, L, L))
            riga(t);
        if (s.progr_comande)
            riga(Larga(SpaziECR(L) + QStringLiteral("*** %1 ***").arg(doc.progr_comanda), L));
        riga(SpaziECR(L));
        for (int g = 1; g <= 3; ++g) {
            if (Zero(doc.perciva[g]))
                continue;
            riga(QStringLiteral("Imponibile ") + PadLeft(Importo(Arrot2(doc.imponibile[g])), L - 11));
            riga(QStringLiteral("Iva(%1) ").arg(PadLeft(ImportoBreve(Arrot2(doc.perciva[g])), 5))
                 + PadLeft(Importo(Arrot2(doc.iva[g])), L - 11));
        }
        r += QStringLiteral("<printFiscalDocumentLine operator=\"1\" documentLine=\"%1\"/>").arg(SpaziECR(L));
    }
    r += reso ? QStringLiteral("<endFiscalReceipt operator=\"1\" /></printerFiscalReceipt>")
              : QStringLiteral("<endFiscalDocument operator=\"1\" /></printerFiscalDocument>");
    return r;
}

void ScambioEpsonXml(TRCCoreEpsonFPRegivox& link, const QString& richiesta, const QString& ecrIp, int ecrPort)
{
    link.ClearCommandQueue();
    link.QueueCommand(richiesta);
    link.SendCommandQueue();
    link.SendQueueToECR(ecrIp, ecrPort);
}

QString LeggiDirectIO3217EpsonFPNet(TRCCoreEpsonFPRegivoxRT& link)
{
    ScambioEpsonXml(link, QStringLiteral("<printerCommand><directIO command=\"3217\" data=\"01\"/></printerCommand>"));
    link.GetResponse();
    return link.FResponseData;
}

namespace {

// One link per print, connected at once (unless the print only builds its request) and
// closed on every way out.
struct Collegamento
{
    explicit Collegamento(const TStampaECR& p) : link(p.impostazioni.hostIp, p.impostazioni.hostPort, -1, p.impostazioni.hostTimeoutMs), connesso(!p.soloComandi)
    {
        if (connesso)
            link.Connect();
    }
    ~Collegamento()
    {
        if (connesso)
            link.Disconnect();
    }
    TRCCoreEpsonFPRegivoxRT link;
    bool connesso;
};

// Keeps the request when the print collects what it sends; true when it is to go no further.
bool SoloRichiesta(TStampaECR& p, const QString& richiesta)
{
    if (p.comandi)
        *p.comandi << richiesta;
    return p.soloComandi;
}

TDateTime DataDaRisposta(const QString& dati)
{
    TDateTime d = 0;
    if (!TryEncodeDate(2000 + dati.mid(4, 2).toInt(), dati.mid(2, 2).toInt(), dati.left(2).toInt(), d))
        throw EConvertError(QStringLiteral("'%1' non è una data valida").arg(dati.left(6)));
    return d;
}

} // namespace

void StampaScontrinoEpsonXml(TStampaECR& p, const TConsegnaScontrinoDigitale& digitale,
                             const std::function<void()>& leggiMatricola)
{
    TFattura1& doc = *p.documento;
    const TImpostazioniECR& s = p.impostazioni;
    Collegamento c(p);
    TRCCoreEpsonFPRegivoxRT& link = c.link;
    const QString richiesta = RichiestaScontrinoEpsonXml(link, doc, s, *p.dati);
    if (SoloRichiesta(p, richiesta))
        return;
    const auto [ecrIp, ecrPort] = DestinazioneECR(doc.FEthEcrInfo);
    ScambioEpsonXml(link, richiesta, ecrIp, ecrPort);
    if (!s.rt) {
        link.EpsonFP90IIIEth_CheckError();
        return;
    }
    link.GetResponse();
    if (!(s.ignoraRiferimentiScontrino && !doc.digitalTicket)) {
        doc.fiscalReceiptNumber = link.FFiscalReceiptNumber;
        doc.ZReportNumber = link.FZReportNumber;
        doc.fiscalReceiptDate = Date();
        if (doc.digitalTicket) {
            if (link.FFiscalReceiptDate != 0) {
                doc.fiscalReceiptDate = link.FFiscalReceiptDate;
            } else {
                ScambioEpsonXml(link, QStringLiteral("<printerCommand><directIO command=\"4201\" timeout=\"10000\"/></printerCommand>"));
                link.GetResponse();
                doc.fiscalReceiptDate = DataDaRisposta(link.FResponseData);
            }
            if (digitale)
                digitale(doc);
        }
        bool ristampa = false;
        if (s.ristampaAuto) {
            switch (s.ristampaAutoTipo) {
            case 0:
                ristampa = true;
                break;
            case 1:
                if (doc.cod_ccr != 0) {
                    if (p.dati->NaturaPagamento(doc.cod_ccr).value_or(1) != 2)
                        return;
                    ristampa = true;
                }
                break;
            case 2:
                ristampa = !Zero(doc.nonpagato);
                break;
            default:
                break;
            }
        }
        if (ristampa) {
            // The access code travels only to the printer; it is never logged.
            ScambioEpsonXml(link, DirectIO(4038, QStringLiteral("02") + Larga(s.codiceAccessoRistampa, 100)));
            ScambioEpsonXml(link, DirectIO(3098, QStringLiteral("01") + FormatDateTime(QStringLiteral("ddmmyy"), Date(), Fs())
                                                     + Cifre(doc.fiscalReceiptNumber, 4) + Cifre(doc.fiscalReceiptNumber, 4)));
            ScambioEpsonXml(link, QStringLiteral("<printerCommand><directIO command=\"4038\" data=\"03\" timeout=\"10000\"/></printerCommand>"));
        }
    }
    if (s.gestioneSplit && leggiMatricola)
        leggiMatricola();
}

void StampaProformaEpsonXml(TStampaECR& p)
{
    Collegamento c(p);
    const QString richiesta = RichiestaProformaEpsonXml(c.link, *p.documento, p.impostazioni);
    if (SoloRichiesta(p, richiesta))
        return;
    ScambioEpsonXml(c.link, richiesta);
    c.link.EpsonFP90IIIEth_CheckError();
}

void StampaFatturaEpsonXml(TStampaECR& p)
{
    Collegamento c(p);
    const QString richiesta = RichiestaFatturaEpsonXml(c.link, *p.documento, p.impostazioni, *p.fattura);
    if (SoloRichiesta(p, richiesta))
        return;
    ScambioEpsonXml(c.link, richiesta);
    c.link.EpsonFP90IIIEth_CheckError();
}

void StampaFatturaFiscaleEpsonXml(TStampaECR& p)
{
    Collegamento c(p);
    const bool rt = p.impostazioni.rt;
    const QString refund = rt && p.documento->notaCredito && !p.soloComandi ? LeggiDirectIO3217EpsonFPNet(c.link) : QString();
    const QString richiesta = RichiestaFatturaFiscaleEpsonXml(c.link, *p.documento, p.impostazioni, *p.fattura, *p.dati, refund);
    if (SoloRichiesta(p, richiesta))
        return;
    ScambioEpsonXml(c.link, richiesta);
    if (rt)
        c.link.GetResponse();
    else
        c.link.EpsonFP90IIIEth_CheckError();
}

} // namespace variz
