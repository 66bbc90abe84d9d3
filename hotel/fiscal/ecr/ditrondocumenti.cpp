// The Ditron pre-bill, invoice text and fiscal invoice (declared in ditron.h).
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/ditron.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/testiecr.h"

namespace variz {

namespace {

QString A(Currency v)
{
    return ImportoTestoECR(v, u'.');
}

QString Nofis(const QString& testo)
{
    return QStringLiteral("NOFIS RIGA='%1'").arg(TestoDitron(testo));
}

QString Prmsg(const QString& testo)
{
    return QStringLiteral("PRMSG RIGA='%1'").arg(TestoDitron(testo));
}

const QString Spaziatura = QStringLiteral("NOFIS RIGA=' '");

int LarghezzaLinea(const TImpostazioniECR& imp)
{
    return imp.charLinea > 0 ? imp.charLinea : 30;
}

// Label (or description) and amount on one line of width L, the text cut so that a blank
// always separates them.
QString Riga(const QString& testo, Currency importo, int L)
{
    const QString a = A(importo);
    QString d = TestoDitron(testo);
    if (d.size() + a.size() + 1 > L)
        d = d.left(std::max(0, L - int(a.size()) - 1));
    return QStringLiteral("NOFIS RIGA='%1%2%3'").arg(d, SpaziECR(L - int(d.size()) - int(a.size())), a);
}

QString Trattini(int L)
{
    return Nofis(QString(L, u'_'));
}

QString Totale(Currency totale, int L)
{
    const QString a = A(totale);
    return QStringLiteral("NOFIS RIGA='TOTALE%1%2',OPZ=8").arg(SpaziECR(L - int(a.size()) - 6), a);
}

QString Display(Currency totale)
{
    const QString a = A(totale);
    return QStringLiteral("VIS CLI1='TOTALE', CLI2='%1€ %2'").arg(SpaziECR(14 - int(a.size())), a);
}

bool Filtrata(const TLineaFattura1& l)
{
    return l.piattoCopertoNonStampare && l.importo == Currency();
}

bool Cortesia(DatiFatturaECR& dati, const TImpostazioniECR& imp, int larghezza)
{
    return CortesiaFatturaECR(*dati.fattura, dati, imp, larghezza);
}

QString Fissa(const QString& testo, int w)
{
    return TestoDitron(testo).leftJustified(w, u' ', true);
}

} // namespace

QStringList ComandiProformaDitron(const TFattura1& f, const TImpostazioniECR& imp)
{
    const int L = LarghezzaLinea(imp);
    QStringList c{QStringLiteral("NOFIS APRI, SOLOSCO")};
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (!Filtrata(l))
            c << Riga(l.descrizione.mid(2), l.importo, L);
    }
    if (!f.note[0].isEmpty())
        c << Trattini(L) << Nofis(f.note[0]) << Trattini(L);
    if (imp.progr_comande)
        c << Spaziatura << Nofis(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << Spaziatura << Nofis(QStringLiteral("*** Tav.: ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << Spaziatura << Nofis(QStringLiteral("*** Cam.: ") + f.cameriere);
    if (imp.stampa_residuocard)
        c << Spaziatura << Nofis(QStringLiteral("*** Nom.Card: ") + f.nomecard)
          << Nofis(QStringLiteral("*** Res.Card: ") + f.residuoCard.toString(u'.'));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << Spaziatura << Nofis(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente, imp.utente));
    c << Spaziatura << Totale(f.totale, L);
    if (imp.casseAutoArrot_Attivo && f.arrotondamentoL502017 != Currency())
        c << Spaziatura << Nofis(f.note[3]);
    if (f.pagatocontanti != Currency() && f.pagatocontanti > f.totale + f.arrotondamentoL502017) {
        const QString p = A(f.pagatocontanti);
        const QString r = A(f.pagatocontanti - f.totale - f.arrotondamentoL502017);
        c << QStringLiteral("NOFIS RIGA='Pagamento contante%1%2'").arg(SpaziECR(L - int(p.size()) - 18), p)
          << QStringLiteral("NOFIS RIGA='Resto%1%2'").arg(SpaziECR(L - int(r.size()) - 5), r);
    }
    c << QStringLiteral("NOFIS CHIUDI") << Display(f.totale);
    return c;
}

QStringList ComandiFatturaDitron(DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    const TFattura1& f = *dati.fattura;
    const int L = LarghezzaLinea(imp);
    QStringList c{QStringLiteral("NOFIS APRI, SOLOSCO")};
    const QString s1 = imp.suffissoAzFattura.isEmpty() ? QString() : u'/' + imp.suffissoAzFattura;
    const QString s2 = f.suffix.isEmpty() ? QString() : u'/' + f.suffix;
    int a = 0, m = 0, g = 0;
    DecodeDate(f.data, a, m, g);
    c << Nofis(QStringLiteral("%1%2%3%4 DEL %5/%6/%7")
                   .arg(f.notaCredito ? QStringLiteral("NOTA CREDITO N.") : QStringLiteral("FATTURA N."))
                   .arg(f.num)
                   .arg(s1, s2)
                   .arg(g, 2, 10, QLatin1Char('0'))
                   .arg(m, 2, 10, QLatin1Char('0'))
                   .arg(a % 100, 2, 10, QLatin1Char('0')));
    c << Spaziatura << Nofis(QStringLiteral("SPETT.LE"));
    for (size_t i = 0; i < 3; ++i)
        c << (f.intestaz[i].trimmed().isEmpty() ? Trattini(L) : Nofis(f.intestaz[i]));
    if (!f.intestaz[3].trimmed().isEmpty())
        c << Nofis(dati.intestazPrimaDiCF) << Nofis(dati.intestazDaCF);
    else
        c << Trattini(L);
    c << Spaziatura;
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (!Filtrata(l) && l.importo != Currency())
            c << Riga(l.descrizione.mid(2), l.importo, L);
    }
    if (Cortesia(dati, imp, L)) {
        c << Spaziatura;
        if (!dati.emailPec.trimmed().isEmpty())
            c << Nofis(QStringLiteral("PEC ") + dati.emailPec);
        if (!dati.codDestPa.trimmed().isEmpty())
            c << Nofis(QStringLiteral("SdI ") + dati.codDestPa);
        c << Spaziatura;
        for (const QByteArray& r : dati.righeCortesia)
            c << QStringLiteral("NOFIS RIGA='%1'").arg(Fissa(QString::fromLatin1(r), L));
    }
    if (imp.progr_comande)
        c << Spaziatura << Nofis(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (TavoloStampabile(f.tavolo))
        c << Spaziatura << Nofis(QStringLiteral("*** Tav.: ") + f.tavolo);
    c << Spaziatura << Totale(f.totale, L) << Display(f.totale);
    for (int i = 1; i <= 3; ++i) {
        if (f.perciva[i] == Currency())
            continue;
        const QString imponibile = A(f.imponibile[i]), iva = A(f.iva[i]);
        c << QStringLiteral("NOFIS RIGA='IMPONIBILE%1%2'").arg(SpaziECR(L - int(imponibile.size()) - 10), imponibile)
          << QStringLiteral("NOFIS RIGA='IVA(%1)%2%3'").arg(A(f.perciva[i]), SpaziECR(L - int(iva.size()) - 10), iva);
    }
    c << Spaziatura << QStringLiteral("NOFIS CHIUDI");
    return c;
}

QStringList ComandiFatturaFiscaleDitron(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp)
{
    TFattura1& f = *dati.fattura;
    const int W = imp.LarghezzaDescrizione(18);
    TFormatSettings punto = imp.formato;
    punto.DecimalSeparator = u'.';
    const auto F = [&](Currency v) { return CurrToStrF(v, FloatFormat::Fixed, 2, punto); };
    const auto nome = [&](const QString& t) { return t.trimmed().isEmpty() ? QString() : TestoDitron(t).left(W); };

    QStringList c{QStringLiteral("CLEAR"), QStringLiteral("CHIAVE REG")};
    QString nome4;
    if (!f.intestaz[3].trimmed().isEmpty())
        nome4 = !dati.partitaIvaCliente.trimmed().isEmpty() ? nome(dati.partitaIvaCliente) : nome(dati.codFiscCliente);
    c << QStringLiteral("FATTURA TIPO=2,NOME1='%1',NOME2='%2',NOME3='%3',NOME4='%4'")
             .arg(nome(f.intestaz[0]), nome(f.intestaz[1]), nome(f.intestaz[2]), nome4);
    for (int i = 0; i < f.NumLinee(); ++i) {
        TLineaFattura1& l = f.Get(i);
        if (Filtrata(l))
            continue;
        const int rep = l.reparto == 0 ? 30 : l.reparto;
        QString descr;
        if (l.quant != 0.0 || l.prezzo != Currency()) {
            descr = l.descrizione.mid(7);
        } else {
            l.quant = 1;
            l.prezzo = l.importo;
            descr = l.descrizione;
        }
        // Accented letters as their plain letters: the field is closed by an apostrophe.
        descr = TestoDitron(descr).left(W);
        if (l.importo > Currency())
            c << QStringLiteral("VEND REP=%1,QTY=%2,PREZZO=%3,DES='%4'")
                     .arg(rep)
                     .arg(Format(QStringLiteral("%g"), {Variant(l.quant)}, punto), F(l.prezzo), descr);
        else if (l.importo < Currency())
            c << QStringLiteral("SCONTO VALORE=%1,SUBT,DESCR='%2'").arg(F(-l.importo), descr);
    }
    if (imp.progr_scontrini && f.num > 0)
        c << Prmsg(f.suffix.isEmpty() ? QStringLiteral("*** Rif.Int.Num. %1 ***").arg(f.num)
                                      : QStringLiteral("*** Rif.Int.Num. %1-%2 ***").arg(f.num).arg(f.suffix));
    if (Cortesia(dati, imp, W)) {
        const QString vuota = QStringLiteral("PRMSG RIGA= '%1'").arg(SpaziECR(W));
        c << vuota;
        if (!dati.emailPec.trimmed().isEmpty())
            c << QStringLiteral("PRMSG RIGA='%1'").arg(Fissa(QStringLiteral("PEC ") + dati.emailPec, W));
        if (!dati.codDestPa.trimmed().isEmpty())
            c << QStringLiteral("PRMSG RIGA='%1'").arg(Fissa(QStringLiteral("SdI ") + dati.codDestPa, W));
        c << vuota;
        for (const QByteArray& r : dati.righeCortesia)
            c << QStringLiteral("PRMSG RIGA='%1'").arg(Fissa(QString::fromLatin1(r), W));
    }
    if (imp.progr_comande)
        c << Prmsg(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << Prmsg(QStringLiteral("*** Tav.: ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << Prmsg(QStringLiteral("*** Cam.: ") + f.cameriere);
    if (imp.stampa_residuocard && !f.note[4].trimmed().isEmpty())
        c << Prmsg(QStringLiteral("***")) << Prmsg(QStringLiteral("Saldo Card: ") + F(f.residuoCard)) << Prmsg(QStringLiteral("***"));
    if (imp.stampa_punticard && f.punticard > 0)
        c << Prmsg(QStringLiteral("*** Punti card: %1").arg(f.punticard));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << Prmsg(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente, imp.utente));
    if (!imp.noteFisseScontrino.isEmpty())
        c << Prmsg(imp.noteFisseScontrino);
    const auto codice = [&](const QString& t) {
        c << QStringLiteral("INP NUM=2,TERM=35") << QStringLiteral("INP ALFA='%1',TERM=145").arg(TestoDitron(t));
    };
    if (!f.FNoteFattura.isEmpty())
        codice(f.FNoteFattura);
    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
        codice(f.FCodiceFiscale);
    else if (!f.FPartitaIVA.isEmpty())
        codice(f.FPartitaIVA);
    if (f.totbuoni == Currency() && f.nonpagato == Currency()) {
        c << QStringLiteral("CHIUS T=1");
    } else {
        if (f.totbuoni + f.nonpagato < f.totale)
            c << QStringLiteral("CHIUS T=1,IMP=%1").arg(F(f.totale - f.totbuoni - f.nonpagato));
        if (f.totbuoni > Currency())
            c << QStringLiteral("CHIUS T=4,IMP=%1").arg(F(f.totbuoni));
        if (f.nonpagato > Currency())
            c << QStringLiteral("CHIUS T=2");
    }
    return c;
}

} // namespace variz
