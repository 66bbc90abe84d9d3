#include "hotel/fiscal/ecr/iswing.h"
#include "common/core/errors.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/documenti3i.h"
#include "hotel/fiscal/ecr/invioregivox.h"
#include "hotel/fiscal/ecr/scontrinovirgolette.h"
#include "hotel/fiscal/register/rccoreiswingregivox.h"

namespace variz {

namespace {

TDialettoVirgolette DialettoISwing(const QString& tipoTesto)
{
    bool ok = false;
    const int tipo = tipoTesto.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un numero intero valido").arg(tipoTesto));
    TDialettoVirgolette d;
    d.comandiRT = false;
    d.descrizioneHotelIntera = false;
    d.normalizzaCameriere = false;
    d.normalizzaNote = false;
    d.etichettaUtente = QStringLiteral("*** %1: %2");
    d.coupon = false;
    d.nazionePartitaIva = false;
    d.dettagliHotel = false;
    switch (tipo) {
    case 1:
        d.cartaSospesa = QStringLiteral("%1H6T");
        d.cartaSospesaTotale = QStringLiteral("6T");
        d.buoni = QStringLiteral("5");
        d.nonPagatoEsplicito = QStringLiteral("6");
        d.chiusuraNonPagato = false;
        break;
    case 3:
        d.cartaSospesa = QStringLiteral("%1H5T");
        d.cartaSospesaTotale = QStringLiteral("5T");
        d.buoni = QStringLiteral("6");
        d.nonRiscosso = QStringLiteral("5");
        break;
    default:
        d.cartaSospesa = QStringLiteral("%1H12M0G");
        d.cartaSospesaTotale = QStringLiteral("12M0G");
        d.buoni.clear();
        d.chiusuraNonPagato = false;
        break;
    }
    return d;
}

} // namespace

QStringList ComandiScontrinoISwingNet(TFattura1& fattura, const TImpostazioniECR& imp)
{
    return ComandiScontrinoVirgolette(fattura, imp, DialettoISwing(imp.tipoXonXoff), imp.LarghezzaDescrizione(15), QString());
}

void RegistraRendererISwing(TTabellaStampaECR& tabella)
{
    RegistraRendererECR(
        tabella, TECRDocumento::Scontrino, {15},
        [](TLavoroECR& job) { return ComandiScontrinoISwingNet(*job.fattura, *job.impostazioni); },
        [](TLavoroECR& job, const QStringList& comandi) {
            InviaHostECR<TRCCoreISwingRegivox>(*job.impostazioni, comandi, job.fattura->FEthEcrInfo);
        });
    const auto invia = [](TLavoroECR& job, const QStringList& comandi) {
        InviaHostECR<TRCCoreISwingRegivox>(*job.impostazioni, comandi, job.fattura->FEthEcrInfo);
    };
    RegistraRendererECR(
        tabella, TECRDocumento::Proforma, {15},
        [](TLavoroECR& job) { return ComandiProforma3I(*job.fattura, *job.impostazioni, DialettoTestiISwing()); }, invia);
    RegistraRendererECR(
        tabella, TECRDocumento::Fattura, {15},
        [](TLavoroECR& job) { return ComandiFattura3I(*job.datiFattura, *job.impostazioni, DialettoTestiISwing()); }, invia);
}

} // namespace variz
