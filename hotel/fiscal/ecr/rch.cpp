#include "hotel/fiscal/ecr/rch.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/text/textformat.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/couponecr.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "hotel/fiscal/ecr/righecardecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/driverfilesenders.h"
#include "hotel/fiscal/register/rcdriverexchange.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace variz {

namespace {

// Every "$" field: the amount in whole cents, truncated toward zero.
QString Cent(Currency c)
{
    return QString::number(CentesimiECR(c));
}

QString Campo(const QString& testo)
{
    return CampoRCH(testo);
}

QString Descrizione(const QString& testo)
{
    return Campo(SostituisciAccentiECR(Campo(testo)));
}

QString Normalizzato(const QString& testo)
{
    return Campo(TFattura1::NormalizzaTestoECR(Campo(testo)));
}

// A printed text record: '=', '"', '/' and the body.
QString Testo(const QString& corpo)
{
    return QStringLiteral("=\"/") + corpo;
}

QString TestoCampo(const QString& testo)
{
    return Testo(u'(' + testo + u')');
}

int CodiceRegistratore(IDatiECR& dati, int id, int def)
{
    bool ok = false;
    const int n = dati.CodiceRegistratore(id).value_or(QString::number(def)).trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool BuonoMonouso(const TFattura1& f, const TImpostazioniECR& imp)
{
    return (f.pagatocard > Currency() && imp.cardPrepagateGestioneFiscale == 0) ||
           (f.imp_coupon > Currency() && !f.elencoCoupon.isEmpty() && f.couponECRType == 2);
}

QString CartellaUscita(const TImpostazioniECR& imp)
{
    return QFileInfo(imp.invio.ExchangeFile(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("Scontrino.out")))
        .absolutePath();
}

[[noreturn]] void RiferimentiIllegibili(const QString& dettaglio)
{
    throw Exception(QStringLiteral("Scontrino stampato, ma non è stato possibile leggere i riferimenti dello scontrino "
                                   "dal registratore di cassa: %1")
                        .arg(dettaglio));
}

} // namespace

QString CampoRCH(const QString& testo)
{
    QString s = testo;
    s.remove(u'(').remove(u')');
    return CampoECR(s, TCampoECR::Parentesi);
}

QStringList ComandiScontrinoRCH(TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati)
{
    QStringList c{QStringLiteral("=K")};
    const bool rt = imp.ModoRT();

    if (imp.lotteriaScontrini && f.FCodiceFiscale.isEmpty() && f.FPartitaIVA.isEmpty() &&
        f.totale >= Currency::fromUnits(1) && !f.lotteriaScontriniCodice.isEmpty())
        c << Testo(QStringLiteral("?L/$1/(%1)").arg(Campo(f.lotteriaScontriniCodice).left(8), 8));
    if (!f.FCodiceFiscale.isEmpty() && f.FCodiceFiscale != f.FPartitaIVA)
        c << TestoCampo(QStringLiteral("C.F. ") + Campo(f.FCodiceFiscale));
    else if (!f.FPartitaIVA.isEmpty())
        c << TestoCampo(QStringLiteral("P.I. ") + Campo(f.FPartitaIVA));

    const auto detrazione = [&](int reparto, Currency importo, const QString& testo) {
        c << QStringLiteral("=R%1/$%2/&3/(%3)").arg(reparto).arg(Cent(importo), testo);
    };
    const auto sconto = [&](int reparto, Currency importo, const QString& descr) {
        c << QStringLiteral("=S") << QStringLiteral("=U/*%1/$%2/(%3)").arg(reparto).arg(Cent(-importo), descr);
    };
    for (int i = 0; i < f.NumLinee(); ++i) {
        const TLineaFattura1& l = f.Get(i);
        if ((l.piattoCopertoNonStampare && l.importo == Currency()) || l.CodicePiatto == imp.codOmaggio)
            continue;
        if (rt && l.CodicePiatto == imp.cardPrepagateBuonoMonouso && BuonoMonouso(f, imp))
            continue;
        const QString descr = Descrizione(f.scontrinoHotel ? l.descrizione : l.descrizione.mid(2));
        const int reparto = l.reparto == 0 ? 1 : l.reparto;
        if (l.importo >= Currency()) {
            const QString vendita = QStringLiteral("=R%1/$%2/(%3)").arg(reparto).arg(Cent(l.importo), descr);
            c << vendita;
            if (rt && l.omaggio)
                c << vendita + QStringLiteral("/&1");
        } else if (rt && l.tipobase == tlCaparra) {
            if (imp.caparraGestioneFiscale != 0)
                f.caparraMultiuso += -l.importo;
            else
                detrazione(imp.caparraReparto, l.importo, QStringLiteral("STORNO ACCONTO CAPARRA"));
        } else if (rt && l.CodicePiatto == imp.codCaparra) {
            if (imp.cardPrepagateGestioneFiscale != 0)
                f.accontoMultiuso += -l.importo;
            else
                detrazione(imp.cardPrepagateReparto, l.importo, QStringLiteral("STORNO ACCONTO CAPARRA"));
        } else {
            sconto(reparto, l.importo, descr);
        }
    }
    if (rt && ((f.pagatocard > Currency() && (f.tipocard == tcAziendalePrepagata || f.tipocard == tcPrivataPrepagata) &&
                imp.cardPrepagateGestioneFiscale == 0) ||
               (f.imp_coupon > Currency() && !f.elencoCoupon.isEmpty() && f.couponECRType == 2)))
        detrazione(imp.cardPrepagateReparto, f.pagatocard + f.imp_coupon, QStringLiteral("BUONO MONOUSO"));

    // Printed texts.
    if (imp.progr_scontrini && f.num > 0)
        c << TestoCampo(f.suffix.isEmpty() ? QStringLiteral("Rif.Int.Num. %1").arg(f.num)
                                           : QStringLiteral("Rif.Int.Num. %1-%2").arg(f.num).arg(Campo(f.suffix)));
    if (imp.progr_comande)
        c << TestoCampo(QStringLiteral("Progr. %1").arg(f.progr_comanda));
    if (imp.stampa_tavolo && TavoloStampabile(f.tavolo))
        c << TestoCampo(QStringLiteral("Tav. ") + Campo(f.tavolo));
    if (imp.stampa_cameriere && !f.cameriere.isEmpty())
        c << TestoCampo(QStringLiteral("Cam. ") + Normalizzato(f.cameriere));
    TEtichetteCardECR e;
    e.saldo = {QStringLiteral("Saldo Card: %1")};
    e.punti = QStringLiteral("Punti card: %1");
    e.nome = QStringLiteral("Nome card: %1");
    e.nomeSeguito = QStringLiteral("         : %1");
    e.numero = QStringLiteral("Numero Card: %1");
    e.formato = &imp.formato;
    for (const QStringList& g : RigheCardECR(f, imp, e))
        for (const QString& r : g)
            c << TestoCampo(Campo(r));
    if (imp.stampa_nomeutente && !imp.utente.isEmpty())
        c << TestoCampo(QStringLiteral("%1: %2").arg(Campo(imp.desc_nomeutente), Campo(imp.utente)));
    if (!f.elencoCoupon.isEmpty()) {
        const QStringList codici = CodiciCouponECR(f.elencoCoupon);
        if (codici.size() == 1) {
            c << TestoCampo(QStringLiteral("Coupon: ") + Campo(codici.first()));
        } else {
            // One text field spread over several records.
            for (qsizetype i = 0; i < codici.size(); ++i) {
                const QString codice = Campo(codici[i]);
                if (i == 0)
                    c << Testo(QStringLiteral("(Coupon: ") + codice);
                else if (i + 1 < codici.size())
                    c << Testo(SpaziECR(9) + codice);
                else
                    c << Testo(SpaziECR(9) + codice + u')');
            }
        }
    }
    if (!imp.noteFisseScontrino.isEmpty())
        c << TestoCampo(Normalizzato(imp.noteFisseScontrino));

    if (f.scontrinoHotel) {
        for (size_t n : {size_t(1), size_t(2)})
            if (!f.note[n].isEmpty())
                c << TestoCampo(Descrizione(f.note[n]));
        if (!f.FDettaglioRettaHotel.isEmpty()) {
            c << TestoCampo(QStringLiteral("Dettaglio retta:"));
            for (const QString& s : f.FDettaglioRettaHotel)
                c << TestoCampo(Descrizione(s));
        }
        if (!f.FDettaglioCaparraHotel.isEmpty()) {
            if (!f.FDettaglioRettaHotel.isEmpty())
                c << TestoCampo(QString());
            c << TestoCampo(QStringLiteral("Dettaglio caparra:"));
            for (const QString& s : f.FDettaglioCaparraHotel)
                c << TestoCampo(Descrizione(s));
            c << TestoCampo(QString());
        }
        const QStringList& pag = f.FPagamentiScontrinoHotel;
        if (pag.size() > 1 || (pag.size() == 1 && !pag.first().isEmpty())) {
            if (!f.FDettaglioRettaHotel.isEmpty() || !f.FDettaglioCaparraHotel.isEmpty())
                c << TestoCampo(QString());
            c << TestoCampo(QStringLiteral("Dettaglio pagamenti:"));
            for (const QString& s : pag)
                c << TestoCampo(Descrizione(s));
        }
    }
    if ((!f.intestaz[0].isEmpty() || !f.intestaz[1].isEmpty() || !f.intestaz[2].isEmpty()) &&
        (!f.contoAsporto || imp.asportoIntestaAuto)) {
        c << TestoCampo(QString());
        for (size_t i = 0; i < 4; ++i)
            c << TestoCampo(FixedWidth(Normalizzato(f.intestaz[i]), 32, false));
        c << TestoCampo(QString());
    }

    // Payments.
    if (f.imp_ccr > Currency()) {
        const bool soloCarta = f.totbuoni == Currency() && f.pagatocard == Currency() && f.imp_coupon == Currency() &&
                               f.nonpagato == Currency() && f.pagatocontanti == Currency();
        c << QStringLiteral("=T4/$%1/(Carta di Credito)").arg(Cent(soloCarta && f.imp_ccr > f.totale ? f.totale : f.imp_ccr));
    }
    if (f.imp_AltriPag > Currency())
        c << QStringLiteral("=T1/$%1/(%2)")
                 .arg(Cent(f.imp_AltriPag),
                      Campo(dati.DescrizionePagamento(f.cod_AltriPag).value_or(QStringLiteral("Altri pagamenti"))));
    if (f.imp_PagPendenti > Currency())
        c << QStringLiteral("=T4/$%1/(%2)")
                 .arg(Cent(f.imp_PagPendenti),
                      Campo(dati.DescrizionePagamento(f.cod_PagPendenti).value_or(QStringLiteral("Carta di Credito"))));
    if (f.totbuoni > Currency()) {
        if (rt) {
            const int codice = CodiceRegistratore(dati, imp.pagBuoniPasto, 5);
            for (const TBuonoPasto& b : f.FBuoni)
                if (b.quant != 0)
                    c << QStringLiteral("=T%1/$%2/&%3").arg(codice).arg(Cent(b.valore * b.quant)).arg(b.quant);
        } else {
            c << QStringLiteral("=T2/$%1/(Buoni pasto)").arg(Cent(f.totbuoni));
        }
    }
    if (rt) {
        const auto tender = [&](int idPagamento, Currency importo, const QString& testo) {
            c << QStringLiteral("=T%1/$%2/(%3)").arg(CodiceRegistratore(dati, idPagamento, 0)).arg(Cent(importo), testo);
        };
        const auto nonPagati = [&] {
            if (f.nonPagatoBeni != Currency())
                tender(imp.pagImportiSospesiBeni, f.nonPagatoBeni, QStringLiteral("Non pagato Beni"));
            if (f.nonPagatoServizi != Currency())
                tender(imp.pagImportiSospesiServizi, f.nonPagatoServizi, QStringLiteral("Non pagato Servizi"));
        };
        const auto segueFattura = [&](Currency importo) {
            tender(imp.pagImportiSospesi, importo, QStringLiteral("Segue Fattura"));
        };
        SommaScontoAPagare(f, imp);
        if (f.pagatocard > Currency()) {
            if (f.tipocard == tcAziendaleCredito) {
                if (f.pagatocard == f.totale)
                    segueFattura(f.pagatocard);
                else
                    nonPagati();
            } else if (f.tipocard == tcPrivataCredito) {
                if (f.tipocliente == tcAgenzia)
                    segueFattura(f.pagatocard);
                else
                    nonPagati();
            } else if (imp.cardPrepagateGestioneFiscale == 1) {
                f.scontoAPagare += f.pagatocard;
            }
        } else if (f.nonpagato > Currency()) {
            if (f.tipocliente == tcAgenzia)
                segueFattura(f.nonpagato);
            else
                nonPagati();
        }
        if (f.scontoAPagare != Currency())
            tender(imp.pagScontoAPagare, f.scontoAPagare, QStringLiteral("Sconto a pagare"));
    } else if (imp.pagatocardsospeso && f.pagatocard > Currency()) {
        c << QStringLiteral("=T3/$%1/(Credito)").arg(Cent(f.pagatocard));
    } else if (f.nonpagato > Currency()) {
        c << QStringLiteral("=T3/$%1/(Credito)").arg(Cent(f.nonpagato));
    }
    Currency resto = f.totale - f.caparraMultiuso;
    for (Currency v : {f.imp_ccr, f.imp_AltriPag, f.imp_PagPendenti})
        if (v > Currency())
            resto -= v;
    if (resto > Currency() || (resto == Currency() && f.imp_ccr == Currency() && f.nonpagato == Currency() &&
                               f.totbuoni == Currency() && f.imp_AltriPag == Currency())) {
        if (f.pagatocontanti <= Currency() || f.pagatocontanti == resto)
            c << QStringLiteral("=T1/(Contanti)");
        else if (rt && imp.arrL502017 && f.pagatocontanti <= resto + f.arrotondamentoL502017)
            c << QStringLiteral("=T1/$%1/(Contanti)").arg(Cent(resto));
        else
            c << QStringLiteral("=T1/$%1/(Contanti)").arg(Cent(f.pagatocontanti));
    }
    return c;
}

int ChiusuraECRDataRCH(const QStringList& righe)
{
    if (righe.isEmpty())
        RiferimentiIllegibili(QStringLiteral("il file ECRData.out è vuoto."));
    const QString riga = righe.size() >= 2 ? righe[1] : righe[0];
    bool ok = false;
    const int n = riga.mid(1).trimmed().toInt(&ok);
    if (!ok)
        RiferimentiIllegibili(QStringLiteral("numero di chiusura '%1' non valido.").arg(riga));
    return n + 1;
}

QString RistampaRCH(TDateTime giorno, int numero)
{
    int a = 0, m = 0, g = 0;
    DecodeDate(giorno, a, m, g);
    const QString data = QStringLiteral("%1%2%3")
                             .arg(g, 2, 10, QLatin1Char('0'))
                             .arg(m, 2, 10, QLatin1Char('0'))
                             .arg(a % 100, 2, 10, QLatin1Char('0'));
    const QString n = QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
    return QStringLiteral("=C452/$1/&%1/[%2/]%2").arg(data, n);
}

void InviaScontrinoRCH(TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati, const QStringList& comandi)
{
    QStringList lista = comandi;
    InviaComandiRCH(lista, false, imp.invio);
    if (!imp.rt || imp.ignoraRiferimentiScontrino)
        return;

    const QString ecrData = QDir(CartellaUscita(imp)).filePath(QStringLiteral("ECRData.out"));
    QFile::remove(ecrData);
    lista = QStringList{QStringLiteral("<</?7")};
    InviaComandiRCH(lista, false, imp.invio);
    bool ok = false;
    const int numero = lista.value(0).trimmed().toInt(&ok);
    if (!ok)
        RiferimentiIllegibili(QStringLiteral("numero di scontrino '%1' non valido.").arg(lista.value(0)));
    f.fiscalReceiptNumber = numero;
    QStringList righe;
    if (!TRCDriverExchange::ReadLines(ecrData, righe))
        RiferimentiIllegibili(QStringLiteral("il file ECRData.out non è stato scritto."));
    QFile::remove(ecrData);
    f.ZReportNumber = ChiusuraECRDataRCH(righe);

    if (RistampaAutoECR(f, imp, dati)) {
        lista = QStringList{RistampaRCH(Date(), f.fiscalReceiptNumber)};
        InviaComandiRCH(lista, false, imp.invio);
    }
}

void RegistraRendererRCH(TTabellaStampaECR& tabella)
{
    const auto invia = [](TLavoroECR& job, const QStringList& comandi) {
        QStringList lista = comandi;
        InviaComandiRCH(lista, false, job.impostazioni->invio);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {0},
        [](TLavoroECR& job) { return ComandiProformaRCH(*job.fattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {0},
        [](TLavoroECR& job) { return ComandiFatturaRCH(*job.datiFattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {0},
        [](TLavoroECR& job) { return ComandiFatturaFiscaleRCH(*job.datiFattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {0},
        [](TLavoroECR& job) { return ComandiScontrinoRCH(*job.fattura, *job.impostazioni, *job.dati); },
        [](TLavoroECR& job, const QStringList& comandi) {
            InviaScontrinoRCH(*job.fattura, *job.impostazioni, *job.dati, comandi);
        });
}

} // namespace variz
