#include "hotel/fiscal/ecr/documenti3i.h"
#include "common/core/formatsettings.h"
#include "common/text/textformat.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/scontrinovirgolette.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"

namespace variz {

namespace {

const int Larghezza = 32;
const int LarghezzaFiscale = 30;

QString Testo(const QString& t)
{
    return u'"' + TestoVirgolette(t) + QStringLiteral("\"@");
}

QString Vuota()
{
    return QStringLiteral("\"\"@");
}

QString Marcata(const QString& t)
{
    return Testo(TFattura1::NormalizzaTestoECR(t));
}

QString Importo2n(Currency c, const TImpostazioniECR& imp)
{
    return CurrToStrF(c, FloatFormat::Number, 2, imp.formato);
}

} // namespace

QString RigaImportoTesto3I(const QString& etichetta, Currency importo, const TImpostazioniECR& imp)
{
    const QString v = Importo2n(importo, imp);
    return Testo(etichetta + SpaziECR(Larghezza - int(etichetta.size()) - int(v.size())) + v);
}

void RigheVociTesto3I(QStringList& c, const TFattura1& f, const TImpostazioniECR& imp)
{
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (l.importo == Currency())
            continue;
        QString testo;
        if (l.importo < Currency()) {
            testo = QStringLiteral("SCONTO") + SpaziECR(32);
        } else {
            const QString q = IsWholeAmount(Currency::fromDouble(l.quant))
                                  ? Format(QStringLiteral("%2.0f"), {Variant(l.quant)}, imp.formato)
                                  : Format(QStringLiteral("%2.3f"), {Variant(l.quant)}, imp.formato);
            testo = TFattura1::NormalizzaTestoECR(q + QStringLiteral("X ") + l.articolo + SpaziECR(32));
        }
        const QString v = Importo2n(l.importo, imp);
        c << Testo(testo.left(31 - int(v.size())) + u' ' + v);
    }
}

namespace {

QString Regola(QChar ch, int n = Larghezza)
{
    return Testo(QString(n, ch));
}

void Trailer(QStringList& c, const TFattura1& f, const TImpostazioniECR& imp)
{
    if (imp.progr_comande)
        c << Vuota() << Marcata(QStringLiteral("*** Ord: %1 ***").arg(f.progr_comanda));
}

// The e-invoice courtesy block, wrapped at width into righeCortesia.
template <class Dati>
void Cortesia(QStringList& c, Dati& dati, const TImpostazioniECR& imp, int larghezza, bool fiscale, bool chiusa = false)
{
    if (!CortesiaFatturaECR(*dati.fattura, dati, imp, larghezza))
        return;
    const bool sdi = !dati.codDestPa.trimmed().isEmpty();
    if (fiscale) {
        c << Regola(u'_', larghezza);
        if (sdi)
            c << Testo(QStringLiteral("SdI ") + dati.codDestPa);
        c << Regola(u'_', larghezza);
    } else if (chiusa) {
        c << Vuota();
        if (sdi)
            c << Testo(QStringLiteral("SdI ") + dati.codDestPa) << Vuota();
    } else {
        c << Vuota();
        if (sdi)
            c << Testo(CampoFissoECR(QStringLiteral("SdI ") + dati.codDestPa, larghezza));
        c << Vuota();
    }
    for (const QByteArray& r : dati.righeCortesia)
        c << Testo(CampoFissoECR(chiusa ? TFattura1::NormalizzaTestoECR(QString::fromLatin1(r)) : QString::fromLatin1(r),
                                 larghezza));
    if (chiusa)
        c << Vuota();
}

} // namespace

TDialettoDocumenti3I DialettoDocumentiDtr()
{
    TDialettoDocumenti3I d;
    d.suffissoNumero = QStringLiteral("101M");
    d.prefissoCampo = QStringLiteral("@");
    d.campi[0] = d.campi[1] = d.campi[2] = d.campi[3] = 38;
    return d;
}

TDialettoTesti3I DialettoTestiISwing()
{
    TDialettoTesti3I d;
    d.comandoA = false;
    d.separatoreSerie = u'/';
    d.proformaCompleta = false;
    d.riempiProforma = true;
    d.riempiFattura = false;
    return d;
}

namespace {

QStringList Apertura(const TDialettoTesti3I& d)
{
    QStringList c;
    if (d.comandoA)
        c << QStringLiteral("a");
    c << QStringLiteral("j") << Vuota() << Vuota() << Vuota();
    return c;
}

void Riempi(QStringList& c)
{
    while (c.size() < 25)
        c << Vuota();
}

} // namespace

QStringList ComandiProforma3I(const TFattura1& f, const TImpostazioniECR& imp, const TDialettoTesti3I& d)
{
    QStringList c = Apertura(d);
    RigheVociTesto3I(c, f, imp);
    if (d.proformaCompleta && !f.note[0].isEmpty())
        c << Regola(u'_') << Marcata(f.note[0]) << Regola(u'_');
    Trailer(c, f, imp);
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << Vuota() << Marcata(QStringLiteral("*** Tav: %1 ***").arg(f.tavolo));
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << Vuota() << Marcata(QStringLiteral("*** Cam: %1 ***").arg(f.cameriere));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << Vuota() << Marcata(QStringLiteral("*** %1: %2 ***").arg(imp.desc_nomeutente, imp.utente));
    c << Vuota() << RigaImportoTesto3I(QStringLiteral("T0TALE"), f.totale, imp);
    if (d.proformaCompleta && imp.casseAutoArrot_Attivo && f.arrotondamentoL502017 != Currency())
        c << Vuota() << Marcata(f.note[3]);
    if (d.proformaCompleta && f.pagatocontanti != Currency() && f.pagatocontanti > f.totale + f.arrotondamentoL502017)
        c << RigaImportoTesto3I(QStringLiteral("Pagamento contante"), f.pagatocontanti, imp)
          << RigaImportoTesto3I(QStringLiteral("Resto"), f.pagatocontanti - f.totale - f.arrotondamentoL502017, imp);
    if (d.riempiProforma)
        Riempi(c);
    c << QStringLiteral("J");
    return c;
}

QStringList ComandiFattura3I(DatiFatturaECR& dati, const TImpostazioniECR& imp, const TDialettoTesti3I& d)
{
    const TFattura1& f = *dati.fattura;
    QStringList c = Apertura(d);
    if (!imp.disIntestEsercente) {
        c << Regola(u'-') << Testo(imp.ragioneSociale) << Testo(imp.indirizzo) << Testo(imp.cap + u' ' + imp.citta);
        if (!imp.partitaIva.trimmed().isEmpty())
            c << Testo(QStringLiteral("P.IVA: ") + imp.partitaIva);
        if (!imp.codFisc.trimmed().isEmpty())
            c << Testo(QStringLiteral("CF: ") + imp.codFisc);
        c << Regola(u'-');
    }
    const QString numero = QString::number(f.num) + (imp.suffissoAzFattura.isEmpty() ? QString() : u'/' + imp.suffissoAzFattura) +
                           (f.suffix.isEmpty() ? QString() : d.separatoreSerie + f.suffix);
    c << Testo(QStringLiteral("%1 N.%2 DEL %3")
                   .arg(f.notaCredito ? QStringLiteral("NOTA CREDITO") : QStringLiteral("FATTURA"), numero,
                        FormatDateTime(QStringLiteral("dd/mm/yy"), f.data, imp.formato)));
    c << Vuota() << Testo(QStringLiteral("SPETT.LE:"));
    for (int i = 0; i < 3; ++i)
        c << (f.intestaz[size_t(i)].trimmed().isEmpty() ? Regola(u'_') : Testo(f.intestaz[size_t(i)]));
    if (f.intestaz[3].trimmed().isEmpty())
        c << Regola(u'_');
    else
        c << Testo(dati.intestazPrimaDiCF) << Testo(dati.intestazDaCF);
    c << Vuota();
    RigheVociTesto3I(c, f, imp);
    Cortesia(c, dati, imp, Larghezza, false, d.cortesiaChiusa);
    if (imp.progr_comande) {
        Trailer(c, f, imp);
        c << Vuota();
    }
    c << Vuota() << RigaImportoTesto3I(QStringLiteral("T0TALE"), f.totale, imp) << Vuota();
    const QChar sep = imp.formato.DecimalSeparator;
    for (int i = 1; i <= 3; ++i) {
        if (f.perciva[i] == Currency())
            continue;
        const QString imponibile = ImportoTestoECR(f.imponibile[i], sep);
        const QString iva = ImportoTestoECR(f.iva[i], sep);
        c << Testo(QStringLiteral("IMPONIBILE") + SpaziECR(22 - int(imponibile.size())) + imponibile)
          << Testo(QStringLiteral("IVA(") + ImportoTestoECR(f.perciva[i], sep) + u')' + SpaziECR(22 - int(iva.size())) + iva);
    }
    if (d.riempiFattura) {
        c << Vuota();
        Riempi(c);
    } else {
        for (int i = 0; i < 5; ++i)
            c << Vuota();
    }
    c << QStringLiteral("J");
    return c;
}

QStringList ComandiFatturaFiscale3I(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp, const TDialettoDocumenti3I& d)
{
    TFattura1& f = *dati.fattura;
    const QString riga30(LarghezzaFiscale, u'_');
    auto campo = [&](const QString& testo, int codice) {
        return u'"' + TestoVirgolette(testo) + u'"' + d.prefissoCampo + QString::number(codice) + u'F';
    };
    QStringList c{QStringLiteral("a"),
                  u'"' + QString::number(f.num).rightJustified(5, u'0') + u'"' + d.suffissoNumero};
    for (int i = 0; i < 3; ++i)
        c << campo(f.intestaz[size_t(i)].trimmed().isEmpty() ? riga30 : f.intestaz[size_t(i)], d.campi[i]);
    const auto senza = [](QString s, const QString& via) { return s.remove(via).trimmed(); };
    if (f.intestaz[3].trimmed().isEmpty())
        c << campo(riga30, d.campi[3]);
    else if (!dati.partitaIvaCliente.isEmpty())
        c << campo(senza(dati.partitaIvaCliente, QStringLiteral("P. IVA: ")), d.campi[3]);
    else if (!dati.codFiscCliente.isEmpty())
        c << campo(senza(senza(dati.codFiscCliente, QStringLiteral("P. IVA: ")), QStringLiteral("CF: ")), d.campoCodFisc);
    else
        c << campo(riga30, d.campi[3]);
    for (int i = 0; i < f.NumLinee(); ++i) {
        TLineaFattura1& l = f.Get(i);
        if (l.piattoCopertoNonStampare && l.importo == Currency())
            continue;
        if (l.quant == 0)
            l.quant = 1;
        if (l.prezzo == Currency())
            l.prezzo = l.importo;
        const int rep = l.reparto == 0 ? 1 : l.reparto;
        if (l.prezzo > Currency()) {
            const QString q = Format(QStringLiteral("%.2f"), {Variant(Currency::fromDouble(l.quant))}, imp.formato).replace(u',', u'.');
            c << u'"' + TestoVirgolette(SostituisciAccentiECR(l.articolo)) + u'"' + q + u'*' +
                     QString::number(CentesimiECR(l.prezzo)) + u'H' + QString::number(rep) + u'R';
        } else if (l.prezzo < Currency()) {
            c << QStringLiteral("=%1H4M").arg(CentesimiECR(-l.prezzo));
        }
    }
    Cortesia(c, dati, imp, LarghezzaFiscale, true);
    c << QStringLiteral("1T");
    return c;
}

} // namespace variz
