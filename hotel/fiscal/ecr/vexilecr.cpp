#include "hotel/fiscal/ecr/vexilecr.h"
#include "common/text/rounding.h"
#include "common/text/textformat.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/register/vexil.h"
#include <cmath>

namespace variz {

QString ImportoVexil(Currency importo)
{
    QString s = importo.toString(u'.');
    if (!s.contains(u'.'))
        s += QStringLiteral(".00");
    return s;
}

TVexil VexilECR(const TImpostazioniECR& imp)
{
    return TVexil(imp.invio.ExchangeFile(QStringLiteral("7Ext_Rc_FileInput"), QStringLiteral("scontrino.txt")),
                  imp.invio.ExchangeFile(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("scontrino.rep")),
                  imp.LarghezzaDescrizione(30));
}

void RecordScontrinoVexil(TVexil& v, TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati)
{
    Currency resto;
    bool chiuso = false;
    v.ApriScontrino(true, true);
    const auto righe = [&](std::initializer_list<QString> testi) {
        for (const QString& t : testi)
            v.StampaRighe(t);
    };
    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
        righe({QStringLiteral("C.F.:"), f.FCodiceFiscale, QString()});
    else if (!f.FPartitaIVA.isEmpty())
        righe({QStringLiteral("P.I.:"), f.FPartitaIVA, QString()});

    for (int i = 0; i < f.NumLinee(); ++i) {
        TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        if (l.quant == 0.0)
            l.quant = 1.0;
        const QString reparto = QString::number(l.reparto == 0 ? 1 : l.reparto);
        const QString descr = l.descrizione.mid(7);
        const QString intero = QString::number(int64_t(std::trunc(l.quant)));
        if (l.importo < Currency()) {
            resto += l.importo;
            v.ApplicaSconto(descr, ImportoVexil(-l.importo));
        } else if (l.importo == Currency()) {
            v.StampaRighe(intero + u' ' + descr);
        } else {
            const Currency importo = l.prezzo.mulDouble(l.quant);
            if (IsWholeAmount(Currency::fromDouble(l.quant)))
                v.AggiungiProdotto(ImportoVexil(l.prezzo), reparto, descr, intero);
            else
                v.AggiungiProdotto(ImportoVexil(importo), reparto, descr, QStringLiteral("1"));
            resto += RoundCurrency(importo, RoundNearest);
        }
    }

    if (imp.progr_scontrini && f.num > 0)
        v.StampaRighe(f.suffix.isEmpty() ? QStringLiteral("*** Rif.Int.Num. %1 ***").arg(f.num)
                                         : QStringLiteral("*** Rif.Int.Num. %1-%2 ***").arg(f.num).arg(f.suffix));
    if (imp.progr_comande)
        v.StampaRighe(QStringLiteral("*** %1 ***").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        v.StampaRighe(QStringLiteral("*** Tav.: ") + f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        v.StampaRighe(QStringLiteral("*** Cam.: ") + f.cameriere);
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("***"), QStringLiteral("Saldo Card: %1"), QStringLiteral("***")};
    e.punti = QStringLiteral("*** Punti card: %1");
    e.nome = QStringLiteral("*** Nome card: %1");
    e.nomeSeguito = QStringLiteral("***          : %1");
    e.numero = QStringLiteral("*** Numero card: %1");
    e.normalizzaNome = false;
    e.formato = &imp.formato;
    for (const QStringList& g : RigheCardECR(f, imp, e))
        for (const QString& r : g)
            v.StampaRighe(r);
    if (imp.stampa_nomeutente && !imp.utente.trimmed().isEmpty())
        v.StampaRighe(QStringLiteral("*** %1: %2").arg(imp.desc_nomeutente, imp.utente));
    if (!imp.noteFisseScontrino.isEmpty())
        v.StampaRighe(imp.noteFisseScontrino.left(32));

    const auto chiusura = [&](Currency importo, const QString& descr, int tipo) {
        if (importo == resto) {
            v.ChiudiScontrino(QStringLiteral("0"), descr, QString::number(tipo), true);
            chiuso = true;
        } else {
            v.ChiudiScontrino(ImportoVexil(importo), descr, QString::number(tipo), true);
        }
        resto -= importo;
    };
    if (f.imp_ccr > Currency())
        chiusura(f.imp_ccr, QStringLiteral("CARTA DI CREDITO"), 4);
    if (f.imp_AltriPag > Currency())
        chiusura(f.imp_AltriPag, dati.DescrizionePagamento(f.cod_AltriPag).value_or(QStringLiteral("ALTRI PAGAMENTI")), 1);
    if (f.imp_PagPendenti > Currency())
        chiusura(f.imp_PagPendenti, dati.DescrizionePagamento(f.cod_PagPendenti).value_or(QStringLiteral("CARTA DI CREDITO")), 4);
    if (f.totbuoni > Currency())
        chiusura(f.totbuoni, QStringLiteral("BUONI PASTO"), 6);
    if (imp.pagatocardsospeso && f.pagatocard > Currency())
        chiusura(f.pagatocard, QStringLiteral("CREDITO"), 3);
    else if (f.nonpagato > Currency())
        chiusura(f.nonpagato, QStringLiteral("CREDITO"), 3);
    if (resto > Currency() || !chiuso)
        v.ChiudiScontrino(QStringLiteral("0"), QStringLiteral("CASSA"), QStringLiteral("1"), true);
}

namespace {

// Lines by the documents' rule; returns what the lines add to the amount to pay.
Currency RigheDocumentoVexil(TVexil& v, const TFattura1& f, bool fattura)
{
    Currency totale;
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if (l.piattoCopertoNonStampare && l.importo == Currency())
            continue;
        if (l.importo < Currency())
            v.ApplicaScontoDocumento(QStringLiteral("SCONTO"), l.importo, fattura);
        else if (l.importo > Currency())
            v.ProformaAggiungiprodotto(l.descrizione, l.prezzo, Currency::fromDouble(l.quant));
        else
            v.StampaRighe(QString::number(int64_t(std::trunc(l.quant))) + u' ' + l.descrizione.mid(7));
        totale += l.importo;
    }
    return totale;
}

QStringList Intestazione(const TImpostazioniECR& imp)
{
    return QStringList(imp.intestazioneRegistratore.begin(), imp.intestazioneRegistratore.end());
}

} // namespace

void RecordProformaVexil(TVexil& v, const TFattura1& f, const TImpostazioniECR& imp)
{
    v.ApriCassetto();
    if (imp.intestaProforme && !v.GetIsSetIntestaz())
        v.ProgrammaIntestazione(Intestazione(imp));
    v.ProformaApri();
    Currency totale = RigheDocumentoVexil(v, f, false);
    if (imp.progr_comande)
        v.StampaComanda(f.progr_comanda, false);
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        v.ProformaStampaTavolo(f.tavolo);
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        v.ProformaStampaCameriere(f.cameriere);
    if (imp.stampa_residuocard)
        v.ProformaStampaResiduoCard(f.nomecard, f.residuoCard);
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        v.ProformaStampaNomeUtente(imp.desc_nomeutente, imp.utente);
    if (f.totbuoni != Currency()) {
        v.ProformaChiudi(f.totbuoni, QStringLiteral("BUONI PASTO"), 5);
        totale -= f.totbuoni;
    }
    if (totale > Currency())
        v.ProformaChiudi(totale, QStringLiteral("CASSA"), 1);
}

void RecordFatturaVexil(TVexil& v, DatiFatturaECR& dati, const TImpostazioniECR& imp)
{
    const TFattura1& f = *dati.fattura;
    const QString trattini = QString(32, u'-');
    v.ApriCassetto();
    if (!v.GetIsSetIntestaz())
        v.ProgrammaIntestazione(Intestazione(imp));
    v.ApriScontrino(true, false);
    int a = 0, m = 0, g = 0;
    DecodeDate(f.data, a, m, g);
    v.StampaRighe(QStringLiteral("-"));
    v.StampaRighe(QStringLiteral("%1%2%3%4 DEL %5-%6-%7")
                      .arg(f.notaCredito ? QStringLiteral("NOTA CREDITO N.") : QStringLiteral("FATTURA N."))
                      .arg(f.num)
                      .arg(imp.suffissoAzFattura.isEmpty() ? QString() : u'-' + imp.suffissoAzFattura,
                           f.suffix.isEmpty() ? QString() : u'-' + f.suffix)
                      .arg(g, 2, 10, QLatin1Char('0'))
                      .arg(m, 2, 10, QLatin1Char('0'))
                      .arg(a % 100, 2, 10, QLatin1Char('0')));
    v.StampaRighe(QStringLiteral("-"));
    v.StampaRighe(QStringLiteral("SPETT.LE:"));
    if (f.intestaz[0].trimmed().isEmpty()) {
        v.StampaRighe(QStringLiteral("-"));
        v.StampaRighe(trattini);
    } else {
        v.StampaRighe(f.intestaz[0]);
    }
    for (size_t i : {size_t(1), size_t(2)})
        v.StampaRighe(f.intestaz[i].trimmed().isEmpty() ? trattini : f.intestaz[i]);
    if (!f.intestaz[3].trimmed().isEmpty()) {
        v.StampaRighe(dati.intestazPrimaDiCF);
        v.StampaRighe(dati.intestazDaCF);
    } else {
        v.StampaRighe(trattini);
    }
    v.StampaRighe(QStringLiteral("-"));
    v.StampaRighe(QStringLiteral("Descrizione e Importo"));
    v.StampaRighe(QString(21, u'-'));
    Currency totale = RigheDocumentoVexil(v, f, true);
    v.StampaRighe(QStringLiteral("-"));
    if (CortesiaFatturaECR(f, dati, imp, 32)) {
        v.StampaRighe(trattini);
        if (!dati.emailPec.trimmed().isEmpty())
            v.StampaRighe(QStringLiteral("PEC ") + dati.emailPec);
        if (!dati.codDestPa.trimmed().isEmpty())
            v.StampaRighe(QStringLiteral("SdI ") + dati.codDestPa);
        v.StampaRighe(trattini);
        for (const QByteArray& r : dati.righeCortesia)
            v.StampaRighe(QString::fromLatin1(r).leftJustified(32, u' ', true));
    }
    if (imp.progr_comande)
        v.StampaComanda(f.progr_comanda, true);
    std::array<TVexil::SlotIva, 3> iva;
    for (int i = 1; i <= 3; ++i)
        iva[size_t(i - 1)] = {f.imponibile[i], f.iva[i], f.perciva[i]};
    if (f.totbuoni != Currency()) {
        v.FatturaChiudi(f.totbuoni, QStringLiteral("BUONI PASTO"), 5, iva);
        totale -= f.totbuoni;
    }
    if (totale > Currency())
        v.FatturaChiudi(totale, QStringLiteral("CASSA"), 1, iva);
}

void RegistraRendererVexil(TTabellaStampaECR& tabella)
{
    // The builders fill a driver object without files; the send step hands their records to
    // the workstation's.
    const auto invia = [](TLavoroECR& job, const QStringList& record) {
        TVexil v = VexilECR(*job.impostazioni);
        v.CaricaRecord(record);
        v.InviaScontrino();
    };
    const auto vuoto = [](const TLavoroECR& job) { return TVexil(QString(), QString(), job.impostazioni->LarghezzaDescrizione(30)); };
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {8},
        [vuoto](TLavoroECR& job) {
            TVexil v = vuoto(job);
            RecordScontrinoVexil(v, *job.fattura, *job.impostazioni, *job.dati);
            return v.Record();
        },
        invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {8},
        [vuoto](TLavoroECR& job) {
            TVexil v = vuoto(job);
            RecordProformaVexil(v, *job.fattura, *job.impostazioni);
            return v.Record();
        },
        invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {8},
        [vuoto](TLavoroECR& job) {
            TVexil v = vuoto(job);
            RecordFatturaVexil(v, *job.datiFattura, *job.impostazioni);
            return v.Record();
        },
        invia);
}

} // namespace variz
