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

void RegistraRendererVexil(TTabellaStampaECR& tabella)
{
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {8},
        [](TLavoroECR& job) {
            TVexil v(QString(), QString(), job.impostazioni->LarghezzaDescrizione(30));
            RecordScontrinoVexil(v, *job.fattura, *job.impostazioni, *job.dati);
            return v.Record();
        },
        [](TLavoroECR& job, const QStringList& record) {
            TVexil v = VexilECR(*job.impostazioni);
            v.CaricaRecord(record);
            v.InviaScontrino();
        });
}

} // namespace variz
