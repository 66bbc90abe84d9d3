#include "hotel/fiscal/ecr/macchi.h"
#include "common/core/formatsettings.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/rccoreitalianamacchi.h"
#include <cmath>

namespace variz {

namespace {

QString Pulito(const QString& t)
{
    return QString::fromLatin1(TRCCoreItalianaMacchi::ClearString(t));
}

QString Cent8(int64_t cent)
{
    return QStringLiteral("%1").arg(cent, 8, 10, QLatin1Char('0'));
}

// A printed line of the receipt: "00", 24 characters, "0".
QString RigaScontrino(const QString& t)
{
    return QStringLiteral("p00") + Pulito(t).leftJustified(24, u' ', true) + u'0';
}

} // namespace

QStringList ComandiScontrinoItalianaMacchi(const TFattura1& f, const TImpostazioniECR& imp)
{
    QStringList c;
    int64_t resto = 0;
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        if (l.importo < Currency()) {
            const int64_t sconto = CentesimiPariECR(-l.importo);
            resto -= sconto;
            c << u'S' + Cent8(sconto);
        } else if (l.importo > Currency()) {
            const QString testo = (l.quant == 1 ? l.descrizione.mid(7) : l.descrizione).trimmed();
            // A line without its unit price is sold at its amount, never at nothing.
            const int64_t importo = l.prezzo == Currency() || l.quant == 0
                                        ? CentesimiPariECR(l.importo)
                                        : int64_t(std::nearbyint(l.quant * double(CentesimiPariECR(l.prezzo))));
            resto += importo;
            c << QStringLiteral("R%1%2   %3")
                     .arg(l.reparto == 0 ? 1 : l.reparto, 2, 10, QLatin1Char('0'))
                     .arg(Pulito(testo).leftJustified(12, u' ', true))
                     .arg(Cent8(importo));
        }
    }
    if (imp.progr_scontrini && f.num > 0)
        c << RigaScontrino(f.suffix.isEmpty() ? QStringLiteral("*** Rif.Int.Num. %1 ***").arg(f.num)
                                              : QStringLiteral("*** Rif.Int.Num. %1-%2 ***").arg(f.num).arg(f.suffix));
    if (imp.progr_comande)
        c << RigaScontrino(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << RigaScontrino(QStringLiteral("*** Tav. %1 ***").arg(f.tavolo));
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << RigaScontrino(QStringLiteral("*** Cam. %1 ***").arg(f.cameriere));
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("***"), QStringLiteral("Saldo card: %1"), QStringLiteral("***")};
    e.punti = QStringLiteral("*** Punti card: %1 ***");
    e.nome = QStringLiteral("*** Nome card: %1 ***");
    e.nomeSeguito = QStringLiteral("***          : %1 ***");
    e.numero = QStringLiteral("*** Numero card: %1 ***");
    e.normalizzaNome = false;
    for (const QStringList& g : RigheCardECR(f, imp, e))
        for (const QString& r : g)
            c << RigaScontrino(r);
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << RigaScontrino(QStringLiteral("*** %1: %2 ***").arg(imp.desc_nomeutente, imp.utente));
    if (!imp.noteFisseScontrino.isEmpty())
        c << RigaScontrino(imp.noteFisseScontrino);
    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
        c << RigaScontrino(QString()) << RigaScontrino(QStringLiteral("* C.F. ") + f.FCodiceFiscale);
    else if (!f.FPartitaIVA.isEmpty())
        c << RigaScontrino(QString()) << RigaScontrino(QStringLiteral("* P.I. ") + f.FPartitaIVA);

    Currency pagato;
    if (imp.pagatocardsospeso && f.pagatocard > Currency())
        pagato = f.totbuoni + f.pagatocard;
    else if (f.totbuoni > Currency() || f.nonpagato > Currency())
        pagato = f.totbuoni + f.nonpagato;
    if (pagato != Currency()) {
        resto -= CentesimiPariECR(pagato);
        c << QStringLiteral("T01") + Cent8(CentesimiPariECR(pagato));
    }
    if (resto > 0)
        c << QStringLiteral("T0000000000");
    return c;
}

namespace {

// The non-fiscal documents: lines "02" + 24 characters + flag.
struct DocumentoMacchi
{
    explicit DocumentoMacchi(const TImpostazioniECR& i) : imp(i) {}

    const TImpostazioniECR& imp;
    QStringList c{QStringLiteral("p01") + QString(24, u' ') + u'0'};
    Currency somma;

    QString n2(Currency v, int larghezza) const
    {
        return CurrToStrF(v, FloatFormat::Number, 2, imp.formato).rightJustified(larghezza, u' ');
    }
    void riga(const QString& t) { c << QStringLiteral("p02") + t.leftJustified(24, u' ', true) + u'0'; }
    void vuota() { riga(QString()); }
    // The invoice's heading texts: the text, then 24 blanks (the register cuts the rest).
    void rigaFattura(const QString& t) { c << QStringLiteral("p02") + Pulito(t) + QString(24, u' ') + u'0'; }
    void riga(const QString& etichetta, Currency v, int larghezza, QChar flag)
    {
        c << QStringLiteral("p02") + etichetta + n2(v, larghezza) + flag;
    }

    void voci(const TFattura1& f)
    {
        for (int i = 0; i < f.NumLinee(); ++i) {
            const TLineaFattura1& l = f.Get(i);
            if (l.piattoCopertoNonStampare && l.importo == Currency())
                continue;
            const Currency v = Currency::fromRaw(CentesimiPariECR(l.importo) * 100);
            const QString importo = n2(v, 8);
            // The amount keeps every digit: a longer amount takes room from the label.
            const QString etichetta = (l.importo < Currency() ? QStringLiteral("SCONTO") : l.descrizione)
                                          .leftJustified(24 - int(importo.size()), u' ', true);
            riga(Pulito(etichetta + importo));
            somma += v;
        }
    }

    void totali(const TFattura1& f)
    {
        c << QStringLiteral("p02") + QString(24, u'-') + u'0';
        riga(QStringLiteral("T0TALE "), somma, 17, u'1');
        if (f.totbuoni != Currency()) {
            const Currency buoni = Currency::fromRaw(CentesimiPariECR(f.totbuoni) * 100);
            riga(QStringLiteral("BUONI "), buoni, 18, u'0');
            somma -= buoni;
        }
        if (somma > Currency())
            riga(QStringLiteral("CONTANTI "), somma, 15, u'0');
    }

    void chiudi() { c << QStringLiteral("p03") + QString(24, u' ') + u'0'; }
};

} // namespace

QStringList ComandiProformaItalianaMacchi(const TFattura1& f, const TImpostazioniECR& imp)
{
    DocumentoMacchi d(imp);
    d.voci(f);
    d.totali(f);
    const auto blocco = [&](const QString& t) {
        d.vuota();
        d.riga(Pulito(t));
    };
    if (imp.progr_comande)
        blocco(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        blocco(QStringLiteral("*** Tav. %1 ***").arg(f.tavolo));
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        blocco(QStringLiteral("*** Cam. %1 ***").arg(f.cameriere));
    if (imp.stampa_residuocard) {
        blocco(QStringLiteral("*** Nom.Card %1 ***").arg(f.nomecard));
        d.riga(Pulito(QStringLiteral("*** Res.Card %1 ***").arg(CurrToStr(f.residuoCard, imp.formato))));
    }
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        blocco(QStringLiteral("*** %1 %2 ***").arg(imp.desc_nomeutente, imp.utente));
    d.chiudi();
    return d.c;
}

QStringList ComandiFatturaItalianaMacchi(DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    const TFattura1& f = *dati.fattura;
    DocumentoMacchi d(imp);
    if (!imp.disIntestEsercente) {
        d.rigaFattura(QString(24, u'-'));
        d.rigaFattura(imp.ragioneSociale);
        d.rigaFattura(imp.indirizzo);
        d.rigaFattura(imp.cap + u' ' + imp.citta);
        if (!imp.partitaIva.trimmed().isEmpty())
            d.rigaFattura(QStringLiteral("P. IVA: ") + imp.partitaIva);
        if (!imp.codFisc.trimmed().isEmpty())
            d.rigaFattura(QStringLiteral("CF: ") + imp.codFisc);
        d.rigaFattura(QString(24, u'-'));
    }
    d.rigaFattura((f.notaCredito ? QStringLiteral("NC.N.") : QStringLiteral("FATT.N.")) + QString::number(f.num) +
                  (f.suffix.isEmpty() ? QString() : u'/' + f.suffix) + QStringLiteral(" DEL ") +
                  FormatDateTime(QStringLiteral("dd/mm/yy"), f.data, imp.formato));
    d.rigaFattura(QString());
    d.rigaFattura(QStringLiteral("SPETT.LE"));
    for (int i = 0; i < 3; ++i) {
        const QString& r = f.intestaz[size_t(i)];
        d.rigaFattura(r.trimmed().isEmpty() ? QString(24, u'_') : r);
    }
    if (f.intestaz[3].trimmed().isEmpty()) {
        d.rigaFattura(QString(24, u'_'));
    } else {
        d.rigaFattura(dati.intestazPrimaDiCF);
        d.rigaFattura(dati.intestazDaCF);
    }
    d.rigaFattura(QString());
    d.voci(f);
    d.totali(f);
    if (CortesiaFatturaECR(f, dati, imp, 24)) {
        d.vuota();
        if (!dati.emailPec.trimmed().isEmpty())
            d.rigaFattura(QStringLiteral("PEC ") + dati.emailPec);
        if (!dati.codDestPa.trimmed().isEmpty())
            d.rigaFattura(QStringLiteral("Sdi ") + dati.codDestPa);
        d.vuota();
        for (const QByteArray& r : dati.righeCortesia)
            d.riga(Pulito(QString::fromLatin1(r)));
    }
    if (imp.progr_comande) {
        d.vuota();
        d.riga(Pulito(QStringLiteral("*** %1 ***").arg(f.progr_comanda)));
    }
    for (int i = 1; i <= 3; ++i) {
        if (f.perciva[i] == Currency())
            continue;
        d.riga(QStringLiteral("IMPONIBILE "), f.imponibile[i], 13, u'0');
        d.riga(QStringLiteral("IVA(%1) ").arg(CurrToStr(f.perciva[i], imp.formato), 5), f.iva[i], 13, u'0');
    }
    d.chiudi();
    return d.c;
}

void InviaComandiItalianaMacchi(TRCCoreItalianaMacchi& link, const QStringList& comandi, TDocumentoMacchi tipo)
{
    TRCCoreItalianaMacchi::Operation op(link);
    const bool scontrino = tipo == TDocumentoMacchi::Scontrino;
    InviaTestoItalianaMacchi(link, QByteArray("\x02" "F44\x03"), false, false);
    link.ResetFreeCount();
    for (qsizetype i = 0; i < comandi.size(); ++i) {
        const QString& s = comandi[i];
        // A receipt is cancelled after a handled error; a non-fiscal document is closed,
        // except while it is being opened.
        InviaComandoItalianaMacchi(link, s.at(0).toLatin1(), s.mid(1).toLatin1(), scontrino, !scontrino && i > 0);
    }
}

void RegistraRendererItalianaMacchi(TTabellaStampaECR& tabella)
{
    const auto invio = [](TDocumentoMacchi tipo) {
        return [tipo](TLavoroECR& job, const QStringList& comandi) {
            const TCollegamento& c = job.impostazioni->collegamento;
            TRCCoreItalianaMacchi link(30000, c.port, c.baud, c.databits, c.parity, c.stopbits, 0);
            try {
                link.Connect();
            } catch (const Exception& e) {
                if (tipo == TDocumentoMacchi::Scontrino)
                    throw EStampaNonEseguita(e.message());
                throw;
            }
            InviaComandiItalianaMacchi(link, comandi, tipo);
        };
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {10},
        [](TLavoroECR& job) { return ComandiScontrinoItalianaMacchi(*job.fattura, *job.impostazioni); },
        invio(TDocumentoMacchi::Scontrino));
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {10},
        [](TLavoroECR& job) { return ComandiProformaItalianaMacchi(*job.fattura, *job.impostazioni); },
        invio(TDocumentoMacchi::NonFiscale));
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {10},
        [](TLavoroECR& job) { return ComandiFatturaItalianaMacchi(*job.datiFattura, *job.impostazioni); },
        invio(TDocumentoMacchi::NonFiscale));
}

} // namespace variz
