#include "hotel/reports/documents/impostazioniemissione.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"

namespace variz {

TImpostazioniEmissione TImpostazioniEmissione::Da(const TParametri& p, const TPostazione& w, int codicePaese)
{
    TImpostazioniEmissione s;
    s.codicePaese = codicePaese;
    s.hotelEnabled = p.hotel_enabled;
    s.ristEnabled = p.rist_enabled;
    s.beautyEnabled = p.beauty_enabled;
    s.regTelematicoAttivo = p.regTelematico_Attivo;
    s.regTelematicoConsentiScontrini = p.regTelematico_ConsentiScontrini;
    s.regTelematicoLotteria = p.regTelematico_LotteriaScontrini;
    s.regTelematicoTracciatoCorr70 = p.regTelematico_TracciatoCorr70;
    s.regTelematicoArrL502017 = p.regTelematico_ArrL502017;
    s.docPredefHotel = p.DocPredefHotel;
    s.hSezionaleFT = p.h_SezionaleFT;
    s.hSezionaleRF = p.h_SezionaleRF;
    s.hSezionaleSC = p.h_SezionaleSC;
    s.rSezionaleFT = p.r_SezionaleFT;
    s.rSezionaleRF = p.r_SezionaleRF;
    s.rSezionaleSC = p.r_SezionaleSC;
    s.beautySezionaleFT = p.beauty_SezionaleFT;
    s.beautySezionaleRF = p.beauty_SezionaleRF;
    s.beautySezionaleSC = p.beauty_SezionaleSC;
    s.importoMaxContanti = p.ImportoMaxContanti;
    s.soloAvvisoImportoMaxContanti = p.SoloAvvisoImportoMaxContanti;
    s.importoMaxFiscoTelematico = p.ImportoMaxFiscoTelematico;
    s.fattElettAttiva = p.fattElett_Attiva;
    s.attivaBAuto = p.attiva_BAuto;
    s.fatturaBAuto = p.fattura_BAuto;
    s.ricevutaBAuto = p.ricevuta_BAuto;
    s.sogliaBAuto = p.soglia_BAuto;
    s.importoBAuto = p.importo_BAuto;
    s.bloccaPagamSospesiRF = p.bloccaPagamSospesiRF;
    s.bloccaPagamSospesiFatt = p.bloccaPagamSospesiFatt;
    s.vincNumerazDocumento = p.vincNumerazDocumento;
    s.motivazioneStorniObbligatoria = p.h_motivazioneStorni_obbligatoria;
    s.varAnagraficaRF = p.varAnagraficaRF;
    s.fattSuRegFiscHotel = p.FattSuRegFiscHotel;
    s.fattSuRegFiscRist = p.FattSuRegFisc;
    s.fattSuRegFiscBeauty = p.FattSuRegFiscBeauty;
    s.smacAttivo = p.ingenico_SMACAttivo;
    if (p.Context().azienda)
        s.regForfetario = p.Context().azienda->GetBoolParam(QStringLiteral("HR_RegForfetario"), false);
    auto tipo = [&](const char* chiave) { return w.GetIntParam(QString::fromLatin1(chiave), -1); };
    s.pagScontoAPagare = tipo("HR_Pagamenti_ScontoAPagare");
    s.pagSospesiBeni = tipo("HR_Pagamenti_ImportiSospesiBeni");
    s.pagSospesiServizi = tipo("HR_Pagamenti_ImportiSospesiServizi");
    s.pagArrL502017 = tipo("HR_RegTelematico_TipoPagArrL502017");
    s.pagImportiIncassati = tipo("HR_Pagamenti_ImportiIncassati");
    s.pagIncassoSospesi = tipo("HR_Pagamenti_IncassoSospesi");
    s.pagImportiSospesi = tipo("HR_Pagamenti_ImportiSospesi");
    s.pagCardPrepagata = tipo("R_Pagamenti_CardPrepagata");
    s.pagSplitPayment = tipo("HR_Pagamenti_SplitPayment");
    s.registratoreRTOnLine = w.GetStringParam(QStringLiteral("7Ext_Rc_RegistratoreRT_OnLine"), QString());
    s.modFiscale = w.GetBoolParam(QStringLiteral("7Ext_Rc_ModFiscale"), false);
    return s;
}

} // namespace variz
