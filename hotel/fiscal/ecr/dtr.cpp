#include "hotel/fiscal/ecr/dtr.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/documenti3i.h"
#include "hotel/fiscal/ecr/invioregivox.h"
#include "hotel/fiscal/ecr/scontrinovirgolette.h"
#include "hotel/fiscal/register/rccoredtrregivox.h"
#include "hotel/fiscal/register/registerreplychecks.h"

namespace variz {

namespace {

TDialettoVirgolette DialettoDtr()
{
    TDialettoVirgolette d;
    d.suffissoLotteria = QStringLiteral("L");
    d.buonoMonouso = QStringLiteral("%1Hn9T");
    d.nonRiscosso = QStringLiteral("4");
    d.segueFattura = QStringLiteral("7");
    d.nonRiscossoBeni = QStringLiteral("4");
    d.nonRiscossoServizi = QStringLiteral("6");
    d.scontoAPagare = QStringLiteral("11");
    d.buoni = QStringLiteral("5");
    return d;
}

int Numero(const QByteArray& r, int posizione, int seNonNumero)
{
    bool ok = false;
    const int n = r.mid(posizione - 1, 4).trimmed().toInt(&ok);
    return ok ? n : seNonNumero;
}

} // namespace

QStringList ComandiScontrinoDtrNet(TFattura1& fattura, const TImpostazioniECR& imp, const QString& nazione)
{
    return ComandiScontrinoVirgolette(fattura, imp, DialettoDtr(), imp.LarghezzaDescrizione(15), nazione);
}

void NumeriStatoDtr(const QByteArray& risposta, int& numeroScontrino, int& numeroChiusura)
{
    const int offset = risposta.startsWith("2X") ? 2 : 0;
    numeroScontrino = Numero(risposta, 38 + offset, 0);
    numeroChiusura = Numero(risposta, 43 + offset, 1) - 1;
}

void RegistraRendererDtr(TTabellaStampaECR& tabella)
{
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {21},
        [](TLavoroECR& job) { return ComandiScontrinoDtrNet(*job.fattura, *job.impostazioni, job.nazione); },
        [](TLavoroECR& job, const QStringList& comandi) {
            const TImpostazioniECR& imp = *job.impostazioni;
            const bool numeri = imp.rt && !imp.ignoraRiferimentiScontrino;
            if (comandi.isEmpty() && !numeri)
                return;
            TRCCoreDtrRegivox link(imp.hostIp, imp.hostPort, -1, imp.hostTimeoutMs);
            ConnettiHostECR(link);
            if (!comandi.isEmpty())
                InoltraHostECR(link, comandi, job.fattura->FEthEcrInfo);
            if (numeri) {
                link.ClearCommandQueue();
                link.QueueCommand(QStringLiteral("2X"));
                if (!link.SendCommandQueue())
                    throw Exception(link.LastErrorMessage());
                link.SendQueueToECR(QString(), 0);
                ControllaErroreHost(link);
                NumeriStatoDtr(RispostaECR(link.FLastReply), job.fattura->fiscalReceiptNumber, job.fattura->ZReportNumber);
            }
            link.Disconnect();
        });
    const auto invia = [](TLavoroECR& job, const QStringList& comandi) {
        InviaHostECR<TRCCoreDtrRegivox>(*job.impostazioni, comandi, job.fattura->FEthEcrInfo);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {21},
        [](TLavoroECR& job) { return ComandiProforma3I(*job.fattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {21},
        [](TLavoroECR& job) { return ComandiFattura3I(*job.datiFattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {21},
        [](TLavoroECR& job) { return ComandiFatturaFiscale3I(*job.datiFattura, *job.impostazioni, DialettoDocumentiDtr()); }, invia);
}

} // namespace variz
