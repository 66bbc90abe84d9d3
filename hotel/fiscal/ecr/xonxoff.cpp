#include "hotel/fiscal/ecr/xonxoff.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/documenti3i.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/scontrinovirgolette.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/sarema.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"
#include <cmath>

namespace variz {

namespace {

QString Cent(Currency c)
{
    return QString::number(CentesimiECR(c));
}

QString Q(const QString& testo)
{
    return u'"' + TestoVirgolette(testo) + u'"';
}

QString Msg(const QString& testo)
{
    return Q(testo) + u'@';
}

QString Riga35(const QString& testo)
{
    return Q(CampoFissoECR(testo, 35)) + u'@';
}

// A quantity that shows no cents with two decimals.
bool QuantitaIntera(double q)
{
    const double r = std::round(q * 100) / 100;
    return r == std::floor(r);
}

struct Scontrino
{
    TFattura1& f;
    const TImpostazioniECR& imp;
    int variante;
    bool modoRT;
    QStringList c;

    void tender(Currency v, const char* codice) { c << Cent(v) + u'H' + QLatin1String(codice) + u'T'; }

    bool couponTipo2() const
    {
        return f.imp_coupon > Currency() && !f.elencoCoupon.isEmpty() && f.couponECRType == 2;
    }

    QString descrizione(const TLineaFattura1& l) const
    {
        const int w = imp.LarghezzaDescrizione(15);
        if (f.scontrinoHotel)
            return l.descrizione;
        const QString d = SostituisciAccentiECR(l.descrizione).toUpper();
        if (variante == 5 && l.quant > 1)
            return d.mid(7, w);
        if (QuantitaIntera(l.quant))
            return d.mid(3, w);
        return d.left(w);
    }

    // The sale and discount lines; true when one of them has an amount.
    bool linee()
    {
        bool vendite = false;
        const int gestioneCard = imp.cardPrepagateGestioneFiscale;
        for (int i = 0; i < f.NumLinee(); ++i) {
            const TLineaFattura1& l = f.Get(i);
            if (l.piattoCopertoNonStampare && l.importo == Currency())
                continue;
            if (l.CodicePiatto == imp.codOmaggio)
                continue;
            if (modoRT && l.CodicePiatto == imp.cardPrepagateBuonoMonouso &&
                ((f.pagatocard > Currency() && gestioneCard == 0) || couponTipo2()))
                continue;
            const int rep = l.reparto == 0 ? 1 : l.reparto;
            if (l.importo >= Currency()) {
                if (variante == 5 && l.quant > 1) {
                    c << Q(descrizione(l)) + Format(QStringLiteral("%g*"), {Variant(l.quant)}, imp.formato) +
                             QStringLiteral("%1H%2R").arg(Cent(l.prezzo)).arg(rep);
                    if (modoRT && l.omaggio)
                        c << Cent(Currency::fromDouble(l.prezzo.toDouble() * l.quant)) + QStringLiteral("H17M");
                } else {
                    c << Q(descrizione(l)) + QStringLiteral("%1H%2R").arg(Cent(l.importo)).arg(rep);
                }
            } else {
                const Currency pos = -l.importo;
                if (modoRT && l.tipobase == tlCaparra) {
                    if (imp.caparraGestioneFiscale == 0)
                        c << QStringLiteral("=") << Cent(pos) + QStringLiteral("H18M");
                    else
                        f.caparraMultiuso += pos;
                } else if (modoRT && l.CodicePiatto == imp.codCaparra) {
                    if (gestioneCard == 0)
                        c << Cent(pos) + QStringLiteral("H16M");
                    else
                        f.accontoMultiuso += pos;
                } else {
                    if (variante == 4)
                        c << QStringLiteral("=");
                    c << u'=' + Cent(pos) + QStringLiteral("H4M");
                }
            }
            if (l.importo != Currency())
                vendite = true;
        }
        if (modoRT && ((f.pagatocard > Currency() &&
                        (f.tipocard == tcAziendalePrepagata || f.tipocard == tcPrivataPrepagata) && gestioneCard == 0) ||
                       couponTipo2()))
            c << QStringLiteral("=") << Cent(f.pagatocard + f.imp_coupon) + QStringLiteral("H16M");
        return vendite;
    }

    void piede()
    {
        if (imp.progr_scontrini && f.num > 0)
            c << Msg(f.suffix.isEmpty() ? QStringLiteral("** RIF.ORD.NUM. %1").arg(f.num)
                                        : QStringLiteral("** RIF.ORD.NUM. %1-%2").arg(f.num).arg(f.suffix));
        if (imp.progr_comande)
            c << Msg(QStringLiteral("** ORD: %1").arg(f.progr_comanda));
        if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
            c << Msg(QStringLiteral("*** TAV.: ") + f.tavolo.toUpper());
        if (imp.stampa_cameriere && !f.cameriere.isEmpty())
            c << Msg(QStringLiteral("*** CAM.: ") + TFattura1::NormalizzaTestoECR(f.cameriere));
        TEtichetteCardECR e;
        e.saldo = {QStringLiteral("***"), QStringLiteral("Saldo Card: %1"), QStringLiteral("***")};
        e.punti = QStringLiteral("*** Punti card: %1");
        e.nome = QStringLiteral("*** Nome card: %1");
        e.nomeSeguito = QStringLiteral("***          : %1");
        e.numero = QStringLiteral("*** Numero card: %1");
        for (const QStringList& g : RigheCardECR(f, imp, e))
            for (const QString& r : g)
                c << Msg(r);
        if (imp.stampa_nomeutente && !imp.utente.isEmpty())
            c << Msg(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente.toUpper(), imp.utente.toUpper()));
        if (!f.elencoCoupon.isEmpty()) {
            bool primo = true;
            for (const QString& coupon : f.elencoCoupon.split(u'@')) {
                // A coupon without its third field prints an empty name rather than nothing,
                // so that the lines still match the coupons used.
                const QStringList campi = coupon.split(u';');
                const QString nome = campi.size() > 2 ? campi[2] : QString();
                c << Msg((primo ? QStringLiteral("*** Coupon: ") : QStringLiteral("***         ")) + nome);
                primo = false;
            }
        }
        if (!imp.noteFisseScontrino.isEmpty())
            c << Msg(TFattura1::NormalizzaTestoECR(imp.noteFisseScontrino));
    }

    void cliente()
    {
        if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
            c << Q(f.FCodiceFiscale.left(16)) + QStringLiteral("@39F");
        else if (!f.FPartitaIVA.isEmpty())
            c << Q(f.FPartitaIVA.size() > 11 ? f.FPartitaIVA.right(11) : f.FPartitaIVA.rightJustified(11, u'0')) +
                     QStringLiteral("@39F");
    }

    void dettagliHotel()
    {
        if (!f.scontrinoHotel)
            return;
        for (int n : {1, 2})
            if (!f.note[size_t(n)].isEmpty())
                c << Riga35(f.note[size_t(n)]);
        bool prima = false;
        if (!f.FDettaglioRettaHotel.isEmpty()) {
            c << Msg(QStringLiteral("*** Dettaglio retta:"));
            for (const QString& s : f.FDettaglioRettaHotel)
                c << Riga35(s);
            prima = true;
        }
        if (!f.FDettaglioCaparraHotel.isEmpty()) {
            if (prima)
                c << Msg(QString());
            c << Msg(QStringLiteral("*** Dettaglio caparra:"));
            for (const QString& s : f.FDettaglioCaparraHotel)
                c << Riga35(SostituisciAccentiECR(s));
            c << Msg(QString());
            prima = true;
        }
        const QStringList& pag = f.FPagamentiScontrinoHotel;
        if (pag.size() > 1 || (pag.size() == 1 && !pag.first().isEmpty())) {
            if (prima)
                c << Msg(QString());
            c << Msg(QStringLiteral("*** Dettaglio pagamenti:"));
            for (const QString& s : pag)
                c << Riga35(SostituisciAccentiECR(s));
        }
    }

    void intestazione()
    {
        if ((f.intestaz[0].isEmpty() && f.intestaz[1].isEmpty() && f.intestaz[2].isEmpty()) ||
            (f.contoAsporto && !imp.asportoIntestaAuto))
            return;
        c << Msg(QString());
        for (int i = 0; i < 4; ++i)
            c << Riga35(CampoFissoECR(TFattura1::NormalizzaTestoECR(f.intestaz[size_t(i)]), 32));
        c << Msg(QString());
    }

    void lotteria()
    {
        if (imp.lotteriaScontrini && f.FCodiceFiscale.isEmpty() && f.FPartitaIVA.isEmpty() &&
            f.totale >= Currency::fromUnits(1) && !f.lotteriaScontriniCodice.isEmpty())
            c << Q(f.lotteriaScontriniCodice) + QStringLiteral("@39F");
    }

    void pagamenti(bool vendite)
    {
        Currency resto = f.totale - f.caparraMultiuso;
        const auto paga = [&](Currency v, const char* codice) {
            if (v > Currency()) {
                tender(v, codice);
                resto -= v;
            }
        };
        paga(f.imp_ccr, "3");
        paga(f.imp_AltriPag, "1");
        paga(f.imp_PagPendenti, "3");
        const auto nonRiscossi = [&] {
            if (f.nonPagatoBeni != Currency())
                tender(f.nonPagatoBeni, "6");
            if (f.nonPagatoServizi != Currency())
                tender(f.nonPagatoServizi, "50");
        };
        if (modoRT) {
            if (f.accontoMultiuso > Currency() && imp.cardPrepagateGestioneFiscale == 1)
                f.scontoAPagare = f.accontoMultiuso;
            if (f.caparraMultiuso > Currency() && imp.caparraGestioneFiscale == 1)
                f.scontoAPagare += f.caparraMultiuso;
            if (f.imp_coupon > Currency() && (f.couponECRType == 3 || f.couponECRType == 4))
                f.scontoAPagare += f.imp_coupon;
            if (f.pagatocard > Currency() && (f.tipocard == tcAziendaleCredito || f.tipocard == tcPrivataCredito)) {
                resto -= f.pagatocard;
                if (f.tipocard == tcAziendaleCredito || f.tipocliente == tcAgenzia)
                    tender(f.pagatocard, "51");
                else
                    nonRiscossi();
            } else if (f.pagatocard > Currency()) {
                if (imp.cardPrepagateGestioneFiscale == 1) {
                    resto -= f.pagatocard;
                    f.scontoAPagare += f.pagatocard;
                }
            } else if (f.nonpagato != Currency()) {
                resto -= f.nonpagato;
                if (f.tipocliente == tcAgenzia)
                    tender(f.nonpagato, "51");
                else
                    nonRiscossi();
            }
            if (f.scontoAPagare != Currency())
                tender(f.scontoAPagare, "53");
        } else if (imp.pagatocardsospeso && f.pagatocard > Currency()) {
            resto -= f.pagatocard;
            const bool parte = f.totale - f.pagatocard > Currency();
            if (variante == 1 || variante == 2)
                c << (parte ? Cent(f.pagatocard) + QStringLiteral("H6T") : QStringLiteral("6T"));
            else if (variante == 3)
                c << (parte ? Cent(f.pagatocard) + QStringLiteral("H5T") : QStringLiteral("5T"));
            else if (variante == 4)
                c << (parte ? Cent(f.pagatocard) + QStringLiteral("H5T") : QStringLiteral("6T"));
            else
                c << (parte ? Cent(f.pagatocard) + QStringLiteral("H12M0G") : QStringLiteral("12M0G"));
        }
        if (f.nonpagato + f.totbuoni > Currency()) {
            resto -= f.nonpagato + f.totbuoni;
            const bool buoni = f.totbuoni > Currency(), nonpagato = f.nonpagato > Currency();
            switch (variante) {
            case 1:
                if (buoni)
                    tender(f.totbuoni, "5");
                if (nonpagato)
                    c << QStringLiteral("12M");
                break;
            case 5:
                if (!buoni)
                    break;
                if (modoRT) {
                    for (const TBuonoPasto& b : f.FBuoni)
                        for (int n = 0; n < int(b.quant); ++n)
                            tender(b.valore, "5");
                } else {
                    tender(f.totbuoni, "5");
                    if (nonpagato)
                        tender(f.nonpagato, "6");
                }
                break;
            case 2:
                if (buoni)
                    tender(f.totbuoni, "6");
                if (nonpagato)
                    tender(f.nonpagato, "6");
                break;
            case 3:
            case 4:
                if (buoni)
                    tender(f.totbuoni, "6");
                if (nonpagato && resto == Currency())
                    c << QStringLiteral("5T");
                break;
            default:
                break;
            }
        }
        const bool conCarta = !imp.pagatocardsospeso && f.importocardutilizzato > Currency() && f.pagatocard == Currency();
        if (variante == 3 || variante == 4) {
            if (f.nonpagato > Currency() && resto > Currency()) {
                tender(resto, "1");
                c << QStringLiteral("5T");
            } else if (vendite && (resto > Currency() || f.totale == Currency())) {
                if (f.pagatocontanti > Currency())
                    tender(conCarta ? f.pagatocontanti + f.importocardutilizzato : f.pagatocontanti, "1");
                else
                    c << QStringLiteral("1T");
            }
            return;
        }
        if (!vendite || !(resto > Currency() || f.totale == Currency()))
            return;
        if (f.pagatocontanti <= Currency() || f.pagatocontanti == resto) {
            c << QStringLiteral("1T");
            return;
        }
        if (conCarta)
            tender(f.pagatocontanti + f.importocardutilizzato, "1");
        else if (modoRT && imp.arrL502017)
            tender(f.pagatocontanti > resto + f.arrotondamentoL502017 || f.arrotondamentoL502017 > Currency()
                       ? f.pagatocontanti
                       : resto,
                   "1");
        else
            tender(f.pagatocontanti, "1");
    }
};

} // namespace

int VarianteXonXoff(const TImpostazioniECR& imp)
{
    bool ok = false;
    const int v = imp.tipoXonXoff.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un valore intero valido per \"7Ext_Rc_TipoXonXoff\".")
                                .arg(imp.tipoXonXoff));
    return v;
}

QStringList ComandiScontrinoXonXoff(TFattura1& f, const TImpostazioniECR& imp)
{
    Scontrino s{f, imp, VarianteXonXoff(imp), imp.ModoRT(), {}};
    const bool vendite = s.linee();
    s.piede();
    s.cliente();
    s.dettagliHotel();
    s.intestazione();
    s.lotteria();
    s.pagamenti(vendite);
    return vendite ? s.c : QStringList();
}

QStringList ComandiProformaXonXoff(const TFattura1& f, const TImpostazioniECR& imp)
{
    const auto marcata = [](const QString& t) { return Msg(TFattura1::NormalizzaTestoECR(t)); };
    QStringList c{QStringLiteral("a"), QStringLiteral("j"), Msg({}), Msg({}), Msg({})};
    RigheVociTesto3I(c, f, imp);
    if (!f.note[0].isEmpty()) {
        const QString regola = Msg(QString(imp.charLinea > 0 ? imp.charLinea : 30, u'_'));
        c << regola << marcata(f.note[0]) << regola;
    }
    if (imp.progr_comande)
        c << marcata(QStringLiteral("*** Ord: %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << marcata(QStringLiteral("*** Tav: %1 ***").arg(f.tavolo));
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << marcata(QStringLiteral("*** Cam: %1 ***").arg(f.cameriere));
    if (imp.stampa_residuocard)
        c << marcata(QStringLiteral("*** Nom.Card: %1 ***").arg(f.nomecard))
          << marcata(QStringLiteral("*** Res.Card: %1 ***").arg(CurrToStr(f.residuoCard, imp.formato)));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << marcata(QStringLiteral("*** %1: %2 ***").arg(imp.desc_nomeutente, imp.utente));
    c << Msg({}) << RigaImportoTesto3I(QStringLiteral("T0TALE"), f.totale, imp);
    if (imp.casseAutoArrot_Attivo && f.arrotondamentoL502017 != Currency())
        c << marcata(f.note[3]);
    c << QStringLiteral("J");
    return c;
}

QStringList ComandiFatturaXonXoff(DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    TDialettoTesti3I d;
    d.separatoreSerie = u'/';
    d.cortesiaChiusa = true;
    return ComandiFattura3I(dati, imp, d);
}

namespace {

const QString Regola30(30, u'_');

// The fiscal invoice of one variant: the texts are cleared as the register prints them.
struct FatturaFiscale
{
    DatiFatturaFiscaleECR& dati;
    TFattura1& f;
    int variante;
    QStringList c;

    static QString Pulito(const QString& t) { return u'"' + TSarema::ClearString(t) + u'"'; }
    void riga38(const QString& t) { c << Pulito(t) + QStringLiteral("@38F"); }
    // A printed line of the variant: "@38F" lines in 1, 2 and 5, "@" lines in 3.
    void riga(const QString& t)
    {
        if (variante == 3)
            c << Pulito(t) + u'@';
        else
            riga38(t);
    }
    // Variant 4 prints some texts as they are; they still cannot end their quotes.
    void testo4(const QString& t) { c << Q(t) + u'@'; }

    QString n(int cifre) const { return QString::number(f.num).rightJustified(cifre, u'0'); }

    void apertura()
    {
        if (variante == 1)
            c << QStringLiteral("9F");
        if (variante == 3)
            c << QStringLiteral("190F") << QStringLiteral("a") << u'"' + n(5) + QStringLiteral("\"19F");
        else if (variante == 4)
            c << QStringLiteral("a") << u'"' + n(4) + QStringLiteral("\"@") << QStringLiteral("99F");
        else
            c << QStringLiteral("a");
    }

    void intestazione()
    {
        for (int i = 0; i < 3; ++i) {
            const QString& r = f.intestaz[size_t(i)];
            const bool vuota = r.trimmed().isEmpty();
            if (variante == 3)
                c << Pulito(vuota ? Regola30 : r) + QString::number(192 + i) + u'F';
            else if (variante == 4 && !vuota)
                testo4(r);
            else
                riga38(vuota ? Regola30 : r);
        }
        const auto senza = [](QString s, const QString& via) { return s.remove(via).trimmed(); };
        const QString& piva = dati.partitaIvaCliente;
        const QString& cf = dati.codFiscCliente;
        const bool quarta = !f.intestaz[3].trimmed().isEmpty();
        if (variante == 3) {
            QString t = Regola30;
            if (quarta && !piva.isEmpty())
                t = senza(piva, QStringLiteral("P. IVA: "));
            else if (quarta && !cf.isEmpty())
                t = senza(senza(cf, QStringLiteral("P. IVA: ")), QStringLiteral("CF: "));
            c << Pulito(t) + QStringLiteral("195F");
        } else if (variante == 4 && quarta && !piva.isEmpty()) {
            testo4(QStringLiteral("P. IVA: ") + piva);
        } else if (variante == 4 && quarta && !cf.isEmpty()) {
            testo4(cf);
        } else if (quarta && !piva.isEmpty()) {
            riga38(variante == 2   ? senza(piva, QStringLiteral("P. IVA: "))
                   : variante == 5 ? piva + QStringLiteral("     ")
                                   : piva);
        } else {
            riga38(quarta && !cf.isEmpty() ? cf : Regola30);
        }
        if (variante == 1 || variante == 2)
            c << u'"' + n(5) + QStringLiteral("\"101M");
        else if (variante == 5)
            c << QStringLiteral("00000101M");
        else if (variante == 4)
            c << QStringLiteral("937F");
    }

    void articolo(const QString& descrizione, double quant, Currency prezzo, int reparto)
    {
        const int64_t cent = CentesimiECR(prezzo);
        if (cent > 0) {
            TFormatSettings punto = TFormatSettings::Italian();
            punto.DecimalSeparator = u'.';
            const QString q = Format(QStringLiteral("%.2f"), {Variant(Currency::fromDouble(quant).toDouble())}, punto);
            c << Pulito(descrizione) + q + u'*' + QString::number(cent) + u'H' + QString::number(reparto) + u'R';
        } else if (cent < 0) {
            c << u'=' + QString::number(-cent) + QStringLiteral("H4M");
        }
    }

    void linee()
    {
        for (int i = 0; i < f.NumLinee(); ++i) {
            TLineaFattura1& l = f.Get(i);
            if (l.piattoCopertoNonStampare && l.importo == Currency())
                continue;
            const int rep = l.reparto == 0 ? 1 : l.reparto;
            if (l.quant == 0 && l.prezzo == Currency() && l.importo != Currency()) {
                l.quant = 1;
                l.prezzo = l.importo;
            } else if (variante == 3 && l.quant == 0) {
                l.quant = 1;
            }
            if (l.prezzo == Currency() && l.importo != Currency())
                articolo(l.articolo, 1, l.importo, rep);   // never dropped, never multiplied
            else
                articolo(l.articolo, l.quant, l.prezzo, rep);
        }
    }

    void cortesia(const TImpostazioniECR& imp)
    {
        if (!CortesiaFatturaECR(f, dati, imp, 30))
            return;
        const bool sdi = !dati.codDestPa.trimmed().isEmpty();
        if (variante == 4) {
            riga38(Regola30);
            if (sdi)
                testo4(QStringLiteral("SdI ") + dati.codDestPa);
            riga38(Regola30);
        } else {
            riga(Regola30);
            if (variante != 3 && !dati.emailPec.trimmed().isEmpty())
                riga(QStringLiteral("PEC ") + dati.emailPec);
            if (sdi)
                riga(QStringLiteral("SdI ") + dati.codDestPa);
            riga(Regola30);
        }
        for (const QByteArray& r : dati.righeCortesia) {
            const QString t = CampoFissoECR(TSarema::ClearString(QString::fromLatin1(r)), 30);
            if (variante == 4)
                riga38(t);
            else
                riga(t);
        }
    }
};

} // namespace

QStringList ComandiFatturaFiscaleXonXoff(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp)
{
    const int variante = VarianteXonXoff(imp);
    if (variante < 1 || variante > 5)
        throw Exception(QStringLiteral("Impossibile stampare fattura fiscale!\r\nVerificare le impostazioni del registro "
                                       "di cassa e selezionare un protocollo esteso valido!"));
    FatturaFiscale ff{dati, *dati.fattura, variante, {}};
    ff.apertura();
    ff.intestazione();
    ff.linee();
    ff.cortesia(imp);
    ff.c << QStringLiteral("1T");
    return ff.c;
}

namespace {

void InviaComandiXonXoff(TLavoroECR& job, const QStringList& comandi)
{
    if (comandi.isEmpty())
        return;
    TRCSendContext ctx;
    ctx.link = job.impostazioni->collegamento;
    ctx.link.flowcontrol = 0;
    InviaComandiSarema(comandi, ctx, job.impostazioni->ritardoComandiMs);
}

// The fiscal invoice goes out without the pause between commands.
void InviaFatturaFiscaleXonXoff(TLavoroECR& job, const QStringList& comandi)
{
    TRCSendContext ctx;
    ctx.link = job.impostazioni->collegamento;
    InviaComandiSarema(comandi, ctx, 0);
}

} // namespace

void RegistraRendererXonXoff(TTabellaStampaECR& tabella)
{
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {5},
        [](TLavoroECR& job) { return ComandiScontrinoXonXoff(*job.fattura, *job.impostazioni); }, &InviaComandiXonXoff);
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {5},
        [](TLavoroECR& job) { return ComandiProformaXonXoff(*job.fattura, *job.impostazioni); }, &InviaComandiXonXoff);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {5},
        [](TLavoroECR& job) { return ComandiFatturaXonXoff(*job.datiFattura, *job.impostazioni); }, &InviaComandiXonXoff);
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {5},
        [](TLavoroECR& job) { return ComandiFatturaFiscaleXonXoff(*job.datiFattura, *job.impostazioni); },
        &InviaFatturaFiscaleXonXoff);
}

} // namespace variz
