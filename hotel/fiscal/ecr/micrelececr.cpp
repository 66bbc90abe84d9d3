#include "hotel/fiscal/ecr/micrelececr.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/text/textformat.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/invioregivox.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/register/rccoremicrelec.h"
#include "hotel/fiscal/register/rccoremicrelecregivox.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QXmlStreamReader>
#include <chrono>

namespace variz {

namespace {

// Micrelec numbers always carry "." as the decimal separator.
Currency Abs(Currency v) { return v < Currency() ? -v : v; }

const TFormatSettings& Punto()
{
    static const TFormatSettings fs = [] {
        TFormatSettings f = TFormatSettings::Italian();
        f.DecimalSeparator = u'.';
        f.ThousandSeparator = u',';
        return f;
    }();
    return fs;
}

QString G(double v) { return Format(QStringLiteral("%g"), {Variant(v)}, Punto()); }
QString G(Currency v) { return G(v.toDouble()); }
QString N(int v) { return QString::number(v); }
// "%.2n" in the program's regional format.
QString N2(Currency v) { return Format(QStringLiteral("%.2n"), {Variant(v.toDouble())}, TFormatSettings::Italian()); }

// "7/1/1/" + text + "/" with the text cut to n characters (n 0: uncut).
QString Commento(const QString& testo, int n = 0, const QString& tipo = QStringLiteral("7/1/1/"))
{
    return tipo + CampoMicrelec(n > 0 ? testo.left(n) : testo) + u'/';
}

// A priced text line: label in 22 columns, amount right-aligned in 10 (never cut).
QString RigaImporto(const QString& etichetta, const QString& importo)
{
    return QStringLiteral("7/1/1/") + CampoMicrelec(PadRight(etichetta, 22, u' ', true) + PadLeft(importo, 10)) + u'/';
}


// The document lines of the pre-bill and the invoice text, and the total line.
void RigheDocumento(const TFattura1& doc, QStringList& c)
{
    for (int i = 0; i < doc.Getnlinee(); ++i) {
        const TLineaFattura1& l = doc.Get(i);
        if ((l.importo == Currency()))
            continue;
        const QString etichetta = (l.importo < Currency())
            ? QStringLiteral("SCONTO")
            : Format(QStringLiteral("%2.0fX %s"), {Variant(l.quant), Variant(l.articolo)}, Punto());
        c << RigaImporto(etichetta, N2(l.importo));
    }
}

void Riempimento(const TFattura1& doc, QStringList& c)
{
    if (doc.Getnlinee() < 10)
        c << QStringLiteral("w/1/%1/").arg(10 - doc.Getnlinee());
}

void Contante(const TFattura1& doc, QStringList& c)
{
    if (!(doc.pagatocontanti == Currency()) && doc.pagatocontanti > doc.totale + doc.arrotondamentoL502017) {
        c << RigaImporto(QStringLiteral("Pagamento contante"), N2(doc.pagatocontanti));
        c << RigaImporto(QStringLiteral("Resto"), N2(doc.pagatocontanti - doc.totale - doc.arrotondamentoL502017));
    }
}

// The item text of a receipt line: apostrophes to blanks, the quantity columns dropped
// unless it is a hotel receipt.
QString DescrizioneScontrino(const TFattura1& doc, const TLineaFattura1& l)
{
    QString d = l.descrizione;
    d.replace(u'\'', u' ');
    return doc.scontrinoHotel ? d : d.mid(4);
}

int FlagVendita(IDatiECR& dati, int reparto)
{
    return dati.SalesType(reparto).value_or(QStringLiteral("S")) == QStringLiteral("S") ? 1 : 0;
}

int CodicePagamento(IDatiECR& dati, int id)
{
    bool ok = false;
    const int v = dati.CodiceRegistratore(id).value_or(QString()).trimmed().toInt(&ok);
    return ok ? v : 16;
}

int CodiceScontoAPagare(IDatiECR& dati, int id)
{
    const std::optional<QString> v = dati.CodiceRegistratore(id);
    if (!v)
        return 12;
    bool ok = false;
    const int n = v->trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString Pagamento(int tipo, Currency importo) { return QStringLiteral("5/%1/%2//1//").arg(tipo).arg(G(importo)); }

} // namespace

QStringList ComandiScontrinoMicrelec(TFattura1& doc, const TImpostazioniECR& s, IDatiECR& dati)
{
    QStringList c;
    const bool rtLayout = s.TracciatoRT();
    const bool rt = s.ModoRT();
    const int gestCard = s.cardPrepagateGestioneFiscale;

    // The pending deposit: its return follows the first positive sale.
    struct
    {
        QString descr;
        double quant = 0;
        Currency prezzo;
        int reparto = 0;
        double aliquota = 0;
        int flag = 0;
        bool inSospeso = false, marcatore = false;
    } cap;
    if (rtLayout && (s.caparraGestioneFiscale == 0 || gestCard == 0)) {
        for (int i = 0; i < doc.Getnlinee(); ++i) {
            const TLineaFattura1& l = doc.Get(i);
            if ((l.piattoCopertoNonStampare && (l.importo == Currency())) || l.CodicePiatto == s.codOmaggio || !(l.importo < Currency()))
                continue;
            int reparto;
            if (l.tipobase == tlCaparra)
                reparto = l.reparto == 0 ? 1 : l.reparto;
            else if (l.CodicePiatto == s.codCaparra && gestCard == 0)
                reparto = s.cardPrepagateReparto == 0 ? 1 : s.cardPrepagateReparto;
            else
                continue;
            cap.descr = DescrizioneScontrino(doc, l);
            cap.quant = l.quant == 0 ? 1 : l.quant;
            cap.prezzo = (l.prezzo == Currency()) ? l.importo : l.prezzo;
            cap.reparto = reparto;
            cap.aliquota = l.aliquota.toDouble();
            cap.flag = FlagVendita(dati, reparto);
            cap.inSospeso = cap.marcatore = true;
            break;
        }
    }

    const bool buonoCard = doc.pagatocard > Currency() && gestCard == 0;
    const bool buonoCoupon = doc.imp_coupon > Currency() && !doc.elencoCoupon.isEmpty() && doc.couponECRType == 2;
    int flag = 0;
    for (int i = 0; i < doc.Getnlinee(); ++i) {
        TLineaFattura1& l = doc.Get(i);
        if (rt && l.CodicePiatto == s.cardPrepagateBuonoMonouso && (buonoCard || buonoCoupon))
            continue;
        const QString descr = DescrizioneScontrino(doc, l);
        if (l.reparto == 0)
            l.reparto = 1;
        if (l.quant == 0.0)
            l.quant = 1.0;
        if ((l.prezzo == Currency()))
            l.prezzo = l.importo;
        const double aliquota = l.aliquota.toDouble();
        const int reparto = l.reparto < 1 ? 1 : l.reparto;
        const QString d20 = CampoMicrelec(descr.left(20));
        const QString d16 = CampoMicrelec(descr.left(16));
        const bool caparraRiga = l.tipobase == tlCaparra;
        const bool caparraCard = l.CodicePiatto == s.codCaparra;
        if (rtLayout) {
            if (l.importo > Currency() || ((l.importo < Currency()) && (caparraRiga || caparraCard)))
                flag = FlagVendita(dati, l.reparto);
            if (l.importo > Currency()) {
                const QString campi = QStringLiteral("%1//%2/%3/%4/%5///%6/")
                                          .arg(d20, G(l.quant), G(l.prezzo), N(reparto), G(aliquota), N(flag));
                c << QStringLiteral("3/S/") + campi;
                if (cap.inSospeso) {
                    c << QStringLiteral("3/B/%1//%2/%3/%4/%5///%6/")
                             .arg(CampoMicrelec(cap.descr.left(20)), G(cap.quant), G(Abs(cap.prezzo)),
                                  N(cap.reparto < 1 ? 1 : cap.reparto), G(cap.aliquota), N(cap.flag));
                    cap.inSospeso = false;
                }
                if (l.omaggio)
                    c << QStringLiteral("3/G/") + campi;
            } else if ((l.importo < Currency()) && caparraRiga) {
                if (s.caparraGestioneFiscale == 1)
                    doc.caparraMultiuso += Abs(l.prezzo);
            } else if ((l.importo < Currency()) && caparraCard) {
                if (gestCard == 1)
                    doc.accontoMultiuso += Abs(l.importo);
            } else if ((l.importo < Currency())) {
                c << QStringLiteral("4/%1/%2//0/1/1/").arg(G(-l.importo), d16);
            }
        } else if (l.importo > Currency()) {
            c << QStringLiteral("3/S/%1//%2/%3/%4/%5/").arg(d20, G(l.quant), G(l.prezzo), N(reparto), G(aliquota));
        } else if ((l.importo < Currency()) && caparraRiga) {
            c << QStringLiteral("3/V/%1//%2/%3/%4/%5/").arg(d20, G(l.quant), G(Abs(l.prezzo)), N(reparto), G(aliquota));
        } else if ((l.importo < Currency())) {
            c << QStringLiteral("4/%1/%2//0/1/1/").arg(G(-l.importo), d16);
        }
    }

    bool marcatore = false;
    if (cap.marcatore) {
        c << QStringLiteral("U/");
        marcatore = true;
    }
    const bool prepagata = doc.tipocard == tcAziendalePrepagata || doc.tipocard == tcPrivataPrepagata;
    if (rt && ((doc.pagatocard > Currency() && prepagata && gestCard == 0) || buonoCoupon)) {
        if (!marcatore)
            c << QStringLiteral("U/");
        c << QStringLiteral("3/M/Buono Monouso//1/%1/%2/%3///%4/")
                 .arg(G(doc.pagatocard + doc.imp_coupon), N(s.cardPrepagateReparto),
                      G(dati.AliquotaDaId(s.cardPrepagateAliquotaIva)), N(flag));
    }

    // Comment lines.
    if (s.progr_scontrini && doc.num > 0)
        c << Commento(doc.suffix.isEmpty() ? QStringLiteral("*** Rif.Int.Num. %1 ***").arg(doc.num)
                                           : QStringLiteral("*** Rif.Int.Num. %1-%2 ***").arg(doc.num).arg(doc.suffix));
    if (s.progr_comande)
        c << Commento(QStringLiteral("COMANDA NR. %1").arg(doc.progr_comanda), 20, QStringLiteral("7/1/4/"));
    if (s.stampa_tavolo && TavoloStampabile(doc.tavolo))
        c << Commento(QStringLiteral("* Tav.: ") + doc.tavolo, 20);
    if (s.stampa_cameriere && !doc.cameriere.isEmpty())
        c << Commento(QStringLiteral("* Cam.: ") + TFattura1::NormalizzaTestoECR(doc.cameriere), 20);
    TEtichetteCardECR card;
    card.saldo = {QStringLiteral("Saldo Card: %1")};
    card.formatoSaldo = QStringLiteral("%f");
    card.formato = &Punto();
    card.punti = QStringLiteral("* Punti Card: %1");
    card.nome = QStringLiteral("* Nome Card: %1");
    card.nomeSeguito = QStringLiteral("*          : %1");
    card.numero = QStringLiteral("Numero Card: %1");
    card.larghezza = 20;
    card.larghezzaNome = 40;
    for (const QStringList& gruppo : RigheCardECR(doc, s, card))
        for (const QString& riga : gruppo)
            c << Commento(riga);
    if (!doc.elencoCoupon.isEmpty()) {
        const QStringList voci = doc.elencoCoupon.split(u'@');
        for (int i = 0; i < voci.size(); ++i) {
            const QString terzo = voci[i].split(u';').value(2);
            c << Commento((i == 0 ? QStringLiteral("Coupon: ") : QString(8, u' ')) + terzo, 20);
        }
    }
    if (!s.noteFisseScontrino.isEmpty())
        c << Commento(TFattura1::NormalizzaTestoECR(s.noteFisseScontrino), 20);
    if (s.stampa_nomeutente && !s.utente.isEmpty())
        c << Commento(QStringLiteral("* %1: %2").arg(s.desc_nomeutente, s.utente), 20);

    // Customer tax code or VAT number.
    const bool usaCF = !doc.FCodiceFiscale.isEmpty() && doc.FCodiceFiscale != doc.FPartitaIVA;
    const bool usaPI = !usaCF && !doc.FPartitaIVA.isEmpty();
    if (usaCF || usaPI) {
        const QString cf = CampoMicrelec(doc.FCodiceFiscale.left(16));
        const QString pi = CampoMicrelec(doc.FPartitaIVA.left(11));
        if (s.modFiscale && s.micrelecSky)
            c << (usaCF ? QStringLiteral("I/%1/0/").arg(cf) : QStringLiteral("I/%1/0/").arg(pi));
        else if (s.modFiscale)
            c << (usaCF ? QStringLiteral("'/2/11111111111/") + cf : QStringLiteral("'/1/%1/1111111111111111").arg(pi));
        else
            c << (usaCF ? QStringLiteral("7/1/1/CF: %1/").arg(cf) : QStringLiteral("7/1/1/P.IVA: %1/").arg(pi));
    }

    // Hotel receipt details.
    if (doc.scontrinoHotel) {
        for (int n : {1, 2})
            if (!doc.note[n].isEmpty())
                c << Commento(doc.note[n]);
        if (!doc.FDettaglioRettaHotel.isEmpty()) {
            c << Commento(QStringLiteral("*** Dettaglio retta ***"));
            for (const QString& e : doc.FDettaglioRettaHotel)
                c << Commento(e);
        }
        if (!doc.FDettaglioCaparraHotel.isEmpty()) {
            if (!doc.FDettaglioRettaHotel.isEmpty())
                c << QStringLiteral("7/1/1//");
            c << Commento(QStringLiteral("*** Dettaglio caparra ***"));
            for (const QString& e : doc.FDettaglioCaparraHotel)
                c << Commento(e);
            c << QStringLiteral("7/1/1//");
        }
        if (!doc.FPagamentiScontrinoHotel.isEmpty()) {
            if (!doc.FDettaglioRettaHotel.isEmpty() || !doc.FDettaglioCaparraHotel.isEmpty())
                c << QStringLiteral("7/1/1//");
            c << Commento(QStringLiteral("*** Dettaglio pagamenti ***"));
            for (const QString& e : doc.FPagamentiScontrinoHotel)
                c << Commento(e);
        }
    }

    // Customer heading.
    const bool intestazione = !doc.intestaz[0].isEmpty() || !doc.intestaz[1].isEmpty() || !doc.intestaz[2].isEmpty();
    if (intestazione && (!doc.contoAsporto || s.asportoIntestaAuto)) {
        if (!doc.FDettaglioRettaHotel.isEmpty() || !doc.FDettaglioCaparraHotel.isEmpty()
            || !doc.FPagamentiScontrinoHotel.isEmpty())
            c << QStringLiteral("7/1/1//");
        c << Commento(QString(40, u'*'));
        for (int n = 0; n < 4; ++n)
            c << Commento(FixedWidth(TFattura1::NormalizzaTestoECR(doc.intestaz[n]), 40, false));
        c << Commento(QString(40, u'*'));
    }

    // Receipt lottery.
    if (s.lotteriaScontrini && doc.FCodiceFiscale.isEmpty() && doc.FPartitaIVA.isEmpty()
        && doc.totale >= Currency::fromDouble(1.0) && !doc.lotteriaScontriniCodice.isEmpty())
        c << QStringLiteral("I/%1/0/").arg(CampoMicrelec(doc.lotteriaScontriniCodice.left(8)));

    SommaScontoAPagare(doc, s);

    // Payments.
    auto buoni = [&] {
        if (doc.totbuoni <= Currency())
            return;
        if (!rt) {
            c << Pagamento(2, doc.totbuoni);
            return;
        }
        for (const TBuonoPasto& b : doc.FBuoni)
            if (b.quant != 0)
                c << QStringLiteral("5/3/%1//1//NR/TKT/%2").arg(G(b.valore)).arg(b.quant);
    };
    auto beniServizi = [&] {
        if (!(doc.nonPagatoBeni == Currency()))
            c << Pagamento(CodicePagamento(dati, s.pagImportiSospesiBeni), doc.nonPagatoBeni);
        if (!(doc.nonPagatoServizi == Currency()))
            c << Pagamento(CodicePagamento(dati, s.pagImportiSospesiServizi), doc.nonPagatoServizi);
    };
    auto resto = [&] {
        if (doc.nonpagato > Currency()) {
            if (!rt)
                c << Pagamento(3, doc.nonpagato);
            else if (doc.tipocliente == tcAgenzia)
                c << Pagamento(CodicePagamento(dati, s.pagImportiSospesi), doc.nonpagato);
            else
                beniServizi();
        }
        if (doc.imp_ccr > Currency()) {
            const bool tutto = (doc.totbuoni == Currency()) && (doc.pagatocard == Currency()) && (doc.imp_coupon == Currency())
                               && (doc.nonpagato == Currency()) && (doc.pagatocontanti == Currency()) && doc.imp_ccr > doc.totale;
            c << Pagamento(4, tutto ? doc.totale : doc.imp_ccr);
        }
        if (doc.imp_AltriPag > Currency())
            c << Pagamento(1, doc.imp_AltriPag);
        if (doc.imp_PagPendenti > Currency())
            c << Pagamento(4, doc.imp_PagPendenti);
    };
    const Currency altri = doc.nonpagato + doc.imp_ccr + doc.imp_AltriPag + doc.imp_PagPendenti;
    if (s.pagatocardsospeso && doc.pagatocard > Currency()) {
        buoni();
        if (rt) {
            if (doc.tipocard == tcAziendaleCredito) {
                if (doc.pagatocard == doc.totale)
                    c << Pagamento(CodicePagamento(dati, s.pagImportiSospesi), doc.pagatocard);
                else
                    beniServizi();
            } else if (doc.tipocard == tcPrivataCredito) {
                if (doc.tipocliente == tcAgenzia)
                    c << Pagamento(CodicePagamento(dati, s.pagImportiSospesi), doc.pagatocard);
                else
                    beniServizi();
            } else if (gestCard == 1) {
                doc.scontoAPagare += doc.pagatocard;
            }
            if (!(doc.scontoAPagare == Currency()))
                c << Pagamento(CodiceScontoAPagare(dati, s.pagScontoAPagare), doc.scontoAPagare);
        } else {
            c << Pagamento(3, doc.pagatocard);
        }
        resto();
        if (doc.totale > doc.totbuoni + doc.pagatocard + altri || (rt && (doc.totale == Currency())))
            c << Pagamento(1, doc.pagatocontanti);
    } else if (!(doc.totbuoni == Currency()) || !(altri == Currency())) {
        buoni();
        resto();
        if (doc.totale > doc.totbuoni + altri)
            c << Pagamento(1, doc.pagatocontanti);
    } else {
        if (!(doc.scontoAPagare == Currency()))
            c << Pagamento(CodiceScontoAPagare(dati, s.pagScontoAPagare), doc.scontoAPagare);
        const Currency netto = (doc.caparraMultiuso == Currency()) ? doc.totale : doc.totale - doc.caparraMultiuso;
        if (doc.pagatocontanti > Currency()) {
            if (!s.pagatocardsospeso && doc.importocardutilizzato > Currency() && (doc.pagatocard == Currency()))
                c << Pagamento(1, doc.pagatocontanti + doc.importocardutilizzato);
            else if (rt && s.arrL502017)
                c << Pagamento(1, doc.pagatocontanti > doc.totale + doc.arrotondamentoL502017 ? doc.pagatocontanti : netto);
            else
                c << Pagamento(1, doc.pagatocontanti);
        } else {
            c << Pagamento(1, netto);
        }
    }
    return c;
}

QStringList ComandiProformaMicrelec(const TFattura1& doc, const TImpostazioniECR& s, TViaMicrelec via)
{
    const int w = s.charLinea < 0 ? 30 : s.charLinea;
    QStringList c{QStringLiteral("q/1")};
    if (!doc.FPartitaIVA.isEmpty()) {
        c << Commento(QStringLiteral("P.I.: ") + doc.FPartitaIVA);
        if (!doc.intestaz[0].isEmpty())
            c << Commento(doc.intestaz[0]);
        c << QStringLiteral("w/1/1/");
    }
    RigheDocumento(doc, c);
    if (!doc.note[0].isEmpty()) {
        QString nota = TFattura1::NormalizzaTestoECR(doc.note[0]);
        nota.replace(QStringLiteral("TOTALE"), QStringLiteral("T0TALE"));
        c << Commento(QString(w, u'_')) << Commento(nota) << Commento(QString(w, u'_'));
    }
    if (s.progr_comande)
        c << QStringLiteral("w/1/1/") << Commento(QStringLiteral("*** %1 ***").arg(doc.progr_comanda));
    if (s.stampa_tavolo && TavoloStampabile(doc.tavolo))
        c << QStringLiteral("w/1/1/") << Commento(QStringLiteral("*** Tav. %1 ***").arg(doc.tavolo));
    if (s.stampa_cameriere && !doc.cameriere.isEmpty())
        c << Commento(QStringLiteral("*** Cam. %1 ***").arg(doc.cameriere));
    if (s.stampa_residuocard) {
        c << Commento(QStringLiteral("*** Nom.Card %1 ***").arg(doc.nomecard));
        c << Commento(QStringLiteral("*** Res.Card %1 ***").arg(CurrToStr(doc.residuoCard, TFormatSettings::Italian())));
    }
    if (s.stampa_nomeutente && !s.utente.isEmpty())
        c << Commento(QStringLiteral("*** %1 %2 ***").arg(s.desc_nomeutente, s.utente));
    c << QStringLiteral("w/1/1/");
    c << RigaImporto(QStringLiteral("T0TALE"), N2(doc.totale));
    if (s.casseAutoArrot_Attivo && !(doc.arrotondamentoL502017 == Currency())) {
        if (via == TViaMicrelec::ViaHost)
            c << QStringLiteral("w/1/1/");
        c << Commento(doc.note[3]);
    }
    if (via == TViaMicrelec::ViaHost) {
        Contante(doc, c);
        Riempimento(doc, c);
    } else {
        Riempimento(doc, c);
        Contante(doc, c);
    }
    c << QStringLiteral("m/");
    return c;
}

QStringList ComandiFatturaMicrelec(const TFattura1& doc, const TImpostazioniECR& s, DatiFatturaECR& ctx)
{
    auto testo = [](const QString& t) { return QStringLiteral("7/1/1/ ") + CampoMicrelec(t) + QStringLiteral(" /"); };
    QStringList c{QStringLiteral("q/1")};
    if (!s.disIntestEsercente) {
        c << QStringLiteral("w/1/1/") << testo(s.ragioneSociale) << testo(s.indirizzo) << testo(s.cap + u' ' + s.citta);
        if (!s.partitaIva.trimmed().isEmpty())
            c << testo(QStringLiteral("P.IVA: ") + s.partitaIva);
        if (!s.codFisc.trimmed().isEmpty())
            c << testo(QStringLiteral("CF: ") + s.codFisc);
        c << QStringLiteral("w/1/1/");
    }
    c << testo(TitoloFatturaECR(doc));
    c << QStringLiteral("w/1/1/") << testo(QStringLiteral("SPETT.LE:"));
    const QString vuota(20, u'_');
    for (int n = 0; n < 3; ++n)
        c << testo(doc.intestaz[n].trimmed().isEmpty() ? vuota : doc.intestaz[n]);
    if (doc.intestaz[3].trimmed().isEmpty())
        c << testo(vuota);
    else
        c << testo(ctx.intestazPrimaDiCF) << testo(ctx.intestazDaCF);
    c << QStringLiteral("w/1/1/");
    RigheDocumento(doc, c);
    if (CortesiaFatturaECR(doc, ctx, s, 32)) {
        auto riga32 = [](const QString& t) { return QStringLiteral("w/1/1/") + CampoMicrelec(FixedWidth(t, 32, false)) + u'/'; };
        c << QStringLiteral("w/1/1/");
        if (!ctx.emailPec.trimmed().isEmpty())
            c << riga32(QStringLiteral("PEC ") + ctx.emailPec);
        if (!ctx.codDestPa.trimmed().isEmpty())
            c << riga32(QStringLiteral("SdI ") + ctx.codDestPa);
        c << QStringLiteral("w/1/1/");
        for (const QByteArray& r : ctx.righeCortesia)
            c << riga32(QString::fromLatin1(r));
    }
    if (s.progr_comande)
        c << QStringLiteral("w/1/1/") << Commento(QStringLiteral("*** %1 ***").arg(doc.progr_comanda)) << QStringLiteral("w/1/1/");
    c << QStringLiteral("w/1/1/") << RigaImporto(QStringLiteral("T0TALE"), N2(doc.totale)) << QStringLiteral("w/1/1/");
    const QChar sep = TFormatSettings::Italian().DecimalSeparator;
    for (int g = 1; g <= 3; ++g) {
        if ((doc.perciva[g] == Currency()))
            continue;
        c << RigaImporto(QStringLiteral("IMPONIBILE"), ImportoTestoECR(doc.imponibile[g], sep));
        c << RigaImporto(QStringLiteral("IVA(") + ImportoTestoECR(doc.perciva[g], sep) + u')',
                         ImportoTestoECR(doc.iva[g], sep));
    }
    Riempimento(doc, c);
    c << QStringLiteral("m/");
    return c;
}

QStringList ComandiFatturaFiscaleMicrelec(TFattura1& doc, const TImpostazioniECR& s, DatiFatturaECR& ctx,
                                          IDatiECR& dati)
{
    // The register takes the tax code only from a heading without a VAT number.
    DividiIntestazionePIvaCF(doc.intestaz[3], ctx.partitaIvaCliente, ctx.codFiscCliente);
    if (doc.intestaz[3].contains(QStringLiteral("P. IVA:")))
        ctx.codFiscCliente.clear();
    QStringList c{QStringLiteral("q/1")};
    if (s.micrelecSky) {
        const QString numero = QStringLiteral("I/   %1/1/").arg(doc.num - 1, 6, 10, QChar(u'0'));
        c << (doc.suffix.isEmpty() ? numero : numero + CampoMicrelec(FixedWidth(doc.suffix, 5, false)));
    }
    c << QStringLiteral("3/F/OPEN//1/1/1//");
    for (int i = 0; i < doc.Getnlinee(); ++i) {
        TLineaFattura1& l = doc.Get(i);
        if (l.piattoCopertoNonStampare && (l.importo == Currency()))
            continue;
        QString intera = l.descrizione;
        intera.replace(u'\'', u' ');
        QString testo = intera.mid(4);
        if (l.reparto == 0)
            l.reparto = 1;
        if ((l.prezzo == Currency())) {
            l.quant = 1;
            l.prezzo = l.importo;
            testo = intera;
        }
        testo = SostituisciAccentiECR(testo);
        const double aliquota = dati.AliquotaReparto(l.reparto);
        if (l.importo > Currency())
            c << QStringLiteral("3/S/%1//%2/%3/%4/%5/")
                     .arg(CampoMicrelec(testo.left(20)), G(l.quant), G(l.prezzo), N(l.reparto > 0 ? l.reparto : 1), G(aliquota));
        else if ((l.importo < Currency()))
            c << QStringLiteral("4/%1/%2//0/1/1/").arg(G(-l.importo), CampoMicrelec(testo.left(16)));
    }
    if (s.fattElett_Attiva && doc.tipocliente == tcAgenzia && doc.tipo == tdFattura && ctx.destinatarioFE) {
        if (!ctx.emailPec.trimmed().isEmpty())
            c << QStringLiteral("w/1/1/") << Commento(QStringLiteral("PEC ") + ctx.emailPec);
        if (!ctx.codDestPa.trimmed().isEmpty())
            c << QStringLiteral("w/1/1/") << Commento(QStringLiteral("SdI ") + ctx.codDestPa);
        c << QStringLiteral("w/1/1/") << Commento(s.fattElett_DescFatturaCortesia);
    }
    if (s.progr_comande && doc.progr_comanda > 0)
        c << Commento(QStringLiteral("*** %1 ***").arg(doc.progr_comanda));
    if (!doc.FNoteFattura.isEmpty())
        c << QStringLiteral("w/1/1/") << Commento(doc.FNoteFattura);
    const QString prefisso = s.micrelecSky ? QStringLiteral("J") : QStringLiteral("j");
    const QString cf = CampoMicrelec(ctx.codFiscCliente.left(16));
    const QString pi = CampoMicrelec(ctx.partitaIvaCliente.left(11));
    if (s.micrelecSky) {
        if (!cf.isEmpty())
            c << QStringLiteral("I/%1/0").arg(cf);
        if (!pi.isEmpty())
            c << QStringLiteral("I/%1/0").arg(pi);
    } else {
        if (!cf.isEmpty())
            c << QStringLiteral("'/2/11111111111/") + cf;
        if (!pi.isEmpty())
            c << QStringLiteral("'/1/%1/1111111111111111").arg(pi);
    }
    if (!doc.intestaz[0].trimmed().isEmpty())
        c << QStringLiteral("%1//%2/%3/%4//////0")
                 .arg(prefisso, CampoMicrelec(doc.intestaz[0]), CampoMicrelec(doc.intestaz[1]), CampoMicrelec(doc.intestaz[2]));
    const Currency zero;
    auto pagamenti = [&](Currency secondo, Currency terzo) {
        if (doc.totale > doc.totbuoni + secondo)
            c << Pagamento(1, doc.totale - doc.totbuoni - secondo);
        if (doc.totbuoni > zero)
            c << Pagamento(2, doc.totbuoni);
        if (terzo > zero)
            c << Pagamento(3, terzo);
    };
    if (s.pagatocardsospeso && (!(doc.totbuoni == Currency()) || doc.pagatocard > zero))
        pagamenti(doc.pagatocard, doc.pagatocard);
    else if (!(doc.totbuoni == Currency()) || !(doc.nonpagato == Currency()))
        pagamenti(doc.nonpagato, doc.nonpagato);
    else
        c << Pagamento(1, doc.totale);
    return c;
}

void InviaMicrelecFile(const QStringList& comandi, const TImpostazioniECR& s)
{
    TRCCoreMicrelec link(s.fileInput, s.fileOutput, 30000, 1000);
    for (const QString& comando : comandi)
        link.QueueCommand(comando);
    link.SendCommandQueue();
}

void InviaScontrinoMicrelecFile(TFattura1& doc, const TImpostazioniECR& s, const QStringList& comandi)
{
    InviaMicrelecFile(comandi, s);
    if (!s.rt || s.ignoraRiferimentiScontrino)
        return;
    TRCCoreMicrelec link(s.fileInput, s.fileOutput, 30000, 1000);
    const QString stato = QFileInfo(s.fileOutput).absoluteDir().filePath(QStringLiteral("ReadInfo.xml"));
    auto errore = [&](const QString& causa) {
        return Exception(QStringLiteral("[%1]\r\n\r\nErrore durante la comunicazione col registratore di cassa: %2")
                             .arg(link.ClassName(), causa));
    };
    QFile::remove(stato);
    link.QueueCommand(QStringLiteral("READINFO:S;%1;").arg(stato));
    link.SendCommandQueue();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(s.attesaReadInfoMs);
    while (!QFileInfo::exists(stato)) {
        if (std::chrono::steady_clock::now() >= limite)
            return;
        QThread::msleep(TRCCoreMicrelec::PollMs);
    }
    QFile f(stato);
    while (!f.open(QIODevice::ReadOnly)) {
        if (std::chrono::steady_clock::now() >= limite)
            throw errore(QStringLiteral("impossibile accedere al file ReadInfo."));
        QThread::msleep(TRCCoreMicrelec::PollMs);
    }
    QXmlStreamReader xml(f.readAll());
    QString scontrino, azzeramento;
    bool trovato = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        trovato = true;
        if (xml.name() == QLatin1String("UltimoScontrinoFiscale"))
            scontrino = xml.readElementText();
        else if (xml.name() == QLatin1String("ProssimoAzzeramento"))
            azzeramento = xml.readElementText();
    }
    if (xml.hasError() || !trovato)
        throw errore(QStringLiteral("NO XML READINFO RESPONSE"));
    bool okN = false, okZ = false;
    const int n = scontrino.trimmed().toInt(&okN), z = azzeramento.trimmed().toInt(&okZ);
    if (okN && okZ) {
        doc.fiscalReceiptNumber = n;
        doc.ZReportNumber = z;
    }
}

namespace {

// After the forward request: the register's refusal means nothing was printed; a missing
// or malformed answer leaves the outcome unknown and is never taken for success.
void ControllaErrore(TRCCoreMicrelecRegivox& link, bool inoltrato)
{
    if (link.FLastErrorCode != 0)
        throw EStampaNonEseguita(QStringLiteral("Impossibile completare l'operazione sul registratore di cassa:\r\n\r\n")
                                 + link.LastErrorMessage());
    if (!inoltrato)
        throw Exception(link.LastErrorMessage());
}

} // namespace

void InviaMicrelecHost(TRCCoreMicrelecRegivox& link, const QStringList& comandi, const QString& ecrIp, int ecrPort)
{
    link.ClearCommandQueue();
    for (const QString& comando : comandi)
        link.QueueCommand(comando);
    if (!link.SendCommandQueue())
        throw EStampaNonEseguita(link.LastErrorMessage());
    ControllaErrore(link, link.SendQueueToECR(ecrIp, ecrPort));
}

void InviaScontrinoMicrelecHost(TRCCoreMicrelecRegivox& link, TFattura1& doc, const TImpostazioniECR& s,
                                const QStringList& comandi)
{
    const auto [ecrIp, ecrPort] = DestinazioneECR(doc.FEthEcrInfo);
    InviaMicrelecHost(link, comandi, ecrIp, ecrPort);
    for (;;) {
        InviaMicrelecHost(link, {QStringLiteral(",/105")}, QString(), 0);
        if (!RispostaECR(link.FLastReply).startsWith("2C"))
            break;
        const int risposta = Prompts().messageDlg(
            QStringLiteral("Stampante off-line (coperchio aperto o carta esaurita)!\r\nRisolvere il problema e premere Ok per proseguire con la stampa."),
            MsgDlgType::Warning, mbOK | mbCancel);
        if (risposta != mrOk)
            throw EAbort(QStringLiteral("Operazione annullata."));
    }
    if (s.rt && !s.ignoraRiferimentiScontrino) {
        const QStringList campi = QString::fromLatin1(RispostaECR(link.FLastReply)).split(u'/');
        bool okZ = false, okN = false;
        const int z = campi.value(4).trimmed().toInt(&okZ);
        const int n = campi.value(5).trimmed().toInt(&okN);
        if (okZ && okN) {
            doc.ZReportNumber = z;
            doc.fiscalReceiptNumber = n;
        }
    }
}

namespace {

template <typename Build>
void Stampa(TStampaECR& p, TViaMicrelec via, Build build, bool scontrino = false)
{
    const QStringList comandi = build();
    if (p.comandi)
        *p.comandi << comandi;
    if (p.soloComandi)
        return;
    if (via == TViaMicrelec::FileScambio) {
        if (scontrino)
            InviaScontrinoMicrelecFile(*p.documento, p.impostazioni, comandi);
        else
            InviaMicrelecFile(comandi, p.impostazioni);
        return;
    }
    TRCCoreMicrelecRegivox link(p.impostazioni.hostIp, p.impostazioni.hostPort, -1, -2);
    link.Connect();
    if (scontrino)
        InviaScontrinoMicrelecHost(link, *p.documento, p.impostazioni, comandi);
    else
        InviaMicrelecHost(link, comandi, QString(), 0);
    link.Disconnect();
}

} // namespace

void StampaScontrinoMicrelec(TStampaECR& p, TViaMicrelec via)
{
    Stampa(p, via, [&] { return ComandiScontrinoMicrelec(*p.documento, p.impostazioni, *p.dati); }, true);
}

void StampaProformaMicrelec(TStampaECR& p, TViaMicrelec via)
{
    Stampa(p, via, [&] { return ComandiProformaMicrelec(*p.documento, p.impostazioni, via); });
}

void StampaFatturaMicrelec(TStampaECR& p, TViaMicrelec via)
{
    Stampa(p, via, [&] { return ComandiFatturaMicrelec(*p.documento, p.impostazioni, *p.fattura); });
}

void StampaFatturaFiscaleMicrelec(TStampaECR& p, TViaMicrelec via)
{
    Stampa(p, via, [&] { return ComandiFatturaFiscaleMicrelec(*p.documento, p.impostazioni, *p.fattura, *p.dati); });
}

} // namespace variz
