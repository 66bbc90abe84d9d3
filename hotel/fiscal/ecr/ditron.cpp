#include "hotel/fiscal/ecr/ditron.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/core/variant.h"
#include "common/text/textformat.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/couponecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/driverfilesenders.h"
#include "hotel/fiscal/register/rcdriverexchange.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <thread>

namespace variz {

namespace {

// Ditron numbers carry "." and no digit grouping.
TFormatSettings Punto(const TImpostazioniECR& imp)
{
    TFormatSettings fs = imp.formato;
    fs.DecimalSeparator = u'.';
    return fs;
}

QString Q(const QString& testo)
{
    return u'\'' + TestoDitron(testo) + u'\'';
}

QString Msg(const QString& testo)
{
    return QStringLiteral("PRMSG RIGA=") + Q(testo);
}

const QString MessaggioRiferimenti = QStringLiteral(
    "Collegamento con il registratore di cassa interrotto:\r\nNon è stato possibile leggere i riferimenti "
    "dell'ultimo scontrino stampato.\r\n\r\nRisolvere il problema e riavviare il programma");

} // namespace

QString TestoDitron(const QString& testo)
{
    QString s = testo.normalized(QString::NormalizationForm_D);
    s.removeIf([](QChar ch) { return ch.category() == QChar::Mark_NonSpacing; });
    s.replace(u'\'', u' ');
    return CampoECR(s, TCampoECR::Apostrofi);
}

QStringList ComandiScontrinoDitron(TFattura1& f, const TImpostazioniECR& imp)
{
    const TFormatSettings punto = Punto(imp);
    const auto F = [&](Currency v) { return CurrToStrF(v, FloatFormat::Fixed, 2, punto); };
    const auto G = [&](double q) { return Format(QStringLiteral("%g"), {Variant(q)}, punto); };
    const int larghezza = imp.LarghezzaDescrizione(18);
    const auto D = [&](const QString& s) { return Q(s.left(larghezza)); };
    const bool rt = imp.ModoRT();

    QStringList c{QStringLiteral("CLEAR"), QStringLiteral("CHIAVE REG")};
    if (imp.lotteriaScontrini && f.FCodiceFiscale.isEmpty() && f.FPartitaIVA.isEmpty() &&
        f.totale >= Currency::fromUnits(1) && !f.lotteriaScontriniCodice.isEmpty())
        c << QStringLiteral("INP TERM=167")
          << QStringLiteral("INP ALFA='%1', TERM=145").arg(TestoDitron(f.lotteriaScontriniCodice).left(8), 8);

    for (int i = 0; i < f.NumLinee(); ++i) {
        TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        if (rt && l.CodicePiatto == imp.cardPrepagateBuonoMonouso &&
            ((f.pagatocard > Currency() && imp.cardPrepagateGestioneFiscale == 0) ||
             (f.imp_coupon > Currency() && !f.elencoCoupon.isEmpty() && f.couponECRType == 2)))
            continue;
        if (l.CodIoConto > 0) {
            c << QStringLiteral("INP NUM=%1,TERM=26").arg(F(l.importo)) << QStringLiteral("INP NUM=%1,TERM=67").arg(l.CodIoConto);
            continue;
        }
        const QString descr = f.scontrinoHotel ? l.descrizione : l.descrizione.mid(7);
        const int rep = l.reparto == 0 ? 1 : l.reparto;
        if (l.quant == 0.0)
            l.quant = 1.0;
        if (l.importo >= Currency()) {
            if (l.quant == 1.0)
                c << QStringLiteral("VEND REP=%1,PREZZO=%2,DES=%3").arg(rep).arg(F(l.importo), D(descr));
            else
                c << QStringLiteral("VEND REP=%1,QTY=%2,PREZZO=%3,DES=%4").arg(rep).arg(G(l.quant), F(l.prezzo), D(descr));
            if (rt && l.omaggio) {
                const QString omaggio = QStringLiteral("OMAGGIO ") + descr;
                if (l.quant == 1.0)
                    c << QStringLiteral("VEND REP=%1, PRE=%2, DES=%3, OMAGGIO").arg(rep).arg(F(l.importo), D(omaggio));
                else
                    c << QStringLiteral("VEND REP=%1, QTY=%2, PREZZO=%3, DES=%4, OMAGGIO")
                             .arg(rep)
                             .arg(G(l.quant), F(l.prezzo), D(omaggio));
            }
        } else {
            const QString pos = F(-l.importo);
            if (rt && l.tipobase == tlCaparra) {
                if (imp.caparraGestioneFiscale != 0)
                    f.caparraMultiuso += -l.importo;
                else
                    c << QStringLiteral("VEND REP=%1,PREZZO=%2,DES=%3,STOACC").arg(imp.caparraReparto).arg(pos, D(descr));
            } else if (rt && l.CodicePiatto == imp.codCaparra) {
                if (imp.cardPrepagateGestioneFiscale != 0)
                    f.accontoMultiuso += -l.importo;
                else
                    c << QStringLiteral("VEND REP=%1,PREZZO=%2,DES=%3,STOACC").arg(imp.cardPrepagateReparto).arg(pos, D(descr));
            } else {
                c << QStringLiteral("SCONTO VALORE=%1,SUBT,DESCR=%2").arg(pos, D(descr));
            }
        }
    }
    if (rt && ((f.pagatocard > Currency() && (f.tipocard == tcAziendalePrepagata || f.tipocard == tcPrivataPrepagata) &&
                imp.cardPrepagateGestioneFiscale == 0) ||
               (f.imp_coupon > Currency() && !f.elencoCoupon.isEmpty() && f.couponECRType == 2)))
        c << QStringLiteral("VEND REP=%1,PREZZO=%2,DES=%3,BUOMON")
                 .arg(imp.cardPrepagateReparto)
                 .arg(F(f.pagatocard + f.imp_coupon), D(QStringLiteral("Buono Monouso")));

    // Printed texts.
    if (imp.progr_scontrini && f.num > 0)
        c << Msg(f.suffix.isEmpty() ? QStringLiteral("*** Rif.Int.Num. %1 ***").arg(f.num)
                                    : QStringLiteral("*** Rif.Int.Num. %1-%2 ***").arg(f.num).arg(f.suffix));
    if (imp.progr_comande)
        c << Msg(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << Msg(QStringLiteral("*** Tav.: ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << Msg(QStringLiteral("*** Cam.: ") + TFattura1::NormalizzaTestoECR(f.cameriere));
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("***"), QStringLiteral("Saldo Card: %1"), QStringLiteral("***")};
    e.punti = QStringLiteral("*** Punti card: %1");
    e.nome = QStringLiteral("*** Nome card: %1");
    e.nomeSeguito = QStringLiteral("***          : %1");
    e.numero = QStringLiteral("***Numero Card: %1");
    e.formato = &punto;
    for (const QStringList& g : RigheCardECR(f, imp, e))
        for (const QString& r : g)
            c << Msg(r);
    if (!f.elencoCoupon.isEmpty()) {
        const QStringList codici = CodiciCouponECR(f.elencoCoupon);
        for (qsizetype i = 0; i < codici.size(); ++i)
            c << Msg((i == 0 ? QStringLiteral("***Coupon: ") : SpaziECR(11)) + codici[i]);
    }
    if (!imp.noteFisseScontrino.isEmpty())
        c << Msg(TFattura1::NormalizzaTestoECR(imp.noteFisseScontrino));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << Msg(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente, imp.utente));

    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
        c << QStringLiteral("INP NUM=2,TERM=35") << QStringLiteral("INP ALFA=%1,TERM=145").arg(Q(f.FCodiceFiscale));
    else if (!f.FPartitaIVA.isEmpty())
        c << QStringLiteral("INP NUM=2,TERM=35") << QStringLiteral("INP ALFA=%1,TERM=145").arg(Q(f.FPartitaIVA));
    if (!f.FNoteFattura.isEmpty())
        for (const QString& r : WrapLines(f.FNoteFattura, 46))
            c << Msg(TFattura1::NormalizzaTestoECR(r));

    if (f.scontrinoHotel) {
        for (size_t n : {size_t(1), size_t(2)})
            if (!f.note[n].isEmpty())
                c << Msg(f.note[n]);
        if (!f.FDettaglioRettaHotel.isEmpty()) {
            c << Msg(QStringLiteral("*** Dettaglio retta:"));
            for (const QString& s : f.FDettaglioRettaHotel)
                c << Msg(s);
        }
        if (!f.FDettaglioCaparraHotel.isEmpty()) {
            if (!f.FDettaglioRettaHotel.isEmpty())
                c << Msg(QStringLiteral("***"));
            c << Msg(QStringLiteral("*** Dettaglio caparra:"));
            for (const QString& s : f.FDettaglioCaparraHotel)
                c << Msg(TFattura1::NormalizzaTestoECR(s));
            c << Msg(QStringLiteral("***"));
        }
        const QStringList& pag = f.FPagamentiScontrinoHotel;
        if (pag.size() > 1 || (pag.size() == 1 && !pag.first().isEmpty())) {
            if (!f.FDettaglioRettaHotel.isEmpty() || !f.FDettaglioCaparraHotel.isEmpty())
                c << Msg(QStringLiteral("***"));
            c << Msg(QStringLiteral("*** Dettaglio pagamenti:"));
            for (const QString& s : pag)
                c << Msg(TFattura1::NormalizzaTestoECR(s));
        }
    }
    if ((!f.intestaz[0].isEmpty() || !f.intestaz[1].isEmpty() || !f.intestaz[2].isEmpty()) &&
        (!f.contoAsporto || imp.asportoIntestaAuto)) {
        c << Msg(QStringLiteral("***"));
        for (size_t i = 0; i < 4; ++i)
            c << Msg(FixedWidth(TFattura1::NormalizzaTestoECR(f.intestaz[i]), 32, false));
        c << Msg(QStringLiteral("***"));
    }

    // Payments.
    const auto chius = [&](int t, Currency v) { c << QStringLiteral("CHIUS T=%1,IMP=%2").arg(t).arg(F(v)); };
    Currency resto = f.totale - f.caparraMultiuso;
    for (auto [v, t] : {std::pair{f.imp_ccr, 5}, std::pair{f.imp_AltriPag, 1}, std::pair{f.imp_PagPendenti, 5}})
        if (v > Currency()) {
            chius(t, v);
            resto -= v;
        }
    if (!(resto > Currency() || (resto == Currency() && f.imp_ccr == Currency() && f.imp_AltriPag == Currency() &&
                                  f.imp_PagPendenti == Currency())))
        return c;

    const auto buoni = [&] {
        if (f.totbuoni <= Currency())
            return;
        if (rt) {
            for (const TBuonoPasto& b : f.FBuoni)
                for (int n = 0; n < b.quant; ++n)
                    chius(14, b.valore);
        } else if (imp.ditronSubtender) {
            c << QStringLiteral("INP NUM=%1, TERM=125").arg(F(f.totbuoni));
        } else {
            chius(4, f.totbuoni);
        }
    };
    const auto nonPagati = [&] {
        if (f.nonPagatoBeni != Currency())
            chius(2, f.nonPagatoBeni);
        if (f.nonPagatoServizi != Currency())
            chius(11, f.nonPagatoServizi);
    };
    const auto scontoDifferito = [&] {
        if ((f.caparraMultiuso > Currency() && imp.caparraGestioneFiscale == 1) ||
            (f.accontoMultiuso > Currency() && imp.cardPrepagateGestioneFiscale == 1) ||
            (f.imp_coupon > Currency() && (f.couponECRType == 3 || f.couponECRType == 4))) {
            f.scontoAPagare += f.caparraMultiuso + f.accontoMultiuso + f.imp_coupon;
            c << QStringLiteral("CHIUS T=30,IMP = %1").arg(F(f.scontoAPagare));
        }
    };
    if (imp.pagatocardsospeso && f.pagatocard > Currency()) {
        if (resto > f.totbuoni + f.pagatocard)
            chius(1, resto - f.totbuoni - f.pagatocard);
        buoni();
        if (!rt) {
            c << QStringLiteral("CHIUS T=2");
        } else if (f.tipocard == tcAziendaleCredito) {
            if (f.pagatocard == f.totale)
                c << QStringLiteral("CHIUS T=13");
            else
                nonPagati();
        } else if (f.tipocard == tcPrivataCredito) {
            if (f.tipocliente == tcAgenzia)
                c << QStringLiteral("CHIUS T=13");
            else
                nonPagati();
        } else if (imp.cardPrepagateGestioneFiscale == 1) {
            f.scontoAPagare += f.pagatocard;
            chius(4, f.scontoAPagare);
        } else {
            c << QStringLiteral("CHIUS");
        }
    } else if (f.totbuoni != Currency() || f.nonpagato != Currency()) {
        buoni();
        if (resto > f.totbuoni + f.nonpagato)
            chius(1, resto - f.totbuoni - f.nonpagato);
        if (f.nonpagato > Currency()) {
            if (!rt) {
                c << QStringLiteral("CHIUS T=2");
            } else {
                scontoDifferito();
                if (f.tipocliente == tcAgenzia)
                    c << QStringLiteral("CHIUS T=13");
                else
                    nonPagati();
            }
        }
    } else {
        if (rt)
            scontoDifferito();
        if (f.pagatocontanti <= Currency())
            c << QStringLiteral("CHIUS T=1");
        else
            chius(1, (!imp.pagatocardsospeso && f.importocardutilizzato > Currency() && f.pagatocard == Currency())
                         ? f.pagatocontanti + f.importocardutilizzato
                         : f.pagatocontanti);
    }
    return c;
}

bool RiferimentiDitron(TFattura1& f, const QStringList& righe)
{
    const QString riga = righe.value(0);
    bool ok = false;
    const int chiusura = riga.mid(0, 4).toInt(&ok);
    if (!ok) {
        Messaggio(MessaggioRiferimenti);
        return false;
    }
    f.ZReportNumber = chiusura;
    bool okNumero = false;
    const int numero = riga.mid(4, 4).toInt(&okNumero);
    if (okNumero)
        f.fiscalReceiptNumber = numero;
    return true;
}

void InviaScontrinoDitron(TFattura1& f, const TImpostazioniECR& imp, const QStringList& comandi)
{
    QStringList lista = comandi;
    InviaComandiFileScambio(lista, false, imp.invio);
    if (!imp.rt || imp.ignoraRiferimentiScontrino)
        return;
    const QString cartella =
        QFileInfo(imp.invio.ExchangeFile(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("scontrino.out"))).absolutePath();
    const QString riferimenti = QDir(cartella).filePath(QStringLiteral("Ultimo_Sco.txt"));
    QFile::remove(riferimenti);
    // The path is the driver's own, written as it is.
    lista = QStringList{QStringLiteral("INFO CODICE=10,FILE='%1'").arg(CampoECR(riferimenti, TCampoECR::Apostrofi))};
    InviaComandiFileScambio(lista, false, imp.invio);
    QStringList righe;
    if (!TRCDriverExchange::ReadLines(riferimenti, righe) || righe.isEmpty()) {
        QFile::remove(riferimenti);
        Messaggio(MessaggioRiferimenti);
        return;
    }
    QFile::remove(riferimenti);
    RiferimentiDitron(f, righe);
}

void RegistraRendererDitron(TTabellaStampaECR& tabella)
{
    // A document goes after the reset, in an exchange of its own.
    const auto documento = [](TLavoroECR& job, const QStringList& comandi) {
        QStringList reset{QStringLiteral("CLEAR"), QStringLiteral("CHIAVE REG"), QStringLiteral("INP TERM=37")};
        InviaComandiFileScambio(reset, false, job.impostazioni->invio);
        QStringList lista = comandi;
        InviaComandiFileScambio(lista, false, job.impostazioni->invio);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {1},
        [](TLavoroECR& job) { return ComandiProformaDitron(*job.fattura, *job.impostazioni); }, documento);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {1},
        [](TLavoroECR& job) { return ComandiFatturaDitron(*job.datiFattura, *job.impostazioni); },
        [documento](TLavoroECR& job, const QStringList& comandi) {
            documento(job, comandi);
            // The driver prints one copy before it takes the next.
            std::this_thread::sleep_for(std::chrono::seconds(2));
        });
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {1},
        [](TLavoroECR& job) { return ComandiFatturaFiscaleDitron(*job.datiFattura, *job.impostazioni); }, documento);
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {1},
        [](TLavoroECR& job) { return ComandiScontrinoDitron(*job.fattura, *job.impostazioni); },
        [](TLavoroECR& job, const QStringList& comandi) { InviaScontrinoDitron(*job.fattura, *job.impostazioni, comandi); });
}

} // namespace variz
