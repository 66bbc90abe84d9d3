#include "hotel/fiscal/ecr/impostazioniecr.h"
#include "hotel/fiscal/register/rccoreregivox.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/registerprotocol.h"
#include "hotel/settings/params/configazienda.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"

namespace variz {

TImpostazioniECR TImpostazioniECR::FromParametri(const TParametri& p)
{
    TImpostazioniECR s;
    s.protocollo = p.regcassa_tipo;
    s.rt = p.regTelematico_Attivo;
    s.tracciatoCorr70 = p.regTelematico_TracciatoCorr70;
    s.lotteriaScontrini = p.regTelematico_LotteriaScontrini;
    s.ignoraRiferimentiScontrino = p.regTelematico_IgnoraRiferimentiScontrino;
    s.arrL502017 = p.regTelematico_ArrL502017;
    s.progr_scontrini = p.progr_scontrini;
    s.progr_comande = p.progr_comande;
    s.stampa_tavolo = p.stampa_tavolo;
    s.stampaCodiceBarre = p.stampa_codiceBarre;
    s.stampa_cameriere = p.stampa_cameriere;
    s.stampa_nomeutente = p.stampa_nomeutente;
    s.stampa_residuocard = p.stampa_residuocard;
    s.stampa_punticard = p.stampa_punticard;
    s.stampa_nomecard = p.stampa_nomecard;
    s.stampa_numerocard = p.stampa_numerocard;
    s.desc_nomeutente = p.desc_nomeutente;
    s.pagatocardsospeso = p.pagatocardsospeso;
    s.caparraGestioneFiscale = p.caparraGestioneFiscale;
    s.caparraReparto = p.caparraReparto;
    s.fattElett_Attiva = p.fattElett_Attiva;
    s.fattElett_DescFatturaCortesia = p.fattElett_DescFatturaCortesia;
    s.casseAutoArrot_Attivo = p.casseAutoArrot_Attivo;
    s.profSuRegFisc = p.ProfSuRegFisc;
    s.profSuRegFiscBeauty = p.ProfSuRegFiscBeauty;
    s.fattSuRegFisc = p.FattSuRegFisc;
    s.fattSuRegFiscBeauty = p.FattSuRegFiscBeauty;
    s.fattSuRegFiscHotel = p.FattSuRegFiscHotel;
    s.collegamentoAttivo = RegisterProtocols::LinkActive(p);
    s.collegamento = RegisterProtocols::Link(p);
    s.intestazione = p.collegamenti[8].intestazione;
    s.codiceAccessoRistampa = p.regcassa_CodiceAccessoRistampa;
    s.intestaProforme = p.intestaproforme;
    for (size_t i = 0; i < s.intestazioneRegistratore.size(); ++i)
        s.intestazioneRegistratore[i] = p.regcassa_intestaz[i + 1];
    if (p.regcassa_tipo == 11) {
        // Exchange files only for the protocol that uses them (a Windows path is refused).
        const TRCSendContext ctx = TRCSendContext::FromParametri(p);
        s.fileInput = ctx.ExchangeFile(QStringLiteral("7Ext_Rc_FileInput"), QStringLiteral("Scontrino.txt"));
        s.fileOutput = ctx.ExchangeFile(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("Scontrino.rep"));
    }
    if (p.regcassa_tipo == 0 || p.regcassa_tipo == 1 || p.regcassa_tipo == 3 || p.regcassa_tipo == 7 ||
        p.regcassa_tipo == 8 || p.regcassa_tipo == 16)
        s.invio = TRCSendContext::FromParametri(p);
    s.nimbaraSyncAttivo = p.nimbaraSyncArchivi_Attivo;
    s.nimbaraScaricoDiff = p.nimbaraSyncArchivi_ScaricoMagazzinoDiff;
    s.nimbaraCouponScarico = p.nimbaraSyncArchivi_CouponScarico;
    s.nimbaraPrefix = p.nimbara_Prefix;
    s.nimbaraUserName = p.nimbara_UserName;
    s.nimbaraOrdiniUrl = p.nimbara_URLServizioIndex == 0 ? p.nimbara_UrlOrdiniTest : p.nimbara_UrlOrdiniProduzione;
    s.nimbaraChiave = p.nimbara_ChiaveRiferimentoOrdine & 0xFF;
    if (TParametriAzienda* azienda = p.Context().azienda) {
        const TPostazione& w = azienda->Postazione();
        s.modFiscale = w.GetBoolParam(QStringLiteral("7Ext_Rc_ModFiscale"), false);
        s.saltaLineeAZero = w.GetBoolParam(QStringLiteral("7Ext_Rc_SaltaLineeAZero"), false);
        s.charDescr = w.GetIntParam(QStringLiteral("7Ext_Rc_CharDescr"), -1);
        s.tipoXonXoff = w.GetStringParam(QStringLiteral("7Ext_Rc_TipoXonXoff"), QStringLiteral("1"));
        s.ritardoComandiMs = w.GetIntParam(QStringLiteral("7Ext_Rc_Delay"), 0);
        s.noteFisseScontrino = w.GetStringParam(QStringLiteral("R_NoteFisseScontrino"), QString());
        s.noteFisseProforma = w.GetStringParam(QStringLiteral("R_NoteFisseProforma"), QString());
        s.hostIp = TRCCoreRegivox::HostFromSettings(w);
        s.hostPort = TRCCoreRegivox::PortFromSettings(w);
        s.disIntestEsercente = w.GetBoolParam(QStringLiteral("7Ext_Rc_DisIntestEsercente"), false);
        s.charLinea = w.GetIntParam(QStringLiteral("7Ext_Rc_CharLinea"), -1);
        s.micrelecSky = w.GetBoolParam(QStringLiteral("7Ext_Rc_MicrelecSky"), false);
        s.codCaparra = w.GetIntParam(QStringLiteral("R_CodCaparra"), -1);
        s.pagImportiSospesi = w.GetIntParam(QStringLiteral("HR_Pagamenti_ImportiSospesi"), -1);
        s.pagImportiSospesiBeni = w.GetIntParam(QStringLiteral("HR_Pagamenti_ImportiSospesiBeni"), -1);
        s.pagImportiSospesiServizi = w.GetIntParam(QStringLiteral("HR_Pagamenti_ImportiSospesiServizi"), -1);
        s.pagScontoAPagare = w.GetIntParam(QStringLiteral("HR_Pagamenti_ScontoAPagare"), -1);
        s.stampaQuestionario = w.GetBoolParam(QStringLiteral("7Ext_Rc_StampaQuestionario"), false);
        s.questionarioDesc = w.GetStringParam(QStringLiteral("7Ext_Rc_StampaQuestionarioDesc"), QString());
        s.questionarioUrl = w.GetStringParam(QStringLiteral("7Ext_Rc_StampaQuestionarioUrl"), QString());
        s.ristampaAuto = w.GetBoolParam(QStringLiteral("7Ext_Rc_RistampaAuto"), false);
        s.ristampaAutoTipo = w.GetIntParam(QStringLiteral("7Ext_Rc_RistampaAutoTipo"), -1);
        s.doppioTaglioNF = w.GetBoolParam(QStringLiteral("7Ext_Rc_DoppioTaglioNF"), false);
        s.rchIntestazPrintF = w.GetBoolParam(QStringLiteral("7Ext_Rc_RCHIntestazPrintF"), false);
        s.elaGestionale = w.GetBoolParam(QStringLiteral("7Ext_Rc_ELAGestionale"), false);
        s.ela152 = w.GetBoolParam(QStringLiteral("7Ext_Rc_ELA152"), false);
        s.elaDisplayOperatore = w.GetBoolParam(QStringLiteral("7Ext_Rc_ELADisplayOperatore"), false);
        s.ditronSubtender = w.GetBoolParam(QStringLiteral("7Ext_Rc_DITRONSubtender"), false);
        s.pagBuoniPasto = w.GetIntParam(QStringLiteral("R_Pagamenti_BuoniPasto"), -1);
        s.epsonFP90 = w.GetBoolParam(QStringLiteral("7Ext_Rc_EpsonFP90"), false);
        s.larghezzaEpsonFP = w.GetIntParam(QStringLiteral("7Ext_Rc_EpsonFPMaxChr"), 40);
        s.settore = w.GetIntParam(QStringLiteral("HR_Settore"), -1);
        s.gestioneSplit = w.GetBoolParam(QStringLiteral("7Ext_Rc_GestioneSplit"), false);
        if (azienda->p_ConfigAzienda) {
            const TConfigAzienda& c = azienda->ConfigAzienda();
            s.ragioneSociale = c.p_RagioneSociale;
            s.indirizzo = c.p_Indirizzo;
            s.cap = c.p_Cap;
            s.citta = c.p_Citta;
            s.partitaIva = c.p_PartitaIva;
            s.codFisc = c.p_CodFisc;
        }
        s.codOmaggio = azienda->GetIntParam(QStringLiteral("R_CodOmag"), -1);
        s.cardPrepagateGestioneFiscale = azienda->GetIntParam(QStringLiteral("R_CardPrepagate_GestioneFiscale"), -1);
        s.cardPrepagateReparto = azienda->GetIntParam(QStringLiteral("R_CardPrepagate_Reparto"), -1);
        s.cardPrepagateBuonoMonouso = azienda->GetIntParam(QStringLiteral("R_CardPrepagate_BuonoMonouso"), -1);
        s.cardPrepagateAliquotaIva = azienda->GetIntParam(QStringLiteral("R_CardPrepagate_AliquotaIva"), -1);
        s.asportoIntestaAuto = azienda->GetBoolParam(QStringLiteral("R_AsportoIntestaAuto"), false);
        s.qrAdText = azienda->GetStringParam(QStringLiteral("HR_Reply_QRCodeAdText"), QString());
        s.qrBGImage = azienda->GetStringParam(QStringLiteral("HR_Reply_QRCodeBGImage"), QString());
        s.qrLandingPage = azienda->GetStringParam(QStringLiteral("HR_Reply_QRCodeLandingPage"), QString());
        s.qrDimensione = azienda->GetIntParam(QStringLiteral("HR_Reply_QRCodeDimensione"), 0);
        s.qrTop = azienda->GetIntParam(QStringLiteral("HR_Reply_QRCodeTop"), 0);
        s.qrLeft = azienda->GetIntParam(QStringLiteral("HR_Reply_QRCodeLeft"), 0);
    }
    return s;
}

} // namespace variz
