// The Wincor Nixdorf pre-bill and invoice text (declared in wincor.h).
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/ecr/wincor.h"

namespace variz {

namespace {

const QString Vuota = QStringLiteral("TXT1,' '");

int Larghezza(const TImpostazioniECR& imp)
{
    return imp.charLinea >= 9 ? imp.charLinea : 27;
}

QString Txt(const QString& testo)
{
    return QStringLiteral("TXT1,") + CampoWincor(testo);
}

QString Fissa(const QString& testo, int w)
{
    return Txt(testo.leftJustified(w, u' ', true));
}

QString Importo(const QString& etichetta, const QString& importo, int w)
{
    return Txt(etichetta.leftJustified(w - 9, u' ', true) + importo.rightJustified(9));
}

QString Quantita(double q)
{
    return Format(QStringLiteral("%g"), {Variant(q)}, TFormatSettings::Italian()).replace(u',', u'.');
}

void Righe(QStringList& c, const TFattura1& f, int w)
{
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (l.importo == Currency())
            continue;
        c << Importo(l.importo > Currency() ? Quantita(l.quant) + u' ' + l.articolo : QStringLiteral("SCONTO"),
                     NumeroWincor(l.importo), w);
    }
}

} // namespace

QStringList ComandiProformaWincor(const TFattura1& f, const TImpostazioniECR& imp)
{
    const int w = Larghezza(imp);
    QStringList c{QStringLiteral("NFIS"), Txt(QString(w, u'*'))};
    Righe(c, f, w);
    c << Vuota;
    if (imp.progr_comande)
        c << Txt(QString::number(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << Txt(QStringLiteral("Tav. ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << Txt(QStringLiteral("Cam. ") + f.cameriere);
    if (imp.stampa_residuocard)
        c << Txt(QStringLiteral("Nom.Card ") + f.nomecard) << Txt(QStringLiteral("Res.Card ") + f.residuoCard.toString(u'.'));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << Txt(imp.desc_nomeutente + u' ' + imp.utente);
    if (!imp.noteFisseProforma.isEmpty())
        c << Txt(imp.noteFisseProforma);
    c << Vuota << Importo(QStringLiteral("TOTALE"), NumeroWincor(f.totale), w) << Vuota << QStringLiteral("NFIS");
    return c;
}

QStringList ComandiFatturaWincor(DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    TFattura1& f = *dati.fattura;
    const int w = Larghezza(imp);
    QStringList c{QStringLiteral("NFIS"), Txt(QString(w, u'*'))};
    c << Txt(TitoloFatturaECR(f));
    c << Vuota << Txt(QStringLiteral("SPETT.LE:"));
    for (size_t i = 0; i < 3; ++i)
        c << Txt(f.intestaz[i].trimmed().isEmpty() ? QString(w, u'_') : f.intestaz[i]);
    if (!f.intestaz[3].trimmed().isEmpty()) {
        for (QString* t : {&dati.intestazPrimaDiCF, &dati.intestazDaCF}) {
            if (t->trimmed().isEmpty())
                *t = QStringLiteral(" ");
            c << Txt(*t);
        }
    } else {
        c << Txt(QString(w, u'_'));
    }
    c << Vuota;
    for (int i = 0; i < f.NumLinee(); ++i) {
        TLineaFattura1& l = f.Get(i);
        if (l.piattoCopertoNonStampare && l.importo == Currency())
            continue;
        if (l.prezzo == Currency()) {
            l.quant = 1;
            l.prezzo = l.importo;
        }
    }
    Righe(c, f, w);
    if (CortesiaFatturaECR(f, dati, imp, w)) {
        c << Vuota;
        if (!dati.emailPec.trimmed().isEmpty())
            c << Fissa(QStringLiteral("PEC ") + dati.emailPec, w);
        if (!dati.codDestPa.trimmed().isEmpty())
            c << Fissa(QStringLiteral("SdI ") + dati.codDestPa, w);
        c << Vuota;
        for (const QByteArray& r : dati.righeCortesia)
            c << Fissa(QString::fromLatin1(r), w);
    }
    if (imp.progr_comande)
        c << Vuota << Txt(QString::number(f.progr_comanda)) << Vuota;
    c << Vuota << Importo(QStringLiteral("TOTALE"), NumeroWincor(f.totale), w) << Vuota;
    const QChar sep = imp.formato.DecimalSeparator;
    for (int i = 1; i <= 3; ++i) {
        if (f.perciva[i] == Currency())
            continue;
        c << Importo(QStringLiteral("IMPONIBILE"), ImportoTestoECR(f.imponibile[i], sep), w)
          << Importo(QStringLiteral("IVA ") + ImportoTestoECR(f.perciva[i], sep) + u' ', ImportoTestoECR(f.iva[i], sep), w);
    }
    c << Vuota << QStringLiteral("NFIS");
    return c;
}

} // namespace variz
