#include "hotel/fiscal/ecr/impostazioniecr.h"
#include "hotel/fiscal/register/rccoreregivox.h"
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
    if (TParametriAzienda* azienda = p.Context().azienda) {
        const TPostazione& w = azienda->Postazione();
        s.modFiscale = w.GetBoolParam(QStringLiteral("7Ext_Rc_ModFiscale"), false);
        s.saltaLineeAZero = w.GetBoolParam(QStringLiteral("7Ext_Rc_SaltaLineeAZero"), false);
        s.charDescr = w.GetIntParam(QStringLiteral("7Ext_Rc_CharDescr"), -1);
        s.tipoXonXoff = w.GetStringParam(QStringLiteral("7Ext_Rc_TipoXonXoff"), QStringLiteral("1"));
        s.noteFisseScontrino = w.GetStringParam(QStringLiteral("R_NoteFisseScontrino"), QString());
        s.hostIp = TRCCoreRegivox::HostFromSettings(w);
        s.hostPort = TRCCoreRegivox::PortFromSettings(w);
        s.disIntestEsercente = w.GetBoolParam(QStringLiteral("7Ext_Rc_DisIntestEsercente"), false);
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
    }
    return s;
}

} // namespace variz
