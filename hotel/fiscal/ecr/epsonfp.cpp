#include "hotel/fiscal/ecr/epsonfp.h"
#include "common/core/clock.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/text/textformat.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/rccoreepsonfp.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"
#include <cmath>

namespace variz {

namespace {

QString Comando(int flag, int numero, const QString& dati)
{
    return QString::number(flag) + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) + dati;
}

QString Cifre(int64_t v, int cifre)
{
    return QStringLiteral("%1").arg(v, cifre, 10, QLatin1Char('0'));
}

// A fixed-width text field: the printer's fields have no delimiter, so only control
// characters need to go.
QString Campo(const QString& testo, int larghezza)
{
    return CampoFissoECR(testo, larghezza);
}

struct ScontrinoEpsonFP
{
    TFattura1& f;
    const TImpostazioniECR& imp;
    IDatiECR& dati;
    QStringList c;
    int64_t resto = 0;
    int contatore = 1;

    void cmd(int numero, const QString& d) { c << Comando(1, numero, d); }
    void descrittiva(const QString& testo)
    {
        cmd(67, QStringLiteral("01") + Campo(QString::number(contatore++) + testo, 40));
    }
    void piede(const QString& testo, const QString& tipo = QStringLiteral("01"))
    {
        cmd(78, QStringLiteral("012") + Cifre(contatore++, 2) + tipo + Campo(testo, 40));
    }

    bool saltata(const TLineaFattura1& l) const
    {
        if (imp.ModoRT() && l.importo == Currency())
            return true;
        if (l.piattoCopertoNonStampare && l.importo == Currency())
            return true;
        if (l.CodicePiatto == imp.codOmaggio)
            return true;
        const bool coupon2 = f.imp_coupon > Currency() && !f.elencoCoupon.isEmpty() && f.couponECRType == 2;
        return imp.ModoRT() && l.CodicePiatto == imp.cardPrepagateBuonoMonouso &&
               ((f.pagatocard > Currency() && imp.cardPrepagateGestioneFiscale == 0) || coupon2);
    }

    void linee()
    {
        const int n = imp.LarghezzaDescrizione(25);
        const int nVecchi = imp.LarghezzaDescrizione(20);
        for (int i = 0; i < f.NumLinee(); ++i) {
            TLineaFattura1& l = f.Get(i);
            if (saltata(l))
                continue;
            if (l.quant == 0)
                l.quant = 1;
            if (l.prezzo == Currency())
                l.prezzo = l.importo;
            // The first characters of the text hold the quantity column.
            QString descr = SostituisciAccentiECR(l.descrizione.mid(f.FContoRomana ? 5 : 7).left(n));
            if (l.quant < 0 && l.importo == Currency()) {
                l.quant = -l.quant;
                descr = u'-' + descr;
            }
            const int rep = l.reparto == 0 ? 1 : l.reparto;
            if (l.importo < Currency()) {
                const int64_t cent = CentesimiPariECR(-l.importo);
                resto -= cent;
                if (imp.epsonFP90)
                    cmd(83, QStringLiteral("01") + Campo(descr, n) + Cifre(cent, 9) +
                                (i == f.NumLinee() - 1 ? u'1' : u'3') + QStringLiteral("011"));
                else
                    cmd(24, QStringLiteral("01") + Cifre(cent, 9));
                continue;
            }
            int64_t q = int64_t(std::nearbyint(l.quant * 1000));
            if (q == 0)
                q = 1000;
            const int64_t p = CentesimiPariECR(l.prezzo);
            resto += int64_t(std::round(double(q) / 1000.0 * double(p)));
            if (imp.epsonFP90)
                cmd(80, QStringLiteral("01") + Campo(descr, n) + Cifre(q, 7) + Cifre(p, 9) + Cifre(rep, 2) + u'1');
            else
                cmd(IsWholeAmount(Currency::fromDouble(l.quant)) ? 4 : 5,
                    QStringLiteral("01") + Cifre(i, 40) + Campo(descr, nVecchi) + Cifre(q, 7) + u'1' + Cifre(p, 9) +
                        Cifre(rep, 2));
        }
    }

    void descrittive()
    {
        if (imp.progr_scontrini && f.num > 0)
            descrittiva(f.suffix.isEmpty() ? QStringLiteral("*** Rif.Int.Num. %1 ***").arg(f.num)
                                           : QStringLiteral("*** Rif.Int.Num. %1-%2 ***").arg(f.num).arg(f.suffix));
        if (imp.progr_comande)
            descrittiva(QStringLiteral("*** Ordine numero: %1 ***").arg(f.progr_comanda));
        if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
            descrittiva(QStringLiteral("*** Tav.: ") + f.tavolo);
        if (imp.stampa_cameriere && !f.cameriere.isEmpty())
            descrittiva(QStringLiteral("*** Cam.: ") + TFattura1::NormalizzaTestoECR(f.cameriere));
        TEtichetteCardECR e;
        e.saldo = {QStringLiteral("*** Saldo Card: %1")};
        e.punti = QStringLiteral("*** Punti card: %1");
        e.nome = QStringLiteral("*** Nome card: %1");
        e.nomeSeguito = QStringLiteral("***          : %1");
        e.numero = QStringLiteral("*** Numero Card: %1");
        for (const QStringList& g : RigheCardECR(f, imp, e))
            for (const QString& r : g)
                descrittiva(r);
        if (imp.stampa_nomeutente && !imp.utente.isEmpty())
            descrittiva(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente, imp.utente));
        if (!imp.noteFisseScontrino.isEmpty())
            descrittiva(QStringLiteral("*** ") + TFattura1::NormalizzaTestoECR(imp.noteFisseScontrino));
    }

    void cliente()
    {
        if (!imp.intestazione || f.intestaz[3].isEmpty()) {
            if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
                cmd(61, QStringLiteral("01") + CampoECR(f.FCodiceFiscale, TCampoECR::Fisso));
            else if (!f.FPartitaIVA.isEmpty())
                cmd(60, QStringLiteral("01") + CampoECR(f.FPartitaIVA, TCampoECR::Fisso));
        }
        if (imp.stampaCodiceBarre)
            cmd(75, QStringLiteral("011001050200004S") +
                        Format(QStringLiteral("%-5.5d"), {Variant(int64_t(f.num))}, imp.formato) +
                        FormatDateTime(QStringLiteral("ddmmyy"), Now(), imp.formato) +
                        Format(QStringLiteral("%-2.2d"), {Variant(int64_t(imp.settore))}, imp.formato));
        for (Currency v : {f.imp_ccr, f.imp_AltriPag, f.imp_PagPendenti})
            if (v > Currency())
                resto -= CentesimiPariECR(v);
    }

    void piedi()
    {
        if (imp.intestazione &&
            (!f.intestaz[0].isEmpty() || !f.intestaz[1].isEmpty() || !f.intestaz[2].isEmpty()) &&
            (!f.contoAsporto || imp.asportoIntestaAuto)) {
            piede(QString(40, u'*'));
            for (int i = 0; i < 4; ++i)
                piede(TFattura1::NormalizzaTestoECR(f.intestaz[size_t(i)]));
            piede(QString(40, u'*'));
        }
        if (!f.FNoteFattura.isEmpty())
            piede(SostituisciAccentiECR(f.FNoteFattura));
        if (imp.lotteriaScontrini && f.FCodiceFiscale.isEmpty() && f.FPartitaIVA.isEmpty() &&
            f.totale >= Currency::fromUnits(1) && !f.lotteriaScontriniCodice.isEmpty())
            cmd(135, QStringLiteral("01") + Campo(f.lotteriaScontriniCodice, 16) + QStringLiteral("0000"));
        if (imp.stampaQuestionario) {
            cmd(78, QStringLiteral("012") + Cifre(contatore++, 2) + QStringLiteral("01"));
            for (const QString& r : WrapLines(imp.questionarioDesc, 40))
                piede(SostituisciAccentiECR(r));
            cmd(75, QStringLiteral("010010008020092") + CampoECR(imp.questionarioUrl, TCampoECR::Fisso));
        }
    }

    void contanti()
    {
        int64_t v = resto;
        if (f.pagatocontanti > Currency())
            v = CentesimiPariECR(!imp.pagatocardsospeso && f.importocardutilizzato > Currency() &&
                                         f.pagatocard == Currency()
                                     ? f.pagatocontanti + f.importocardutilizzato
                                     : f.pagatocontanti);
        cmd(36, QStringLiteral("01") + Cifre(v, 9));
    }

    void pagamenti()
    {
        if (f.totbuoni > Currency()) {
            resto -= CentesimiPariECR(f.totbuoni);
            cmd(46, QStringLiteral("0101") + Cifre(CentesimiPariECR(f.totbuoni), 9));
        }
        const auto sospeso = [&](Currency v, const char* tipo) {
            resto -= CentesimiPariECR(v);
            cmd(46, QStringLiteral("01") + QLatin1String(tipo) + Cifre(CentesimiPariECR(v), 9));
            if (resto > 0)
                cmd(36, QStringLiteral("01") + Cifre(f.pagatocontanti > Currency() ? CentesimiPariECR(f.pagatocontanti) : resto, 9));
        };
        if (imp.pagatocardsospeso && f.pagatocard > Currency())
            sospeso(f.pagatocard, "03");
        else if (f.nonpagato > Currency())
            sospeso(f.nonpagato, "02");
        else if (resto > 0 || (resto == 0 && f.totbuoni == Currency() && f.imp_ccr == Currency() &&
                               f.imp_AltriPag == Currency() && f.imp_PagPendenti == Currency()))
            contanti();
        const struct
        {
            Currency importo;
            int tipo, comando;
        } altri[] = {{f.imp_AltriPag, f.cod_AltriPag, 36}, {f.imp_PagPendenti, f.cod_PagPendenti, 45}, {f.imp_ccr, f.cod_ccr, 45}};
        for (const auto& a : altri) {
            if (a.importo <= Currency())
                continue;
            const int sub = dati.SubTenderPagamento(a.tipo).value_or(1);
            cmd(a.comando, QStringLiteral("01") + Cifre(sub > 1 ? sub : 1, 2) + Cifre(CentesimiPariECR(a.importo), 9));
        }
    }
};

// The number at [from, from + 4) of an answer of the expected shape.
std::optional<int> NumeroRisposta(const QByteArray& r, int lunghezza, const char* comando, int uno, int da)
{
    if (r.size() != lunghezza || r[0] != '\x02' || r[3] != 'E' || r.mid(4, 4) != comando || r[uno] != '1' ||
        r[lunghezza - 1] != '\x03')
        return std::nullopt;
    bool ok = false;
    const int n = r.mid(da, 4).toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un numero valido.").arg(QString::fromLatin1(r.mid(da, 4))));
    return n;
}

void InviaTestoEpsonFP(TRCCoreEpsonFP& link, const QString& comando)
{
    InviaComandoEpsonFP(link, comando.left(1).toInt(), comando.mid(1, 3).toInt(),
                        EncodeCodePage(comando.mid(4), CodePage::Windows1252), TEpsonFPForm::Stampa);
}

} // namespace

QStringList ComandiScontrinoEpsonFP(TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati)
{
    ScontrinoEpsonFP s{f, imp, dati, {}};
    s.cmd(74, QStringLiteral("01"));
    s.linee();
    s.descrittive();
    s.cliente();
    s.piedi();
    s.pagamenti();
    return s.c;
}

void InviaScontrinoEpsonFP(TRCCoreEpsonFP& link, TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati,
                           const QStringList& comandi)
{
    for (const QString& comando : comandi)
        InviaTestoEpsonFP(link, comando);
    if (!imp.rt || imp.ignoraRiferimentiScontrino)
        return;
    InviaComandoEpsonFP(link, 1, 70, "01", TEpsonFPForm::Stampa);
    const std::optional<int> scontrino = NumeroRisposta(link.FLastReply, 18, "1070", 14, 10);
    if (!scontrino)
        throw Exception(QStringLiteral("Impossibile ottenere il numero dello scontrino dal registratore di cassa: risposta "
                                       "non conforme!"));
    f.fiscalReceiptNumber = *scontrino - 1;
    InviaComandoEpsonFP(link, 2, 52, QByteArray(), TEpsonFPForm::Stampa);
    const std::optional<int> chiusura = NumeroRisposta(link.FLastReply, 29, "2052", 21, 22);
    if (!chiusura)
        throw Exception(QStringLiteral("Impossibile ottenere il numero del'ultima chiusura effettuata: risposta non conforme!"));
    f.ZReportNumber = *chiusura + 1;
    if (RistampaAutoECR(f, imp, dati))
        InviaTestoEpsonFP(link, Comando(3, 98, QStringLiteral("01") + FormatDateTime(QStringLiteral("ddmmyy"), Now(), imp.formato) +
                                                   Cifre(f.fiscalReceiptNumber, 4) + Cifre(f.fiscalReceiptNumber, 4)));
}

namespace {

// The documents' lines, L characters wide.
struct DocumentoEpsonFP
{
    const TImpostazioniECR& imp;
    int L;
    QStringList c;
    Currency somma;

    explicit DocumentoEpsonFP(const TImpostazioniECR& i) : imp(i), L(i.larghezzaEpsonFP > 0 ? i.larghezzaEpsonFP : 40) {}

    static Currency Arrotondato(Currency v) { return Currency::fromRaw(CentesimiPariECR(v) * 100); }
    QString n2(Currency v, int larghezza) const
    {
        return CurrToStrF(v, FloatFormat::Number, 2, imp.formato).rightJustified(larghezza, u' ');
    }
    void cmd(int numero, const QString& d) { c << Comando(1, numero, d); }
    QString testo(const QString& t) const { return Campo(t, L); }
    void riga(const QString& t, const char* tipo = "011") { cmd(64, QLatin1String(tipo) + t); }
    void rigaTesto(const QString& t) { riga(testo(t)); }
    void vuota() { riga(QString(L, u' ')); }
    QString importo(const QString& etichetta, Currency v) const
    {
        return etichetta + u' ' + n2(v, L - int(etichetta.size()) - 1);
    }
    void display(const QString& t) { cmd(62, QStringLiteral("010") + testo(t) + QStringLiteral("01")); }

    // The printed lines: text and rounded amount laid out by voce.
    template <typename Voce>
    void voci(const TFattura1& f, Voce voce)
    {
        for (int i = 0; i < f.NumLinee(); ++i) {
            const TLineaFattura1& l = f.Get(i);
            if (l.piattoCopertoNonStampare && l.importo == Currency())
                continue;
            const Currency v = Arrotondato(l.importo);
            voce(l.importo < Currency() ? QStringLiteral("SCONTO") : l.descrizione, v);
            somma += v;
        }
    }

    QString titolo(const TFattura1& f, bool notaCredito) const
    {
        QString n = QString::number(f.num);
        if (!imp.suffissoAzFattura.isEmpty())
            n += u'/' + imp.suffissoAzFattura;
        if (!f.suffix.isEmpty())
            n += u'/' + f.suffix;
        return (notaCredito ? QStringLiteral("NOTA CREDITO N.") : QStringLiteral("FATTURA N.")) + n + QStringLiteral(" DEL ") +
               FormatDateTime(QStringLiteral("dd/mm/yy"), f.data, imp.formato);
    }

    void intestazione13(const TFattura1& f)
    {
        for (int i = 0; i < 3; ++i) {
            const QString& r = f.intestaz[size_t(i)];
            rigaTesto(r.trimmed().isEmpty() ? QString(L, u'_') : r);
        }
    }

    void cortesia(DatiFatturaECR& dati, const TFattura1& f, const QString& sdi)
    {
        if (!CortesiaFatturaECR(f, dati, imp, L))
            return;
        vuota();
        if (!dati.emailPec.trimmed().isEmpty())
            rigaTesto(QStringLiteral("PEC: ") + dati.emailPec);
        if (!dati.codDestPa.trimmed().isEmpty())
            rigaTesto(sdi + dati.codDestPa);
        vuota();
        for (const QByteArray& r : dati.righeCortesia)
            rigaTesto(QString::fromLatin1(r));
    }

    void ordine(const TFattura1& f)
    {
        if (imp.progr_comande) {
            vuota();
            rigaTesto(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
        }
    }

    void iva(const TFattura1& f)
    {
        for (int i = 1; i <= 3; ++i) {
            if (f.perciva[i] == Currency())
                continue;
            rigaTesto(importo(QStringLiteral("IMPONIBILE"), Arrotondato(f.imponibile[i])));
            const QString aliquota = CurrToStr(Arrotondato(f.perciva[i]), imp.formato).rightJustified(5, u' ');
            rigaTesto(QStringLiteral("IVA(") + aliquota + QStringLiteral(")  ") + n2(Arrotondato(f.iva[i]), L - 12));
        }
    }
};

} // namespace

QStringList ComandiProformaEpsonFP(const TFattura1& f, const TImpostazioniECR& imp)
{
    DocumentoEpsonFP d(imp);
    d.cmd(50, QStringLiteral("01"));
    d.cmd(63, QStringLiteral("01"));
    d.voci(f, [&](const QString& t, Currency v) { d.riga(Campo(t, 29) + u' ' + d.n2(v, d.L - 30)); });
    d.riga(d.importo(QStringLiteral("TOTALE"), d.somma), "013");
    if (f.totbuoni != Currency()) {
        const Currency buoni = DocumentoEpsonFP::Arrotondato(f.totbuoni);
        d.riga(d.importo(QStringLiteral("BUONI"), buoni));
        d.somma -= buoni;
    }
    if (d.somma > Currency())
        d.riga(d.importo(QStringLiteral("CONTANTI"), d.somma));
    if (imp.progr_comande)
        d.rigaTesto(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        d.rigaTesto(QStringLiteral("*** Tav. %1 ***").arg(f.tavolo));
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        d.rigaTesto(QStringLiteral("*** Cam. %1 ***").arg(f.cameriere));
    if (imp.stampa_residuocard)
        d.rigaTesto(QStringLiteral("*** Nom.Card %1 ***").arg(f.nomecard)),
            d.rigaTesto(QStringLiteral("*** Res.Card %1 ***").arg(CurrToStr(f.residuoCard, imp.formato)));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        d.rigaTesto(QStringLiteral("*** %1 %2 ***").arg(imp.desc_nomeutente, imp.utente));
    if (!f.intestaz[0].isEmpty()) {
        d.rigaTesto(QString(40, u'*'));
        for (int i = 0; i < 4; ++i)
            d.rigaTesto(f.intestaz[size_t(i)]);
        d.rigaTesto(QString(40, u'*'));
    }
    for (const QString& nota : {f.FNoteFattura, f.FNoteTavolo})
        if (!nota.isEmpty())
            d.rigaTesto(QStringLiteral("*** %1 ***").arg(FixedWidth(SostituisciAccentiECR(nota), d.L - 8, false)));
    d.cmd(65, QStringLiteral("01"));
    d.cmd(50, QStringLiteral("01"));
    d.display(QStringLiteral("TOTALE ") + d.n2(d.somma, 9));
    if (imp.casseAutoArrot_Attivo && f.arrotondamentoL502017 != Currency())
        d.rigaTesto(f.note[3]);
    if (f.pagatocontanti != Currency() && f.pagatocontanti > f.totale + f.arrotondamentoL502017) {
        d.display(QStringLiteral("Contante ") + d.n2(f.pagatocontanti, 7));
        d.display(QStringLiteral("Resto ") + d.n2(f.pagatocontanti - f.totale - f.arrotondamentoL502017, 10));
    }
    return d.c;
}

QStringList ComandiFatturaEpsonFP(DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    const TFattura1& f = *dati.fattura;
    DocumentoEpsonFP d(imp);
    d.cmd(50, QStringLiteral("01"));
    d.cmd(63, QStringLiteral("01"));
    d.vuota();
    d.rigaTesto(d.titolo(f, f.notaCredito));
    d.vuota();
    d.rigaTesto(QStringLiteral("SPETT.LE:"));
    d.intestazione13(f);
    if (f.intestaz[3].trimmed().isEmpty()) {
        d.rigaTesto(QString(d.L, u'_'));
    } else {
        d.rigaTesto(dati.intestazPrimaDiCF);
        d.rigaTesto(dati.intestazDaCF);
    }
    d.vuota();
    d.voci(f, [&](const QString& t, Currency v) { d.riga(d.testo(t) + u' ' + d.n2(v, 10)); });
    d.riga(d.importo(QStringLiteral("TOTALE"), d.somma), "013");
    const auto paga = [&](const QString& etichetta, Currency v) {
        d.riga(d.importo(etichetta, v));
        d.somma -= v;
    };
    if (f.totbuoni != Currency())
        paga(QStringLiteral("BUONI"), DocumentoEpsonFP::Arrotondato(f.totbuoni));
    if ((imp.pagatocardsospeso && f.pagatocard > Currency()) || f.nonpagato != Currency())
        paga(QStringLiteral("SOSPESO"), DocumentoEpsonFP::Arrotondato(f.nonpagato + f.pagatocard));
    if (f.imp_ccr > Currency())
        paga(QStringLiteral("CARTE/BANCOMAT"), DocumentoEpsonFP::Arrotondato(f.imp_ccr));
    if (f.imp_AltriPag > Currency())
        paga(QStringLiteral("ALTRI PAGAMEN."), DocumentoEpsonFP::Arrotondato(f.imp_AltriPag));
    if (d.somma > Currency())
        d.riga(d.importo(QStringLiteral("CONTANTI"), d.somma));
    d.cortesia(dati, f, QStringLiteral("SdI: "));
    d.ordine(f);
    d.vuota();
    d.iva(f);
    d.vuota();
    d.cmd(65, QStringLiteral("01"));
    d.cmd(50, QStringLiteral("01"));
    d.display(QStringLiteral("TOTALE ") + d.n2(d.somma, 9));
    return d.c;
}

QStringList ComandiFatturaFiscaleEpsonFP(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp)
{
    const TFattura1& f = *dati.fattura;
    DocumentoEpsonFP d(imp);
    d.cmd(50, QStringLiteral("01"));
    Currency totale;
    for (int i = 0; i < f.NumLinee(); ++i)
        totale += DocumentoEpsonFP::Arrotondato(f.Get(i).importo);
    d.cmd(95, QStringLiteral("01") + Cifre(CentesimiPariECR(totale), 9) + QStringLiteral("0000"));
    const auto r40 = [&](const QString& t) { d.riga(Campo(t, 40)); };
    r40(QString(40, u'-'));
    r40(imp.ragioneSociale);
    r40(imp.indirizzo);
    r40(imp.cap + u' ' + imp.citta);
    if (!imp.partitaIva.trimmed().isEmpty())
        r40(QStringLiteral("P.I.:") + imp.partitaIva);
    if (!imp.codFisc.trimmed().isEmpty())
        r40(QStringLiteral("C.F.:") + imp.codFisc);
    r40(QString(40, u'-'));
    d.vuota();
    d.rigaTesto(d.titolo(f, false));
    d.vuota();
    d.rigaTesto(QStringLiteral("SPETT.LE:"));
    d.intestazione13(f);
    if (f.intestaz[3].trimmed().isEmpty()) {
        d.rigaTesto(QString(d.L, u'_'));
    } else {
        d.rigaTesto(QStringLiteral("P.I.:") + dati.partitaIvaCliente);
        d.rigaTesto(QStringLiteral("C.F.:") + dati.codFiscCliente);
    }
    d.vuota();
    if (!f.FNoteFattura.isEmpty()) {
        d.rigaTesto(QStringLiteral("*"));
        d.rigaTesto(f.FNoteFattura);
        d.rigaTesto(QStringLiteral("*"));
    }
    d.voci(f, [&](const QString& t, Currency v) { d.riga(Campo(t, d.L - 11) + u' ' + d.n2(v, 10)); });
    const Currency sospeso = f.nonpagato + f.pagatocard;
    if ((imp.pagatocardsospeso && f.pagatocard > Currency()) || f.nonpagato != Currency())
        d.rigaTesto(d.importo(QStringLiteral("SOSPESO"), sospeso));
    if (f.imp_ccr > Currency())
        d.rigaTesto(d.importo(QStringLiteral("CARTE/BANCOMAT"), f.imp_ccr));
    if (f.imp_AltriPag > Currency())
        d.rigaTesto(d.importo(QStringLiteral("ALTRI PAGAMEN."), f.imp_AltriPag));
    if (f.imp_PagPendenti > Currency())
        d.rigaTesto(d.importo(QStringLiteral("CARTE/BANCOMAT"), f.imp_PagPendenti));
    const Currency contanti = d.somma - f.imp_ccr - f.imp_AltriPag - f.imp_PagPendenti - sospeso;
    if (contanti > Currency())
        d.rigaTesto(d.importo(QStringLiteral("CONTANTI"), contanti));
    d.cortesia(dati, f, QStringLiteral("SdI:"));
    d.ordine(f);
    d.vuota();
    d.iva(f);
    d.vuota();
    d.cmd(96, QStringLiteral("010000"));
    d.cmd(97, QStringLiteral("010000"));
    return d.c;
}

void InviaDocumentoEpsonFP(TRCCoreEpsonFP& link, const QStringList& comandi)
{
    for (const QString& comando : comandi) {
        const QByteArray corpo = TRCCoreEpsonFP::Pdu(comando.left(1).toInt(), comando.mid(1, 3).toInt(),
                                                     EncodeCodePage(comando.mid(4), CodePage::Windows1252));
        bool ricevuto = false;
        try {
            ricevuto = link.SendCommand(corpo, 5, true);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            RaiseErroreCollegamentoECR(e.message());
        }
        // A printer that never takes a command would leave half a document: stop here.
        if (!ricevuto)
            RaiseErroreCollegamentoECR();
    }
}

void RegistraRendererEpsonFP(TTabellaStampaECR& tabella)
{
    const auto collega = [](const TImpostazioniECR& imp) {
        const TCollegamento& c = imp.collegamento;
        return std::make_unique<TRCCoreEpsonFP>(c.port, c.baud, c.databits, c.parity, c.stopbits, c.flowcontrol);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {9},
        [](TLavoroECR& job) { return ComandiScontrinoEpsonFP(*job.fattura, *job.impostazioni, *job.dati); },
        [collega](TLavoroECR& job, const QStringList& comandi) {
            auto link = collega(*job.impostazioni);
            try {
                link->Connect();
            } catch (const Exception& e) {
                throw EStampaNonEseguita(e.message());
            }
            InviaScontrinoEpsonFP(*link, *job.fattura, *job.impostazioni, *job.dati, comandi);
        });
    const auto documento = [collega](TLavoroECR& job, const QStringList& comandi) {
        auto link = collega(*job.impostazioni);
        link->Connect();
        InviaDocumentoEpsonFP(*link, comandi);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {9},
        [](TLavoroECR& job) { return ComandiProformaEpsonFP(*job.fattura, *job.impostazioni); }, documento);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {9},
        [](TLavoroECR& job) { return ComandiFatturaEpsonFP(*job.datiFattura, *job.impostazioni); }, documento);
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {9},
        [](TLavoroECR& job) { return ComandiFatturaFiscaleEpsonFP(*job.datiFattura, *job.impostazioni); }, documento);
}

} // namespace variz
