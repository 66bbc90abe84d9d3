#include "hotel/fiscal/ecr/scontrinovirgolette.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/impostazioniecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"
#include <cmath>

namespace variz {

QString TestoVirgolette(const QString& testo)
{
    QString s = testo;
    s.replace(u'"', u'\'');
    return CampoECR(s, TCampoECR::Virgolette);
}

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

bool QuantitaIntera(double q)
{
    const double r = std::round(q * 100) / 100;
    return r == std::floor(r);
}

} // namespace

QStringList ComandiScontrinoVirgolette(TFattura1& f, const TImpostazioniECR& imp, const TDialettoVirgolette& d,
                                       int w, const QString& nazione)
{
    QStringList c;
    const bool modoRT = imp.ModoRT() && d.comandiRT;
    if (!d.suffissoLotteria.isEmpty() && imp.lotteriaScontrini && f.FCodiceFiscale.isEmpty() &&
        f.FPartitaIVA.isEmpty() && f.totale >= Currency::fromUnits(1) && !f.lotteriaScontriniCodice.isEmpty())
        c << Q(f.lotteriaScontriniCodice) + d.suffissoLotteria;

    bool contenuto = false;
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        QString descr = SostituisciAccentiECR(l.descrizione).toUpper();
        if (d.descrizioneHotelIntera && f.scontrinoHotel)
            descr = descr.left(w);
        else if (QuantitaIntera(l.quant))
            descr = descr.mid(3, w);
        else
            descr = descr.left(w);
        const int rep = l.reparto == 0 ? 1 : l.reparto;
        if (l.importo >= Currency()) {
            c << Q(descr) + QStringLiteral("%1H%2R").arg(Cent(l.importo)).arg(rep);
            if (modoRT && l.omaggio)
                c << QStringLiteral("13M");
        } else {
            const Currency pos = -l.importo;
            if (modoRT && l.tipobase == tlCaparra) {
                if (imp.caparraGestioneFiscale == 0)
                    c << QStringLiteral("%1H14M").arg(Cent(pos));
                else
                    f.caparraMultiuso += pos;
            } else if (modoRT && l.CodicePiatto == imp.codCaparra) {
                // An advance: reversed on the receipt, or settled as a payment discount.
                if (imp.cardPrepagateGestioneFiscale == 0)
                    c << QStringLiteral("%1H14M").arg(Cent(pos));
                else
                    f.accontoMultiuso += pos;
            } else {
                c << QStringLiteral("=%1H4M").arg(Cent(pos));
            }
        }
        if (l.importo != Currency())
            contenuto = true;
    }
    if (!contenuto)
        return {};

    if (imp.progr_scontrini && f.num > 0)
        c << Msg(f.suffix.isEmpty() ? QStringLiteral("** RIF.ORD.NUM. %1").arg(f.num)
                                    : QStringLiteral("** RIF.ORD.NUM. %1-%2").arg(f.num).arg(f.suffix));
    if (imp.progr_comande)
        c << Msg(QStringLiteral("** ORD: %1").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << Msg(QStringLiteral("*** TAV.: ") + f.tavolo.toUpper());
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << Msg(QStringLiteral("*** CAM.: ") +
                 (d.normalizzaCameriere ? TFattura1::NormalizzaTestoECR(f.cameriere) : f.cameriere).toUpper());
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("***"), QStringLiteral("Saldo Card: %1"), QStringLiteral("***")};
    e.punti = QStringLiteral("*** Punti card: %1");
    e.nome = QStringLiteral("*** Nome card: %1");
    e.nomeSeguito = QStringLiteral("***          : %1");
    e.numero = QStringLiteral("*** Numero card: %1");
    e.normalizzaNome = d.normalizzaNote;
    for (const QStringList& g : RigheCardECR(f, imp, e))
        for (const QString& r : g)
            c << Msg(r);
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << Msg(d.etichettaUtente.arg(imp.desc_nomeutente.toUpper(), imp.utente.toUpper()));
    if (!imp.noteFisseScontrino.isEmpty())
        c << Msg((d.normalizzaNote ? TFattura1::NormalizzaTestoECR(imp.noteFisseScontrino) : imp.noteFisseScontrino).toUpper());

    // The customer's fiscal identifier.
    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA) {
        c << Q(f.FCodiceFiscale.left(16)) + QStringLiteral("@39F");
    } else if (!f.FPartitaIVA.isEmpty()) {
        const bool italiana = !d.nazionePartitaIva || nazione == QLatin1String("I") || nazione == QLatin1String("IT") ||
                              nazione == QLatin1String("RSM");
        if (italiana)
            c << Q(f.FPartitaIVA.size() > 11 ? f.FPartitaIVA.right(11) : f.FPartitaIVA.rightJustified(11, u'0')) +
                     QStringLiteral("@39F");
    }

    if (d.dettagliHotel) {
        auto riga35 = [&](const QString& s) { c << Q(CampoFissoECR(s, 35)) + u'@'; };
        if (f.scontrinoHotel) {
            for (int n : {1, 2})
                if (!f.note[size_t(n)].isEmpty())
                    riga35(f.note[size_t(n)]);
            bool prima = false;
            if (!f.FDettaglioRettaHotel.isEmpty()) {
                c << Msg(QStringLiteral("*** Dettaglio retta:"));
                for (const QString& s : f.FDettaglioRettaHotel)
                    riga35(s);
                prima = true;
            }
            if (!f.FDettaglioCaparraHotel.isEmpty()) {
                if (prima)
                    c << Msg(QString());
                c << Msg(QStringLiteral("*** Dettaglio caparra:"));
                for (const QString& s : f.FDettaglioCaparraHotel)
                    riga35(SostituisciAccentiECR(s));
                c << Msg(QString());
                prima = true;
            }
            if (f.FPagamentiScontrinoHotel.size() > 1 ||
                (f.FPagamentiScontrinoHotel.size() == 1 && !f.FPagamentiScontrinoHotel.first().isEmpty())) {
                if (prima)
                    c << Msg(QString());
                c << Msg(QStringLiteral("*** Dettaglio pagamenti:"));
                for (const QString& s : f.FPagamentiScontrinoHotel)
                    riga35(SostituisciAccentiECR(s));
            }
        }
        if ((!f.intestaz[0].isEmpty() || !f.intestaz[1].isEmpty() || !f.intestaz[2].isEmpty()) &&
            (!f.contoAsporto || imp.asportoIntestaAuto)) {
            c << Msg(QString());
            for (int i = 0; i < 4; ++i)
                riga35(CampoFissoECR(TFattura1::NormalizzaTestoECR(f.intestaz[size_t(i)]), 32));
            c << Msg(QString());
        }
    }

    // Tenders.
    auto tender = [&](Currency v, const QString& n) { c << QStringLiteral("%1H%2T").arg(Cent(v), n); };
    Currency resto = f.totale - f.caparraMultiuso;
    for (auto [v, n] : {std::pair{f.imp_ccr, QStringLiteral("3")}, std::pair{f.imp_AltriPag, QStringLiteral("1")},
                        std::pair{f.imp_PagPendenti, QStringLiteral("3")}})
        if (v > Currency()) {
            tender(v, n);
            resto = resto - v;
        }
    auto nonRiscossi = [&] {
        if (f.nonPagatoBeni != Currency())
            tender(f.nonPagatoBeni, d.nonRiscossoBeni);
        if (f.nonPagatoServizi != Currency())
            tender(f.nonPagatoServizi, d.nonRiscossoServizi);
    };
    if (modoRT) {
        SommaScontoAPagare(f, imp);
        if (f.pagatocard > Currency() && (f.tipocard == tcAziendaleCredito || f.tipocard == tcPrivataCredito)) {
            resto = resto - f.pagatocard;
            const bool segue = f.tipocard == tcAziendaleCredito ? f.pagatocard == f.totale : f.tipocliente == tcAgenzia;
            if (segue)
                tender(f.pagatocard, d.segueFattura);
            else
                nonRiscossi();
        } else if (f.pagatocard <= Currency() && f.nonpagato != Currency()) {
            if (f.tipocliente == tcAgenzia)
                tender(f.nonpagato, d.segueFattura);
            else
                nonRiscossi();
        }
        if (f.scontoAPagare != Currency())
            tender(f.scontoAPagare, d.scontoAPagare);
    } else if (imp.pagatocardsospeso && f.pagatocard > Currency()) {
        resto = resto - f.pagatocard;
        if (f.totale - f.pagatocard > Currency())
        {
            if (d.cartaSospesa.isEmpty())
                tender(f.pagatocard, d.nonRiscosso);
            else
                c << d.cartaSospesa.arg(Cent(f.pagatocard));
        }
        else
            c << (d.cartaSospesaTotale.isEmpty() ? d.nonRiscosso + u'T' : d.cartaSospesaTotale);
    }
    if (f.nonpagato + f.totbuoni > Currency()) {
        resto = resto - (f.nonpagato + f.totbuoni);
        if (f.totbuoni > Currency() && !d.buoni.isEmpty()) {
            if (modoRT) {
                for (const TBuonoPasto& b : f.FBuoni)
                    if (b.quant != 0)
                        c << QStringLiteral("%1*%2H%3T").arg(int64_t(b.quant)).arg(Cent(b.valore), d.buoni);
            } else {
                tender(f.totbuoni, d.buoni);
            }
        }
        if (!d.nonPagatoEsplicito.isEmpty() && f.nonpagato > Currency())
            tender(f.nonpagato, d.nonPagatoEsplicito);
        if (d.chiusuraNonPagato && f.nonpagato > Currency() && resto == Currency())
            c << d.nonRiscosso + u'T';
    }
    if (d.chiusuraNonPagato && f.nonpagato > Currency() && resto > Currency()) {
        tender(resto, QStringLiteral("1"));
        c << d.nonRiscosso + u'T';
    } else if (resto > Currency() || f.totale == Currency()) {
        if (f.pagatocontanti > Currency())
            tender((!imp.pagatocardsospeso && f.importocardutilizzato > Currency() && f.pagatocard == Currency())
                       ? f.pagatocontanti + f.importocardutilizzato
                       : f.pagatocontanti,
                   QStringLiteral("1"));
        else
            c << QStringLiteral("1T");
    }
    return c;
}

} // namespace variz
