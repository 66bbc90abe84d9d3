#include "hotel/fiscal/ecr/custom.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/invioregivox.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "common/core/codepage.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/register/rccorecustom.h"
#include "hotel/fiscal/register/rccorecustomregivox.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"

namespace variz {

namespace {

QString N9(int64_t v)
{
    return QStringLiteral("%1").arg(v, 9, 10, QLatin1Char('0'));
}

QString N(int64_t v, int cifre)
{
    return QStringLiteral("%1").arg(v, cifre, 10, QLatin1Char('0'));
}

QString Cent(Currency c)
{
    return N9(CentesimiECR(c));
}

QString Quantita(double q)
{
    return N9(int64_t(q * 1000));
}

QString Descr22(const QString& s)
{
    return QStringLiteral("22") + CampoFissoECR(s, 22);
}

// "3010132%-21.32s"
QString Riga(const QString& testo)
{
    QString t = CampoECR(testo, TCampoECR::Fisso).left(32);
    return QStringLiteral("3010132") + t.leftJustified(21, u' ');
}

QString Riga40(const QString& testo)
{
    return QStringLiteral("3010140") + CampoFissoECR(testo, 40);
}

const QString Separatore = QStringLiteral("3010132*") + QString(31, u' ');

// The card lines of both Custom receipts, each group after a separator line.
void RigheCard(QStringList& c, const TFattura1& f, const TImpostazioniECR& imp)
{
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("** Saldo Card: %1")};
    e.punti = QStringLiteral("** Punti Card: %1");
    e.nome = QStringLiteral("** Nome Card: %1");
    e.nomeSeguito = QStringLiteral("**          : %1");
    e.numero = QStringLiteral("** Numero Card: %1");
    for (const QStringList& g : RigheCardECR(f, imp, e)) {
        c << Separatore;
        for (const QString& r : g)
            c << Riga(r);
    }
}

QString Importo2n(Currency c, const TFormatSettings& fs)
{
    return CurrToStrF(c, FloatFormat::Number, 2, fs);
}

struct Costruzione
{
    TFattura1& f;
    const TImpostazioniECR& imp;
    QStringList c;

    void pagamento(const QString& comando, const QString& etichetta, Currency importo)
    {
        c << comando + Cent(importo) << RigaValoreCustomNet(etichetta, Importo2n(importo, imp.formato));
    }

    void linee()
    {
        const bool rt = imp.rt;
        const bool modoRT = imp.ModoRT();
        for (int i = 0; i < f.NumLinee(); ++i) {
            TLineaFattura1& l = f.Get(i);
            if (imp.saltaLineeAZero && l.importo == Currency())
                continue;
            if (l.piattoCopertoNonStampare && l.importo == Currency())
                continue;
            if (l.CodicePiatto == imp.codOmaggio)
                continue;
            if (l.quant == 0)
                l.quant = 1;
            if (l.prezzo == Currency())
                l.prezzo = l.importo;
            const QString descr = SostituisciAccentiECR(f.scontrinoHotel ? l.descrizione : l.descrizione.mid(6));
            const int rep = l.reparto == 0 ? 1 : l.reparto;
            auto r31 = [&](const QString& cod, int reparto, Currency v) {
                c << cod + N(reparto, 2) + Descr22(descr) + Cent(v);
            };
            auto r33 = [&](const QString& cod, Currency v) {
                c << cod + Quantita(l.quant) + N(rep, 3) + Descr22(descr) + Cent(v) + QStringLiteral("00");
            };
            if (l.importo >= Currency()) {
                if (rt && l.quant >= 0)
                    r33(QStringLiteral("33011"), l.prezzo);
                else
                    r31(QStringLiteral("31011"), rep, l.importo);
                if (modoRT && l.omaggio)
                    r33(QStringLiteral("3301G"), l.prezzo);
                continue;
            }
            const Currency neg = -l.importo;
            if (l.tipobase == tlCaparra) {
                if (!rt) {
                    r31(QStringLiteral("31014"), rep, neg);
                } else if (modoRT) {
                    if (imp.caparraGestioneFiscale == 0)
                        r31(QStringLiteral("3101F"), imp.caparraReparto, -l.prezzo);
                    else
                        f.caparraMultiuso += l.prezzo < Currency() ? -l.prezzo : l.prezzo;
                } else if (l.quant < 0) {
                    c << QStringLiteral("3003");
                    r31(QStringLiteral("31014"), rep, neg);
                } else {
                    r33(QStringLiteral("33014"), neg);
                }
                continue;
            }
            if (modoRT && l.CodicePiatto == imp.codCaparra) {
                // An advance: reversed on the receipt, or settled as a payment discount.
                if (imp.cardPrepagateGestioneFiscale == 0)
                    r31(QStringLiteral("3101F"), imp.cardPrepagateReparto > 0 ? imp.cardPrepagateReparto : 1, -l.prezzo);
                else
                    f.accontoMultiuso += neg;
                continue;
            }
            if (!rt || l.quant < 0) {
                c << QStringLiteral("3003");
                r31(QStringLiteral("31013"), rep, neg);
            } else if (modoRT) {
                c << QStringLiteral("3003");
                r33(QStringLiteral("33013"), neg);
            } else {
                r33(QStringLiteral("33013"), neg);
            }
        }
    }

    void pagamenti()
    {
        const bool modoRT = imp.ModoRT();
        if (f.imp_ccr > Currency())
            pagamento(QStringLiteral("300622CARTA DI CREDITO      "), QStringLiteral("CARTA DI CREDITO"), f.imp_ccr);
        if (f.imp_AltriPag > Currency())
            pagamento(QStringLiteral("300622ALTRI PAGAMENTI       "), QStringLiteral("ALTRI PAGAMENTI"), f.imp_AltriPag);
        if (f.imp_PagPendenti > Currency())
            pagamento(QStringLiteral("300622CARTA DI CREDITO      "), QStringLiteral("CARTA DI CREDITO"), f.imp_PagPendenti);

        auto segueFattura = [&](Currency v) {
            pagamento(QStringLiteral("3007510122SEGUE FATTURA         "), QStringLiteral("SEGUE FATTURA"), v);
        };
        auto nonRiscosso = [&] {
            if (f.nonPagatoBeni != Currency())
                pagamento(QStringLiteral("3007070122NON RISCOSSO BENI     "), QStringLiteral("NON RISCOSSO BENI"), f.nonPagatoBeni);
            if (f.nonPagatoServizi != Currency())
                pagamento(QStringLiteral("3007500122NON RISCOSSO SERVIZI  "), QStringLiteral("NON RISCOSSO SERVIZI"),
                          f.nonPagatoServizi);
        };
        if (modoRT) {
            SommaScontoAPagare(f, imp);
            if (f.pagatocard > Currency() && f.tipocard == tcAziendaleCredito) {
                if (f.pagatocard == f.totale)
                    segueFattura(f.pagatocard);
                else
                    nonRiscosso();
            } else if (f.pagatocard > Currency() && f.tipocard == tcPrivataCredito) {
                if (f.tipocliente == tcAgenzia)
                    segueFattura(f.pagatocard);
                else
                    nonRiscosso();
            } else if (f.pagatocard <= Currency() && f.nonpagato != Currency()) {
                if (f.tipocliente == tcAgenzia)
                    segueFattura(f.nonpagato);
                else
                    nonRiscosso();
            }
            if (f.scontoAPagare > Currency())
                c << QStringLiteral("3007530022") + CampoFissoECR(QStringLiteral("SCONTO A PAGARE"), 22) + Cent(f.scontoAPagare)
                  << RigaValoreCustomNet(QStringLiteral("SCONTO A PAGARE"), Importo2n(f.scontoAPagare, imp.formato));
        } else if (imp.pagatocardsospeso && f.pagatocard > Currency()) {
            pagamento(QStringLiteral("300522NON RISCOSSO          "), QStringLiteral("NON RISCOSSO"), f.pagatocard);
        } else if (f.nonpagato != Currency()) {
            pagamento(QStringLiteral("300522NON RISCOSSO          "), QStringLiteral("NON RISCOSSO"), f.nonpagato);
        }

        if (f.totbuoni != Currency()) {
            if (modoRT) {
                for (const TBuonoPasto& b : f.FBuoni)
                    if (b.quant != 0)
                        c << QStringLiteral("300705") + N(int64_t(b.quant), 2) + QStringLiteral("22BUONI PASTO           ") + Cent(b.valore);
            } else {
                c << QStringLiteral("300522BUONI PASTO           ") + Cent(f.totbuoni);
            }
            c << RigaValoreCustomNet(QStringLiteral("BUONI PASTO"), Importo2n(f.totbuoni, imp.formato));
        }

        const QString contanti = QStringLiteral("300422CONTANTI              ");
        // Cash is rounded to the cent (halves to even), not truncated.
        auto arrotondato = [](Currency v) { return N9(CentesimiPariECR(v)); };
        if (f.pagatocontanti > Currency()) {
            const Currency v = (!imp.pagatocardsospeso && f.importocardutilizzato > Currency() && f.pagatocard == Currency())
                                   ? f.pagatocontanti + f.importocardutilizzato
                                   : f.pagatocontanti;
            c << contanti + arrotondato(v) << RigaValoreCustomNet(QStringLiteral("TOTALE"), Importo2n(f.totale, imp.formato));
        } else if (!modoRT) {
            c << contanti + N9(0);
        } else if (!((f.nonpagato != Currency() && f.tipocliente == tcAgenzia) || f.pagato == Currency())) {
            c << contanti + ((imp.arrL502017 && f.arrotondamentoL502017 != Currency()) ? arrotondato(f.pagato) : N9(0));
        }
    }

    void coda()
    {
        for (const QString& p : f.FParzialiArray)
            c << Riga(p);
        if (!f.FParzialiArray.isEmpty())
            c << QStringLiteral("3010132") + QString(31, u' ');
        if (imp.progr_scontrini && f.num > 0)
            c << Separatore
              << Riga(f.suffix.isEmpty() ? QStringLiteral("** Rif.Int.Num. %1").arg(f.num)
                                         : QStringLiteral("** Rif.Int.Num. %1-%2").arg(f.num).arg(f.suffix));
        if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
            c << Separatore << Riga(QStringLiteral("C.F. ") + f.FCodiceFiscale);
        else if (!f.FPartitaIVA.isEmpty())
            c << Separatore << Riga(QStringLiteral("P.I. ") + f.FPartitaIVA);
        if (imp.progr_comande)
            c << QStringLiteral("3010432*") + QString(31, u' ')
              << QStringLiteral("3010432") + CampoECR(QStringLiteral("** Ord: %1").arg(f.progr_comanda), TCampoECR::Fisso).left(32).leftJustified(21, u' ');
        if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
            c << Separatore << Riga(QStringLiteral("** Tav: ") + f.tavolo);
        if (imp.stampa_cameriere && !f.cameriere.isEmpty())
            c << Separatore << Riga(QStringLiteral("** Cam: ") + TFattura1::NormalizzaTestoECR(f.cameriere));
        RigheCard(c, f, imp);
        if (imp.stampa_nomeutente && !imp.utente.isEmpty())
            c << Separatore << Riga(QStringLiteral("** %1: %2").arg(imp.desc_nomeutente, imp.utente));
        if (!imp.noteFisseScontrino.isEmpty())
            c << Separatore << Riga(TFattura1::NormalizzaTestoECR(imp.noteFisseScontrino));
        if (!f.FNoteFattura.isEmpty())
            c << Separatore << Riga(f.FNoteFattura);
        if (f.scontrinoHotel) {
            for (int n : {1, 2})
                if (!f.note[size_t(n)].isEmpty())
                    c << Riga40(f.note[size_t(n)]);
            bool dettaglio = false;
            if (!f.FDettaglioRettaHotel.isEmpty()) {
                c << QStringLiteral("3010132*** Dettaglio retta:            ");
                for (const QString& s : f.FDettaglioRettaHotel)
                    c << Riga40(s);
                dettaglio = true;
            }
            if (!f.FDettaglioCaparraHotel.isEmpty()) {
                if (dettaglio)
                    c << Separatore;
                c << QStringLiteral("3010132*** Dettaglio caparra:          ");
                for (const QString& s : f.FDettaglioCaparraHotel)
                    c << Riga40(SostituisciAccentiECR(s));
                c << Separatore;
                dettaglio = true;
            }
            if (f.FPagamentiScontrinoHotel.size() > 1 ||
                (f.FPagamentiScontrinoHotel.size() == 1 && !f.FPagamentiScontrinoHotel.first().isEmpty())) {
                if (dettaglio)
                    c << Separatore;
                c << QStringLiteral("3010132*** Dettaglio pagamenti:        ");
                for (const QString& s : f.FPagamentiScontrinoHotel)
                    c << Riga40(SostituisciAccentiECR(s));
            }
        }
        if (!f.intestaz[0].isEmpty() || !f.intestaz[1].isEmpty() || !f.intestaz[2].isEmpty()) {
            if (!f.contoAsporto || imp.asportoIntestaAuto) {
                c << Separatore;
                for (int i = 0; i < 4; ++i)
                    c << Riga40(TFattura1::NormalizzaTestoECR(f.intestaz[size_t(i)]));
                c << Separatore;
            }
        }
    }
};

// Characters 2 to 5 of a reply, as a number.
int NumeroRisposta(const QByteArray& reply)
{
    bool ok = false;
    const int n = reply.mid(1, 4).toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un numero valido").arg(QString::fromLatin1(reply.mid(1, 4))));
    return n;
}

// Sends the queue, forwards it and checks the host's code (cover open: recovered, no resend).
void InviaEControlla(TRCCoreCustomRegivox& link, const QStringList& comandi, const QString& ip, int porta)
{
    link.ClearCommandQueue();
    for (const QString& s : comandi)
        link.QueueCommand(s);
    link.SendCommandQueue();
    link.SendQueueToECR(ip, porta);
    ControllaErroreCustomHost(link, ip, porta);
}

// The document lines of the Custom documents: shape W, attributes, amounts.
struct DocumentoCustom
{
    const TImpostazioniECR& imp;
    TViaCustom via;
    int W;
    QStringList c;
    Currency totaleLinee;

    const TFormatSettings& fs() const { return imp.formato; }

    void riga(const QString& testo, char attributo = '1')
    {
        const QString t = CampoECR(testo, TCampoECR::Fisso);
        c << QStringLiteral("4003") + QLatin1Char(attributo) + QString::number(t.size()).rightJustified(2, u'0') + t;
    }
    void vuota() { riga(SpaziECR(W)); }
    void regola() { riga(QString(W, u'_')); }
    void piena(const QString& t) { riga(t.left(W).leftJustified(W, u' ')); }
    void totale(const QString& etichetta, Currency v)
    {
        riga(etichetta + u' ' + Format(QStringLiteral("%*.2n"), {Variant(W - int(etichetta.size()) - 1), Variant(v)}, fs()));
    }
    void linee(const TFattura1& f, const QString& pareggio = {})
    {
        for (int i = 0; i < f.NumLinee(); ++i) {
            const TLineaFattura1& l = f.Get(i);
            if (l.piattoCopertoNonStampare && l.importo == Currency())
                continue;
            if (via == TViaCustom::Host && imp.saltaLineeAZero && l.importo == Currency() && pareggio.isNull())
                continue;
            const Currency v = Currency::fromRaw(CentesimiPariECR(l.importo) * 100);
            const QString descr = l.importo < Currency() ? QStringLiteral("SCONTO") : SostituisciAccentiECR(l.descrizione);
            const QString testo = descr.left(W - 11).leftJustified(W - 11, u' ') + u' ' +
                                  Format(QStringLiteral("%10.2n"), {Variant(v)}, fs());
            const bool bilancio = !pareggio.isEmpty() && l.articolo == pareggio;
            if (bilancio)
                regola();
            riga(testo, bilancio ? '4' : '1');
            totaleLinee += v;
        }
    }
    void numero(const TFattura1& f, bool notaCredito)
    {
        QString n = QString::number(f.num);
        if (!imp.suffissoAzFattura.isEmpty())
            n += u'/' + imp.suffissoAzFattura;
        if (!f.suffix.isEmpty())
            n += (via == TViaCustom::Host ? u'-' : u'/') + f.suffix;
        piena((notaCredito ? QStringLiteral("NOTA CREDITO N.") : QStringLiteral("FATTURA N.")) + n + QStringLiteral(" DEL ") +
              FormatDateTime(QStringLiteral("dd/mm/yy"), f.data, fs()));
        vuota();
        piena(QStringLiteral("SPETT.LE:"));
        for (int i = 0; i < 3; ++i) {
            if (f.intestaz[size_t(i)].trimmed().isEmpty())
                regola();
            else
                piena(f.intestaz[size_t(i)]);
        }
    }
    template <class Dati>
    void cortesia(Dati& dati, bool fiscale)
    {
        if (!CortesiaFatturaECR(*dati.fattura, dati, imp, W))
            return;
        vuota();
        if (!dati.emailPec.trimmed().isEmpty())
            piena(QStringLiteral("PEC ") + dati.emailPec);
        if (!dati.codDestPa.trimmed().isEmpty())
            piena(QStringLiteral("SdI ") + dati.codDestPa);
        vuota();
        for (const QByteArray& b : dati.righeCortesia) {
            const QString r = QString::fromLatin1(b);
            if (fiscale || via == TViaCustom::Host)
                piena(fiscale ? SostituisciAccentiECR(r) : r);
            else
                riga(SostituisciAccentiECR(r.leftJustified(W, u' ')));
        }
    }
    void notaFattura(const TFattura1& f)
    {
        if (via != TViaCustom::Host || f.FNoteFattura.isEmpty())
            return;
        piena(QStringLiteral("*"));
        piena(TFattura1::NormalizzaTestoECR(f.FNoteFattura));
        piena(QStringLiteral("*"));
    }
    // From the number line to the lines' rule: the fourth heading text as the two given.
    void corpo(const TFattura1& f, bool notaCredito, const QString& intestaz4a, const QString& intestaz4b)
    {
        vuota();
        numero(f, notaCredito);
        if (f.intestaz[3].trimmed().isEmpty()) {
            regola();
        } else {
            piena(intestaz4a);
            piena(intestaz4b);
        }
        vuota();
        linee(f);
        regola();
        vuota();
    }
    // "SOSPESO" and the card payment; what they take off the cash.
    Currency sospesoECarte(const TFattura1& f)
    {
        if ((imp.pagatocardsospeso && f.pagatocard > Currency()) || f.nonpagato != Currency())
            totale(QStringLiteral("SOSPESO"), f.nonpagato + f.pagatocard);
        if (f.imp_ccr > Currency())
            totale(QStringLiteral("CARTE/BANCOMAT"), f.imp_ccr);
        return f.imp_ccr + f.nonpagato + f.pagatocard;
    }
    // The order number, the invoice note and the VAT summary between blank lines.
    void chiusura(const TFattura1& f)
    {
        if (imp.progr_comande) {
            vuota();
            piena(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
        }
        notaFattura(f);
        vuota();
        riepilogoIva(f);
        vuota();
    }
    void riepilogoIva(const TFattura1& f)
    {
        for (int i = 1; i <= 3; ++i) {
            if (f.perciva[i] == Currency())
                continue;
            totale(QStringLiteral("IMPONIBILE"), Currency::fromRaw(CentesimiPariECR(f.imponibile[i]) * 100));
            const QString aliquota = CurrToStr(Currency::fromRaw(CentesimiPariECR(f.perciva[i]) * 100), fs());
            riga(QStringLiteral("IVA(") + aliquota.rightJustified(5, u' ') + QStringLiteral(")  ") +
                 Format(QStringLiteral("%*.2n"), {Variant(W - 12), Variant(Currency::fromRaw(CentesimiPariECR(f.iva[i]) * 100))}, fs()));
        }
    }
};

QString Nove(Currency v)
{
    return QString::number(CentesimiPariECR(v)).rightJustified(9, u'0');
}

Currency TotaleLinee(const TFattura1& f)
{
    Currency t;
    for (int i = 0; i < f.NumLinee(); ++i)
        if (!(f.Get(i).piattoCopertoNonStampare && f.Get(i).importo == Currency()))
            t += Currency::fromRaw(CentesimiPariECR(f.Get(i).importo) * 100);
    return t;
}

} // namespace

QString RigaValoreCustomNet(const QString& etichetta, const QString& valore)
{
    return QStringLiteral("7007") + CampoFissoECR(etichetta, 20) + CampoECR(valore, TCampoECR::Fisso).left(20).rightJustified(20, u' ');
}

QStringList ComandiScontrinoCustomNet(TFattura1& f, const TImpostazioniECR& imp)
{
    Costruzione b{f, imp, {}};
    if (imp.lotteriaScontrini && f.FCodiceFiscale.isEmpty() && f.FPartitaIVA.isEmpty() &&
        f.totale >= Currency::fromUnits(1) && !f.lotteriaScontriniCodice.isEmpty())
        b.c << QStringLiteral("301908") + CampoECR(f.lotteriaScontriniCodice, TCampoECR::Fisso).left(8).rightJustified(8, u' ');
    b.c << QStringLiteral("70081");
    b.linee();
    if (imp.ModoRT() && f.imp_coupon > Currency() && !f.elencoCoupon.isEmpty() && f.couponECRType == 2)
        b.c << QStringLiteral("3101F") + N(1, 2) + Descr22(QStringLiteral("Buono Monouso")) + Cent(f.pagatocard + f.imp_coupon);
    b.pagamenti();
    b.coda();
    b.c << (imp.ModoRT() ? QStringLiteral("30112") : QStringLiteral("3011")) << QStringLiteral("3013");
    return b.c;
}

void InviaScontrinoCustomNet(TRCCoreCustomRegivox& link, TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati,
                             const QStringList& comandi)
{
    // Until the batch goes out nothing can have been printed.
    try {
        if (!imp.rt)
            InviaEControlla(link, {QStringLiteral("30161")}, QString(), 0);
        InviaEControlla(link, {QStringLiteral("1011")}, QString(), 0);
        if (RispostaECR(link.FLastReply).startsWith('2')) {
            link.ClearCommandQueue();
            link.QueueCommand(QStringLiteral("3001822") + CampoFissoECR(QStringLiteral("ANNULLAMENTO"), 22) + N9(0));
            link.QueueCommand(QStringLiteral("3011"));
            link.QueueCommand(QStringLiteral("3013"));
            link.SendCommandQueue();
            ControllaErroreHost(link);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw EStampaNonEseguita(e.message());
    }
    const auto [ip, porta] = DestinazioneECR(f.FEthEcrInfo);
    InviaEControlla(link, comandi, ip, porta);
    if (imp.rt && !imp.ignoraRiferimentiScontrino) {
        InviaEControlla(link, {QStringLiteral("1104")}, ip, porta);
        f.ZReportNumber = NumeroRisposta(RispostaECR(link.FLastReply)) + 1;
        InviaEControlla(link, {QStringLiteral("1004")}, ip, porta);
        f.fiscalReceiptNumber = NumeroRisposta(RispostaECR(link.FLastReply));
        // The copy is printed by the default register, the one that keeps the journal.
        if (RistampaAutoECR(f, imp, dati))
            InviaEControlla(link,
                            {QStringLiteral("8002") + FormatDateTime(QStringLiteral("ddmmyy"), Date(), imp.formato) +
                             N(f.fiscalReceiptNumber, 4) + N(f.fiscalReceiptNumber, 4) + u'0'},
                            QString(), 0);
    }
}

QStringList ComandiProformaCustom(const TFattura1& f, const TImpostazioniECR& imp, TViaCustom via)
{
    DocumentoCustom d{imp, via, imp.LarghezzaDescrizione(32), {}, {}};
    d.c << QStringLiteral("70081") << QStringLiteral("40011") << QStringLiteral("4002");
    d.vuota();
    d.linee(f, via == TViaCustom::Seriale ? imp.descrizionePareggioBuoni : QString());
    d.regola();
    d.vuota();
    d.totale(QStringLiteral("TOTALE"), d.totaleLinee);
    if (f.totbuoni != Currency())
        d.totale(QStringLiteral("BUONI"), Currency::fromRaw(CentesimiPariECR(f.totbuoni) * 100));
    if (imp.casseAutoArrot_Attivo && f.arrotondamentoL502017 != Currency()) {
        if (via == TViaCustom::Host)
            d.vuota();
        d.piena(f.note[3]);
    }
    if (f.pagatocontanti != Currency() && f.totale + f.arrotondamentoL502017 < f.pagatocontanti) {
        d.totale(QStringLiteral("Pagamento contante"), f.pagatocontanti);
        d.totale(QStringLiteral("Resto"), f.pagatocontanti - f.totale - f.arrotondamentoL502017);
    }
    if (via == TViaCustom::Host && !f.note[0].isEmpty()) {
        d.regola();
        d.piena(f.note[0]);
        d.regola();
    }
    if (imp.progr_comande)
        d.piena(QStringLiteral("*** Prog.Com. %1").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        d.piena(QStringLiteral("*** Tav.: ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        d.piena(QStringLiteral("*** Cam.: ") + f.cameriere);
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        d.piena(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente, imp.utente));
    d.c << QStringLiteral("4004");
    return d.c;
}

QStringList ComandiFatturaCustom(DatiFatturaECR& dati, const TImpostazioniECR& imp, TViaCustom via)
{
    const TFattura1& f = *dati.fattura;
    DocumentoCustom d{imp, via, imp.LarghezzaDescrizione(36), {}, {}};
    d.c << QStringLiteral("70081") << QStringLiteral("70081") << QStringLiteral("40011") << QStringLiteral("4002");
    d.corpo(f, f.notaCredito, dati.intestazPrimaDiCF, dati.intestazDaCF);
    d.totale(QStringLiteral("TOTALE"), d.totaleLinee);
    Currency resto = d.totaleLinee;
    if (f.totbuoni != Currency()) {
        const Currency buoni = Currency::fromRaw(CentesimiPariECR(f.totbuoni) * 100);
        d.totale(QStringLiteral("BUONI"), buoni);
        resto = resto - buoni;
    }
    if (via == TViaCustom::Host)
        resto = resto - d.sospesoECarte(f);
    if (resto > Currency())
        d.totale(QStringLiteral("CONTANTI"), resto);
    d.cortesia(dati, false);
    d.chiusura(f);
    d.c << QStringLiteral("4004");
    return d.c;
}

QStringList ComandiFatturaFiscaleCustom(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp, TViaCustom via)
{
    const TFattura1& f = *dati.fattura;
    DocumentoCustom d{imp, via, imp.LarghezzaDescrizione(36), {}, {}};
    const Currency totale = TotaleLinee(f);
    d.c << QStringLiteral("70081") << QStringLiteral("70081") << QStringLiteral("400121") + Nove(totale) << QStringLiteral("4002");
    d.corpo(f, false, QStringLiteral("P.IVA ") + dati.partitaIvaCliente,
            (via == TViaCustom::Host ? QStringLiteral("C.F.") : QStringLiteral("C.F. ")) + dati.codFiscCliente);
    d.totale(QStringLiteral("TOTALE EURO"), d.totaleLinee);
    Currency linee = d.totaleLinee;
    if (via == TViaCustom::Host && f.totbuoni != Currency()) {
        const Currency buoni = Currency::fromRaw(CentesimiPariECR(f.totbuoni) * 100);
        d.totale(QStringLiteral("BUONI"), buoni);
        linee = linee - buoni;
    }
    const Currency totaleFattura = linee;
    linee = linee - d.sospesoECarte(f);
    if (f.imp_AltriPag > Currency())
        d.totale(QStringLiteral("ALTRI PAGAMEN."), f.imp_AltriPag);
    if (f.imp_PagPendenti > Currency())
        d.totale(QStringLiteral("CARTE/BANCOMAT"), f.imp_PagPendenti);
    const Currency contanti = linee - f.imp_AltriPag - f.imp_PagPendenti;
    if (contanti > Currency())
        d.totale(QStringLiteral("CONTANTI"), contanti);
    d.cortesia(dati, true);
    d.chiusura(f);
    d.c << QStringLiteral("4003F19TOTALE FATTURA EURO") + Nove(totaleFattura) << QStringLiteral("4006");
    return d.c;
}

QStringList ComandiScontrinoCustom(const TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati)
{
    QStringList c{QStringLiteral("70081")};
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        // The quantity heads the description ("%6g" and a blank): drop as much of it as
        // the quantity's text leaves room for.
        const int lq = int(FloatToStr(l.quant, imp.formato).size());
        const QString descr = SostituisciAccentiECR(l.descrizione.mid(lq <= 2 ? 4 : std::max(0, 6 - lq)));
        const int rep = l.reparto == 0 ? 1 : l.reparto;
        if (l.importo >= Currency()) {
            c << QStringLiteral("31011") + N(rep, 2) + Descr22(descr) + Cent(l.importo);
        } else {
            if (i == f.NumLinee() - 1)
                c << QStringLiteral("3003");
            c << QStringLiteral("3001322") + CampoFissoECR(descr, 22) + Cent(-l.importo);
        }
    }
    const auto valore = [&](const QString& etichetta, Currency v) {
        c << RigaValoreCustomNet(etichetta, CurrToStrF(v, FloatFormat::Number, 2, imp.formato));
    };
    const Currency nonRiscosso = (imp.pagatocardsospeso && f.pagatocard > Currency()) ? f.pagatocard : f.nonpagato;
    if (nonRiscosso != Currency()) {
        c << QStringLiteral("300522NON RISCOSSO          ") + Cent(nonRiscosso);
        valore(QStringLiteral("NON RISCOSSO"), nonRiscosso);
    }
    if (f.totbuoni != Currency()) {
        c << QStringLiteral("300522BUONI PASTO           ") + Cent(f.totbuoni)
          << QStringLiteral("3008132BUONI PASTO                     ");
        valore(QStringLiteral("BUONI PASTO"), f.totbuoni);
    }
    const auto pari = [](Currency v) { return N9(CentesimiPariECR(v)); };
    if (f.imp_ccr > Currency())
        c << QStringLiteral("300622CARTA CREDITO/BANCOMAT") + pari(f.imp_ccr);
    // The payment type's own description, whole (the register takes it as it is), with no
    // character that could end the command.
    const auto descrizione = [&dati](int id, const QString& altrimenti) {
        return CampoECR(dati.DescrizionePagamento(id).value_or(altrimenti), TCampoECR::Fisso);
    };
    if (f.imp_AltriPag > Currency())
        c << QStringLiteral("300422") + descrizione(f.cod_AltriPag, QStringLiteral("ALTRI PAGAMENTI")) + pari(f.imp_AltriPag);
    if (f.imp_PagPendenti > Currency())
        c << QStringLiteral("300622") + descrizione(f.cod_PagPendenti, QStringLiteral("CARTA CREDITO/BANCOMAT")) +
                 pari(f.imp_PagPendenti);
    const QString contanti = QStringLiteral("300422CONTANTI              ");
    if (f.pagatocontanti > Currency())
        c << contanti + pari((!imp.pagatocardsospeso && f.importocardutilizzato > Currency() && f.pagatocard == Currency())
                                 ? f.pagatocontanti + f.importocardutilizzato
                                 : f.pagatocontanti);
    else
        c << contanti + N9(0);
    valore(QStringLiteral("TOTALE"), f.totale);

    const auto commento = [&](const QString& testo, const QString& codice = QStringLiteral("3010132")) {
        c << Separatore << codice + CampoECR(testo, TCampoECR::Fisso).left(32).leftJustified(21, u' ');
    };
    if (imp.progr_scontrini && f.num > 0)
        commento(f.suffix.isEmpty() ? QStringLiteral("** Rif.Int.Num. %1").arg(f.num)
                                    : QStringLiteral("** Rif.Int.Num. %1-%2").arg(f.num).arg(f.suffix));
    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
        commento(QStringLiteral("C.F. ") + f.FCodiceFiscale);
    else if (!f.FPartitaIVA.isEmpty())
        commento(QStringLiteral("P.I. ") + f.FPartitaIVA);
    if (imp.progr_comande)
        commento(QStringLiteral("** Ord: %1").arg(f.progr_comanda), QStringLiteral("3010432"));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        commento(QStringLiteral("** Tav: ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        commento(QStringLiteral("** Cam: ") + f.cameriere);
    RigheCard(c, f, imp);
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        commento(QStringLiteral("** %1: %2").arg(imp.desc_nomeutente, imp.utente));
    if (!imp.noteFisseScontrino.isEmpty())
        commento(imp.noteFisseScontrino);
    c << QStringLiteral("3011") << QStringLiteral("3013");
    return c;
}

void InviaScontrinoCustomSeriale(TRCCoreFrameRC& link, const QStringList& comandi)
{
    const auto invia = [&link](const QString& body) { link.SendCommand(EncodeCodePage(body, CodePage::Windows1252), 5, true); };
    // Until the receipt's lines go out nothing can have been printed.
    try {
        invia(QStringLiteral("30161"));
        invia(QStringLiteral("1011"));
        if (link.FLastReply.size() > 9 && link.FLastReply.at(8) == '1') {
            invia(QStringLiteral("3001822") + CampoFissoECR(QStringLiteral("ANNULLAMENTO"), 22) + N9(0));
            invia(QStringLiteral("3011"));
            invia(QStringLiteral("3013"));
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw EStampaNonEseguita(e.message());
    }
    for (const QString& body : comandi)
        invia(body);
    // The cover-open code (16) leaves the receipt to be completed on the register.
    const int codice = CodiceErroreCustom(link.FLastReply);
    if (codice > 0 && codice != 16)
        ControllaRispostaCustom(link);
}

void InviaComandiCustomSeriale(TRCCoreFrameRC& link, const QStringList& comandi, bool checkFirst)
{
    for (int i = 0; i < comandi.size(); ++i) {
        link.SendCommand(EncodeCodePage(comandi[i], CodePage::Windows1252), 5, true);
        if (i > 0 || checkFirst)
            ControllaRispostaCustom(link);
    }
}

void RegistraRendererCustom(TTabellaStampaECR& tabella)
{
    const auto seriale = [](TLavoroECR& job, const QStringList& comandi) {
        const TCollegamento& c = job.impostazioni->collegamento;
        TRCCoreCustom link(c.port, c.baud, c.databits, c.parity, c.stopbits, c.flowcontrol);
        link.Connect();
        InviaComandiCustomSeriale(link, comandi, job.tipo != TECRDocumento::Proforma);
    };
    const auto host = [](TLavoroECR& job, const QStringList& comandi) {
        const TImpostazioniECR& imp = *job.impostazioni;
        TRCCoreCustomRegivox link(imp.hostIp, imp.hostPort, -1, imp.hostTimeoutMs);
        ConnettiHostECR(link);
        link.ClearCommandQueue();
        for (const QString& s : comandi)
            link.QueueCommand(s);
        link.SendCommandQueue();
        const auto [ip, porta] = DestinazioneECR(job.fattura->FEthEcrInfo);
        link.SendQueueToECR(ip, porta);
        ControllaErroreHost(link);
        link.Disconnect();
    };
    const auto documenti = [&tabella](TViaCustom via, std::initializer_list<int> protocolli, const TInvioECR& invio) {
        RegistraRendererECR(tabella, TECRDocumento::Proforma, protocolli,
                            [via](TLavoroECR& job) { return ComandiProformaCustom(*job.fattura, *job.impostazioni, via); }, invio);
        RegistraRendererECR(tabella, TECRDocumento::Fattura, protocolli,
                            [via](TLavoroECR& job) { return ComandiFatturaCustom(*job.datiFattura, *job.impostazioni, via); }, invio);
        RegistraRendererECR(
            tabella, TECRDocumento::FatturaFiscale, protocolli,
            [via](TLavoroECR& job) { return ComandiFatturaFiscaleCustom(*job.datiFattura, *job.impostazioni, via); }, invio);
    };
    documenti(TViaCustom::Seriale, {4, 12}, seriale);
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {4, 12},
        [](TLavoroECR& job) { return ComandiScontrinoCustom(*job.fattura, *job.impostazioni, *job.dati); },
        [](TLavoroECR& job, const QStringList& comandi) {
            const TCollegamento& c = job.impostazioni->collegamento;
            TRCCoreCustom link(c.port, c.baud, c.databits, c.parity, c.stopbits, c.flowcontrol);
            try {
                link.Connect();
            } catch (const Exception& e) {
                throw EStampaNonEseguita(e.message());
            }
            InviaScontrinoCustomSeriale(link, comandi);
        });
    documenti(TViaCustom::Host, {13}, host);

    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {13},
        [](TLavoroECR& job) { return ComandiScontrinoCustomNet(*job.fattura, *job.impostazioni); },
        [](TLavoroECR& job, const QStringList& comandi) {
            const TImpostazioniECR& imp = *job.impostazioni;
            TRCCoreCustomRegivox link(imp.hostIp, imp.hostPort, -1, imp.hostTimeoutMs);
            ConnettiHostECR(link);
            InviaScontrinoCustomNet(link, *job.fattura, imp, *job.dati, comandi);
            link.Disconnect();
        });
}

} // namespace variz
