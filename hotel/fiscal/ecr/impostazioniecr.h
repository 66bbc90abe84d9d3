#pragma once
// TImpostazioniECR: the settings the register renderers read, as plain values, so that a
// renderer is a pure builder (document + settings -> command lines) and runs the same in
// the program, in varizctl and in tests. FromParametri reads them from the settings object
// and the workstation's "7Ext_Rc_..." settings.
#include "common/core/formatsettings.h"
#include "hotel/settings/params/parametri.h"
#include <QString>

namespace variz {

class TParametri;

struct TImpostazioniECR
{
    int protocollo = 0;                   // regcassa_tipo
    bool rt = false;                      // regTelematico_Attivo
    bool tracciatoCorr70 = false;         // regTelematico_TracciatoCorr70
    bool lotteriaScontrini = false;
    bool ignoraRiferimentiScontrino = false;
    bool arrL502017 = false;
    bool progr_scontrini = false;
    bool progr_comande = false;
    bool stampa_tavolo = false;
    bool stampa_cameriere = false;
    bool stampa_nomeutente = false;
    bool stampa_residuocard = false, stampa_punticard = false, stampa_nomecard = false, stampa_numerocard = false;
    QString desc_nomeutente = QStringLiteral("Oper.");
    QString utente;                       // the logged-in user's name
    bool pagatocardsospeso = false;
    int caparraGestioneFiscale = -1;
    int caparraReparto = -1;
    bool fattElett_Attiva = false;
    QString fattElett_DescFatturaCortesia;
    bool casseAutoArrot_Attivo = false;

    // Which documents other than receipts go to the register.
    bool profSuRegFisc = false, profSuRegFiscBeauty = false;
    bool fattSuRegFisc = false, fattSuRegFiscBeauty = false, fattSuRegFiscHotel = false;
    bool modFiscale = false;              // 7Ext_Rc_ModFiscale: invoices as fiscal invoices

    // Workstation settings of the renderers.
    bool saltaLineeAZero = false;         // 7Ext_Rc_SaltaLineeAZero
    int charDescr = -1;                   // 7Ext_Rc_CharDescr; -1 not set
    QString tipoXonXoff = QStringLiteral("1"); // 7Ext_Rc_TipoXonXoff
    int codOmaggio = -1;                  // R_CodOmag
    QString noteFisseScontrino;           // R_NoteFisseScontrino
    QString hostIp = QStringLiteral("127.0.0.1");  // 7Ext_Rc_HostIP
    int hostPort = 21928;                 // 7Ext_Rc_HostPort
    int hostTimeoutMs = -2;               // the host's reply bound (-2: the longest wait)
    bool collegamentoAttivo = false;      // the register link record is active
    TCollegamento collegamento;           // the register link record (serial registers)
    QString descrizionePareggioBuoni;     // the voucher-balancing dish's description

    // The company heading of the invoice texts.
    bool disIntestEsercente = false;      // 7Ext_Rc_DisIntestEsercente
    QString ragioneSociale, indirizzo, cap, citta, partitaIva, codFisc;
    QString suffissoAzFattura;            // the company's invoice suffix

    TFormatSettings formato = TFormatSettings::Italian();

    // The description or line width of 7Ext_Rc_CharDescr, def when it is not set.
    int LarghezzaDescrizione(int def) const { return charDescr > 0 ? charDescr : def; }
    bool ModoRT() const { return rt && tracciatoCorr70; }

    static TImpostazioniECR FromParametri(const TParametri& p);
};

} // namespace variz
