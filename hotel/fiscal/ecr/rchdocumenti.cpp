// The RCH pre-bill, invoice text and fiscal invoice (declared in rch.h).
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "common/text/textformat.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/rch.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/driverfilesenders.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"

namespace variz {

namespace {

const QString Stelle = QString(32, u'*');
const QString Trattini = QString(32, u'_');

// A text command: '=', '"', "/(", the text, ")".
QString T(const QString& testo)
{
    return QStringLiteral("=\"/(") + CampoRCH(testo) + u')';
}

QString Vuota()
{
    return T(QStringLiteral(" "));
}

QString Larga(const QString& testo, int n)
{
    return T(CampoRCH(testo).leftJustified(n, u' ', true));
}

QString N2(Currency v, const TImpostazioniECR& imp)
{
    return CurrToStrF(v, FloatFormat::Number, 2, imp.formato);
}

// A body line: the left text cut and padded to 22, the amount right-aligned in 10, never cut.
QString Corpo(const QString& sinistra, const QString& importo)
{
    return T(CampoRCH(sinistra).leftJustified(22, u' ', true) + importo.rightJustified(10));
}

QStringList Apertura(const TImpostazioniECR& imp)
{
    QStringList c{QStringLiteral("=C86")};
    if (imp.doppioTaglioNF) {
        c << QStringLiteral("=o/*1");
        if (imp.invio.StringParam(QStringLiteral("7Ext_Rc_FileExe"), QString::fromLatin1(RchDriverProgram))
                .contains(QStringLiteral("swing"), Qt::CaseInsensitive))
            c << QStringLiteral("=H");
    } else {
        c << QStringLiteral("=o");
    }
    return c;
}

QString Quantita(double quant, const TImpostazioniECR& imp)
{
    return Format(QStringLiteral("%2.0f"), {Variant(quant)}, imp.formato);
}

bool Stampata(const TLineaFattura1& l)
{
    return l.importo != Currency();
}

// Invoices: a line without a price takes quantity 1 and its amount as price.
void PrezzoDaImporto(TFattura1& f)
{
    for (int i = 0; i < f.NumLinee(); ++i) {
        TLineaFattura1& l = f.Get(i);
        if (Stampata(l) && l.prezzo == Currency()) {
            l.quant = 1;
            l.prezzo = l.importo;
        }
    }
}

QString Intestazione(const QString& testo)
{
    return testo.trimmed().isEmpty() ? Trattini : testo;
}

QString BlankSeVuoto(QString& testo)
{
    if (testo.trimmed().isEmpty())
        testo = QStringLiteral(" ");
    return testo;
}

} // namespace

QStringList ComandiProformaRCH(const TFattura1& f, const TImpostazioniECR& imp)
{
    const int regola = imp.charLinea > 0 ? imp.charLinea : 30;
    QStringList c = Apertura(imp);
    c << T(Stelle);
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (!Stampata(l))
            continue;
        const QString sinistra = l.importo > Currency() ? Quantita(l.quant, imp) + QStringLiteral("X ") + l.articolo
                                                        : QStringLiteral("SCONTO");
        c << Corpo(sinistra, N2(l.importo, imp));
    }
    if (!f.note[0].isEmpty())
        c << T(QString(regola, u'_')) << T(TFattura1::NormalizzaTestoECR(f.note[0])) << T(QString(regola, u'_'));
    if (imp.progr_comande)
        c << T(QString::number(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << T(QStringLiteral("Tav. ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << T(QStringLiteral("Cam. ") + f.cameriere);
    if (imp.stampa_residuocard)
        c << T(QStringLiteral("Nom.Card ") + f.nomecard)
          << T(QStringLiteral("Res.Card ") + f.residuoCard.toString(imp.formato.DecimalSeparator));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << T(imp.desc_nomeutente + u' ' + imp.utente);
    c << Vuota() << Corpo(QStringLiteral("T0TALE"), N2(f.totale, imp));
    if (imp.casseAutoArrot_Attivo && f.arrotondamentoL502017 != Currency())
        c << Vuota() << T(f.note[3]);
    if (f.pagatocontanti != Currency() && f.pagatocontanti > f.totale + f.arrotondamentoL502017)
        c << Corpo(QStringLiteral("Pagamento contante"), N2(f.pagatocontanti, imp))
          << Corpo(QStringLiteral("Resto"), N2(f.pagatocontanti - f.totale - f.arrotondamentoL502017, imp));
    c << Vuota() << QStringLiteral("=c");
    return c;
}

QStringList ComandiFatturaRCH(DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    TFattura1& f = *dati.fattura;
    QStringList c = Apertura(imp);
    c << T(Stelle);
    c << T(TitoloFatturaECR(f));
    c << Vuota() << T(QStringLiteral("SPETT.LE:"));
    for (size_t i = 0; i < 3; ++i)
        c << T(Intestazione(f.intestaz[i]));
    if (!f.intestaz[3].trimmed().isEmpty())
        c << T(BlankSeVuoto(dati.intestazPrimaDiCF)) << T(BlankSeVuoto(dati.intestazDaCF));
    else
        c << T(Trattini);
    c << Vuota();
    PrezzoDaImporto(f);
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (!Stampata(l))
            continue;
        const QString sinistra = l.importo > Currency() ? Quantita(l.quant, imp) + QStringLiteral("X ") + l.articolo
                                                        : QStringLiteral("SCONTO");
        c << Corpo(sinistra, N2(l.importo, imp));
    }
    if (CortesiaFatturaECR(f, dati, imp, 32)) {
        c << Vuota();
        if (!dati.emailPec.trimmed().isEmpty())
            c << Larga(QStringLiteral("PEC ") + dati.emailPec, 32);
        if (!dati.codDestPa.trimmed().isEmpty())
            c << Larga(QStringLiteral("SdI ") + dati.codDestPa, 32);
        c << Vuota();
        for (const QByteArray& r : dati.righeCortesia)
            c << Larga(QString::fromLatin1(r), 32);
    }
    if (imp.progr_comande)
        c << Vuota() << T(QString::number(f.progr_comanda)) << Vuota();
    c << Vuota() << Corpo(QStringLiteral("T0TALE"), N2(f.totale, imp)) << Vuota();
    const QChar sep = imp.formato.DecimalSeparator;
    for (int i = 1; i <= 3; ++i) {
        if (f.perciva[i] == Currency())
            continue;
        c << Corpo(QStringLiteral("IMPONIBILE"), ImportoTestoECR(f.imponibile[i], sep))
          << Corpo(QStringLiteral("IVA ") + ImportoTestoECR(f.perciva[i], sep) + u' ', ImportoTestoECR(f.iva[i], sep));
    }
    c << Vuota() << QStringLiteral("=c");
    return c;
}

QStringList ComandiFatturaFiscaleRCH(DatiFatturaFiscaleECR& dati, const TImpostazioniECR& imp)
{
    TFattura1& f = *dati.fattura;
    QStringList valori;
    for (size_t i = 0; i < 3; ++i)
        valori << Intestazione(f.intestaz[i]);
    if (!f.intestaz[3].trimmed().isEmpty())
        valori << BlankSeVuoto(dati.partitaIvaCliente) << BlankSeVuoto(dati.codFiscCliente);
    else
        valori << Trattini << Trattini;

    QStringList c{QStringLiteral("=C86")};
    if (imp.rchIntestazPrintF) {
        for (int i = 0; i < 5; ++i)
            c << QStringLiteral("=A/$%1/(%2)").arg(i + 1).arg(CampoRCH(valori[i]));
        c << QStringLiteral("=F/*4");
    } else {
        QString apertura = QStringLiteral("=F/*4");
        for (const QString& v : valori)
            apertura += QStringLiteral("/(%1)").arg(CampoRCH(v));
        c << apertura;
    }
    PrezzoDaImporto(f);
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (!Stampata(l))
            continue;
        const QString descr = CampoRCH(SostituisciAccentiECR(CampoRCH(l.descrizione.mid(7))));
        if (l.importo > Currency())
            c << QStringLiteral("=R%1/$%2/*%3/(%4)")
                     .arg(l.reparto == 0 ? 1 : l.reparto)
                     .arg(CentesimiECR(l.prezzo))
                     .arg(Format(QStringLiteral("%n"), {Variant(l.quant)}, imp.formato), descr);
        else
            c << QStringLiteral("=S") << QStringLiteral("=V/*%1/(%2)").arg(CentesimiECR(-l.importo)).arg(descr);
    }
    if (CortesiaFatturaECR(f, dati, imp, 35)) {
        c << QStringLiteral("=\"/*");
        if (!dati.emailPec.trimmed().isEmpty())
            c << Larga(QStringLiteral("PEC ") + dati.emailPec, 35);
        if (!dati.codDestPa.trimmed().isEmpty())
            c << Larga(QStringLiteral("SdI ") + dati.codDestPa, 35);
        c << QStringLiteral("=\"/*");
        for (const QByteArray& r : dati.righeCortesia)
            c << Larga(QString::fromLatin1(r), 35);
    }
    if (imp.progr_comande)
        c << T(QStringLiteral("Progr. %1").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << T(QStringLiteral("Tav. ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << T(QStringLiteral("Cam. ") + f.cameriere);
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("Saldo Card: %1")};
    e.punti = QStringLiteral("Punti card: %1");
    e.nome = QStringLiteral("Nome card: %1");
    e.nomeSeguito = e.nome;
    e.numero.clear();
    e.normalizzaNome = false;
    TFormatSettings punto = imp.formato;
    punto.DecimalSeparator = u'.';
    e.formato = &punto;
    TImpostazioniECR senzaNumero = imp;
    senzaNumero.stampa_numerocard = false;
    for (const QStringList& g : RigheCardECR(f, senzaNumero, e))
        for (const QString& r : g)
            c << T(r);
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << T(imp.desc_nomeutente + u' ' + imp.utente);
    if (!f.FNoteFattura.isEmpty())
        c << T(f.FNoteFattura);
    if (f.totbuoni > Currency())
        c << QStringLiteral("=T2/$%1/(Buoni pasto)").arg(CentesimiECR(f.totbuoni));
    if (imp.pagatocardsospeso && f.pagatocard > Currency())
        c << QStringLiteral("=T3/$%1/(Credito)").arg(CentesimiECR(f.pagatocard));
    else if (f.nonpagato > Currency())
        c << QStringLiteral("=T3/$%1/(Credito)").arg(CentesimiECR(f.nonpagato));
    if (f.totale - f.totbuoni - f.pagatocard - f.nonpagato > Currency())
        c << QStringLiteral("=T1");
    return c;
}

} // namespace variz
