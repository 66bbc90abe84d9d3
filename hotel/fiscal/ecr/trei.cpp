#include "hotel/fiscal/ecr/trei.h"
#include "hotel/fiscal/ecr/documenti3i.h"
#include "hotel/fiscal/ecr/invioregivox.h"
#include "hotel/fiscal/ecr/scontrinovirgolette.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/register/rccore3iregivox.h"

namespace variz {

namespace {

TDialettoVirgolette Dialetto3I()
{
    TDialettoVirgolette d;
    d.suffissoLotteria = QStringLiteral("@38F");
    return d;
}

} // namespace

QStringList ComandiScontrino3INet(TFattura1& fattura, const TImpostazioniECR& imp, const QString& nazione)
{
    return ComandiScontrinoVirgolette(fattura, imp, Dialetto3I(), imp.LarghezzaDescrizione(15), nazione);
}

void RegistraRenderer3I(TTabellaStampaECR& tabella)
{
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {14},
        [](TLavoroECR& job) { return ComandiScontrino3INet(*job.fattura, *job.impostazioni, job.nazione); },
        [](TLavoroECR& job, const QStringList& comandi) {
            InviaHostECR<TRCCore3IRegivox>(*job.impostazioni, comandi, job.fattura->FEthEcrInfo);
        });
    const auto invia = [](TLavoroECR& job, const QStringList& comandi) {
        InviaHostECR<TRCCore3IRegivox>(*job.impostazioni, comandi, job.fattura->FEthEcrInfo);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {14},
        [](TLavoroECR& job) { return ComandiProforma3I(*job.fattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {14},
        [](TLavoroECR& job) { return ComandiFattura3I(*job.datiFattura, *job.impostazioni); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::FatturaFiscale, {14},
        [](TLavoroECR& job) { return ComandiFatturaFiscale3I(*job.datiFattura, *job.impostazioni, TDialettoDocumenti3I()); }, invia);
}

} // namespace variz
