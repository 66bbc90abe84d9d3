#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"

namespace variz {

TImpostazioniDocumenti TImpostazioniDocumenti::FromParametri(const TParametri& p)
{
    TImpostazioniDocumenti s;
    s.storicomovimrist = p.storicomovimrist;
    s.centriricavo = p.centriricavo;
    s.abilitaPiattiMix = p.abilitaPiattiMix;
    s.codpiatto_RecuperoRomana = p.codpiatto_RecuperoRomana;
    s.artQuotaCSepAuto = p.vo_ArtQuota_CSepAuto;
    s.progr_scontrini = p.progr_scontrini;
    s.sezionaliHotel = {p.h_SezionaleFT, p.h_SezionaleRF, 0, p.h_SezionaleSC};
    s.sezionaliRistorante = {p.r_SezionaleFT, p.r_SezionaleRF, p.r_SezionalePR, p.r_SezionaleSC};
    s.sezionaliBeauty = {p.beauty_SezionaleFT, p.beauty_SezionaleRF, p.beauty_SezionalePR,
                         p.beauty_SezionaleSC};
    s.sezionaliBeach = {p.beach_SezionaleFT, p.beach_SezionaleRF, 0, p.beach_SezionaleSC};
    s.utente = p.Context().utente;
    if (const TParametriAzienda* a = p.Context().azienda; a && a->p_Postazione) {
        s.tipoPagSospesiBeni = a->Postazione().GetIntParam(QStringLiteral("HR_Pagamenti_ImportiSospesiBeni"), -1);
        s.tipoPagSospesiServizi = a->Postazione().GetIntParam(QStringLiteral("HR_Pagamenti_ImportiSospesiServizi"), -1);
    }
    return s;
}

} // namespace variz
