#pragma once
// TImpostazioniECR: the settings the register renderers read, as plain values, so that a
// renderer is a pure builder (document + settings -> command lines) and runs the same in
// the program, in varizctl and in tests (which fill them directly). FromParametri reads
// them once per print from the settings object, the workstation's "7Ext_Rc_..." settings
// and the company's; the caller adds the user and the series suffixes.
#include "common/core/formatsettings.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/settings/params/parametri.h"
#include <QString>
#include <array>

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
    int charLinea = -1;                   // 7Ext_Rc_CharLinea; -1 takes the protocol's default
    QString tipoXonXoff = QStringLiteral("1"); // 7Ext_Rc_TipoXonXoff
    bool epsonFP90 = false;               // 7Ext_Rc_EpsonFP90: the FP-90 sale commands
    int larghezzaEpsonFP = 40;            // 7Ext_Rc_EpsonFPMaxChr: the documents' line width
    bool stampaCodiceBarre = false;       // R_StampaCodiceBarre
    int settore = -1;                     // HR_Settore: the sector in the receipt barcode
    int ritardoComandiMs = 0;             // 7Ext_Rc_Delay: pause after each command of a line without answers
    int codOmaggio = -1;                  // R_CodOmag
    QString noteFisseScontrino;           // R_NoteFisseScontrino
    QString noteFisseProforma;            // R_NoteFisseProforma
    QString hostIp = QStringLiteral("127.0.0.1");  // 7Ext_Rc_HostIP
    int hostPort = 21928;                 // 7Ext_Rc_HostPort
    int hostTimeoutMs = -2;               // the host's reply bound (-2: the longest wait)
    bool collegamentoAttivo = false;      // the register link record is active
    TCollegamento collegamento;           // the register link record (serial registers)
    QString descrizionePareggioBuoni;     // the voucher-balancing dish's description
    QString fileInput, fileOutput;        // protocol 11's exchange files, already resolved to paths
    int attesaReadInfoMs = 120000;        // protocol 11's wait for the RT state file
    bool micrelecSky = false;             // 7Ext_Rc_MicrelecSky
    bool intestazione = true;             // the register link's heading flag
    int codCaparra = -1;                  // R_CodCaparra
    int pagImportiSospesi = -1, pagImportiSospesiBeni = -1, pagImportiSospesiServizi = -1, pagScontoAPagare = -1;
    bool stampaQuestionario = false;
    QString questionarioDesc, questionarioUrl;
    bool ristampaAuto = false;
    int ristampaAutoTipo = -1;
    bool gestioneSplit = false;
    QString codiceAccessoRistampa = QStringLiteral("60948");   // secret: never logged
    bool intestaProforme = true;          // HR_IntestaProforme
    std::array<QString, 6> intestazioneRegistratore;   // the register heading, 7Ext_Rc_Intestaz1 to 6
    bool doppioTaglioNF = false;          // 7Ext_Rc_DoppioTaglioNF: RCH non-fiscal documents open with "=o/*1"
    bool rchIntestazPrintF = false;       // 7Ext_Rc_RCHIntestazPrintF: the fiscal invoice heading as "=A" commands
    bool elaGestionale = false;           // 7Ext_Rc_ELAGestionale: the "E_" management dialect
    bool ela152 = false;                  // 7Ext_Rc_ELA152: standard sales with their department
    bool elaDisplayOperatore = false;     // 7Ext_Rc_ELADisplayOperatore
    // The ordering QR code of a pre-bill (company settings "HR_Reply_QRCode...").
    QString qrAdText, qrBGImage, qrLandingPage;
    int qrDimensione = 0, qrTop = 0, qrLeft = 0;
    bool ditronSubtender = false;         // 7Ext_Rc_DITRONSubtender: meal vouchers as a subtender key
    int pagBuoniPasto = -1;               // R_Pagamenti_BuoniPasto
    TRCSendContext invio;                 // the driver protocols' files and waits (0, 1, 3, 7, 8, 16)

    // Company settings of the prepaid cards and the take-away heading.
    int cardPrepagateGestioneFiscale = -1, cardPrepagateReparto = -1;
    int cardPrepagateBuonoMonouso = -1, cardPrepagateAliquotaIva = -1;
    bool asportoIntestaAuto = false;

    // Cloud hub order QR code.
    bool nimbaraSyncAttivo = false, nimbaraScaricoDiff = false, nimbaraCouponScarico = false;
    QString nimbaraPrefix, nimbaraUserName;
    QString nimbaraOrdiniUrl;             // the order service's address chosen by its setting
    int nimbaraChiave = 0;                // one-byte key of the order reference

    // The company heading of the invoice texts.
    bool disIntestEsercente = false;      // 7Ext_Rc_DisIntestEsercente
    QString ragioneSociale, indirizzo, cap, citta, partitaIva, codFisc;
    QString suffissoAzFattura;            // the company's invoice suffix

    TFormatSettings formato = TFormatSettings::Italian();

    // The description or line width of 7Ext_Rc_CharDescr, def when it is not set.
    int LarghezzaDescrizione(int def) const { return charDescr > 0 ? charDescr : def; }
    bool TracciatoRT() const { return tracciatoCorr70; }
    bool ModoRT() const { return rt && tracciatoCorr70; }

    static TImpostazioniECR FromParametri(const TParametri& p);
};

} // namespace variz
