#include "hotel/fiscal/ecr/wincor.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/driverfilesenders.h"

namespace variz {

QString CampoWincor(const QString& testo)
{
    QString s = CampoECR(testo, TCampoECR::Fisso);
    s.replace(u',', u'.');
    return s;
}

namespace {

QString Campo(const QString& testo)
{
    return CampoWincor(testo);
}

QString Articolo(const QString& articolo)
{
    QString s = articolo;
    s.replace(u'[', u'(').replace(u']', u')');
    return Campo(s);
}

} // namespace

QString NumeroWincor(Currency valore)
{
    // Cents rounded half away from zero, as a two-decimal format does.
    const int64_t raw = valore.raw();
    const int64_t cent = raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
    const int64_t a = cent < 0 ? -cent : cent;
    return QStringLiteral("%1%2.%3").arg(cent < 0 ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

QStringList ComandiScontrinoWincor(const TFattura1& f, const TImpostazioniECR& imp)
{
    QStringList c;
    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
        c << QStringLiteral("CODF,") + Campo(f.FCodiceFiscale);
    else if (!f.FPartitaIVA.isEmpty())
        c << QStringLiteral("CODF,") + Campo(f.FPartitaIVA);
    else
        c << QStringLiteral("OPENSF");

    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        if (l.importo > Currency())
            c << QStringLiteral("PLU,%1,%2,%3,%4")
                     .arg(Articolo(l.articolo), NumeroWincor(l.prezzo))
                     .arg(l.reparto == 0 ? 1 : l.reparto)
                     .arg(NumeroWincor(Currency::fromDouble(l.quant)));
        else if (l.importo < Currency())
            c << QStringLiteral("SBT") << QStringLiteral("SCV,") + NumeroWincor(-l.importo);
    }
    c << QStringLiteral("TXT1,' '");

    const auto testo = [&](const QString& t) { c << QStringLiteral("TXT1,") + Campo(t); };
    if (imp.progr_scontrini && f.num > 0)
        testo(f.suffix.isEmpty() ? QStringLiteral("Rif.Int.Num. %1").arg(f.num)
                                 : QStringLiteral("Rif.Int.Num. %1-%2").arg(f.num).arg(f.suffix));
    if (imp.progr_comande)
        testo(QStringLiteral("Progr. %1").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        testo(QStringLiteral("Tav. ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        testo(QStringLiteral("Cam. ") + f.cameriere);
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("Saldo Card: %1")};
    e.punti = QStringLiteral("Punti card: %1");
    e.nome = QStringLiteral("Nome card: %1");
    e.nomeSeguito = e.nome;
    e.numero = QStringLiteral("Numero card: %1");
    e.normalizzaNome = false;
    e.formato = &imp.formato;
    for (const QStringList& g : RigheCardECR(f, imp, e))
        for (const QString& r : g)
            testo(r);
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        testo(QStringLiteral("%1 %2").arg(imp.desc_nomeutente, imp.utente));
    if (!imp.noteFisseScontrino.isEmpty())
        testo(imp.noteFisseScontrino);

    const auto pagamento = [&](const char* tipo, Currency v) { c << QString::fromLatin1(tipo) + u',' + NumeroWincor(v); };
    if (f.imp_ccr > Currency())
        pagamento("CARD", f.imp_ccr);
    if (f.imp_AltriPag > Currency())
        pagamento("CASH", f.imp_AltriPag);
    if (f.imp_PagPendenti > Currency())
        pagamento("CARD", f.imp_PagPendenti);
    if (f.totbuoni > Currency())
        pagamento("TICK", f.totbuoni);
    if (imp.pagatocardsospeso && f.pagatocard > Currency())
        pagamento("CRT", f.pagatocard);
    else if (f.nonpagato > Currency())
        pagamento("CRT", f.nonpagato);
    if (f.totale == Currency()) {
        pagamento("CASH", Currency());
    } else {
        Currency resto = f.totale - f.totbuoni - f.pagatocard - f.nonpagato - f.imp_ccr;
        for (Currency v : {f.imp_AltriPag, f.imp_PagPendenti})
            if (v > Currency())
                resto -= v;
        if (resto > Currency())
            pagamento("CASH", f.pagatocontanti <= Currency() ? resto : f.pagatocontanti);
    }
    return c;
}

void RegistraRendererWincor(TTabellaStampaECR& tabella)
{
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {16},
        [](TLavoroECR& job) { return ComandiScontrinoWincor(*job.fattura, *job.impostazioni); },
        [](TLavoroECR& job, const QStringList& comandi) { InviaComandiFileEseguibile(comandi, job.impostazioni->invio); });
    const auto invia = [](TLavoroECR& job, const QStringList& comandi) {
        InviaComandiFileEseguibile(comandi, job.impostazioni->invio);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {16},
        [](TLavoroECR& job) { return ComandiProformaWincor(*job.fattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {16},
        [](TLavoroECR& job) { return ComandiFatturaWincor(*job.datiFattura, *job.impostazioni); }, invia);
}

} // namespace variz
