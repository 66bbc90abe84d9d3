#include "common/printing/riepilogoecrsettore.h"
#include "common/core/errors.h"
#include <QMutex>

namespace variz {

namespace {
QMutex g_mutex;
RiepilogoECRFactory g_factory;
} // namespace

void SetRiepilogoECRFactory(RiepilogoECRFactory factory)
{
    QMutexLocker lock(&g_mutex);
    g_factory = std::move(factory);
}

TOpzioniRiepilogoECR OpzioniRiepilogoECRSettore(TDateTime data, const TPostazioneRiepilogoECR& postazione)
{
    TOpzioniRiepilogoECR o;
    o.tipiDocumento = postazione.contabilizzaProforme ? QStringLiteral("FRSP") : QStringLiteral("FRS");
    o.idSettore = postazione.settore;
    o.dal = DateOf(data);
    o.al = DateOf(data) + EncodeTime(23, 59, 59, 999);
    o.limitiOrari = false;
    o.descrizioneTipoCliente = QStringLiteral("Tutti");
    o.definitivo = true;
    o.dettaglioTicket = false;
    o.riepilogoCategorie = true;
    o.riepilogoCassa = true;
    o.stampaSuRegistratore = true;
    o.chiusuraGestionale = true;
    o.caratteriRiga = postazione.caratteriRiga;
    o.caratteriDescrizione = postazione.caratteriDescrizione;
    return o;
}

void StampaRiepilogoECRSettore(TDateTime data, Currency contanti, Currency cartaCredito, Currency card,
                               Currency ticket, Currency sospeso, const TPostazioneRiepilogoECR& postazione)
{
    RiepilogoECRFactory factory;
    {
        QMutexLocker lock(&g_mutex);
        factory = g_factory;
    }
    std::unique_ptr<IRiepilogoECR> riepilogo = factory ? factory() : nullptr;
    if (!riepilogo)
        throw Exception(QStringLiteral("Riepilogo del registratore di cassa non disponibile."));
    TOpzioniRiepilogoECR o = OpzioniRiepilogoECRSettore(data, postazione);
    o.descrizioneSettore = riepilogo->DescrizioneSettore(o.idSettore);
    o.ultimo = riepilogo->UltimoRiepilogo(o.idSettore).value_or(TIdsRiepilogoECR{});
    o.contanti = contanti;
    o.cartaCredito = cartaCredito;
    o.card = card;
    o.ticket = ticket;
    o.sospeso = sospeso;
    riepilogo->RiepilogoECR(o, false);
}

} // namespace variz
