#pragma once
// TImpostazioniECR: the settings that the Micrelec and Epson XML renderers read, taken once
// per print from the settings objects, so that the builders are plain functions of the
// document and these values (tests fill them directly).
#include "common/core/currency.h"
#include <QString>

namespace variz {

class TParametri;
class TParametriAzienda;

struct TImpostazioniECR
{
    // Link.
    QString hostIP = QStringLiteral("127.0.0.1");
    int hostPort = 21928;
    QString fileInput, fileOutput;        // exchange files, already resolved to paths
    int attesaReadInfoMs = 120000;        // the RT state file of the exchange files
    // Widths; -1 takes the protocol's default.
    int charDescr = -1, charLinea = -1;
    // Workstation.
    bool disIntestEsercente = false, micrelecSky = false, modFiscale = false;
    bool saltaLineeAZero = false, intestazione = true;
    QString noteFisseScontrino;
    int codCaparra = -1;
    int pagImportiSospesi = -1, pagImportiSospesiBeni = -1, pagImportiSospesiServizi = -1, pagScontoAPagare = -1;
    bool stampaQuestionario = false;
    QString questionarioDesc, questionarioUrl;
    bool ristampaAuto = false;
    int ristampaAutoTipo = -1;
    bool gestioneSplit = false;
    QString codiceAccessoRistampa = QStringLiteral("60948");   // secret: never logged
    // Company.
    int cardPrepagateGestioneFiscale = -1, codOmag = -1, cardPrepagateReparto = -1;
    int cardPrepagateBuonoMonouso = -1, cardPrepagateAliquotaIva = -1;
    bool asportoIntestaAuto = false;
    // Program-wide.
    bool rtAttivo = false, rtTracciatoCorr70 = false, rtLotteria = false, rtIgnoraRiferimenti = false;
    bool rtArrL502017 = false;
    int caparraGestioneFiscale = -1, caparraReparto = -1;
    bool pagatocardsospeso = false, progr_scontrini = false, progr_comande = false, stampa_tavolo = false;
    bool stampa_cameriere = false, stampa_residuocard = false, stampa_punticard = false;
    bool stampa_nomecard = false, stampa_numerocard = false, stampa_nomeutente = false;
    QString desc_nomeutente;
    bool casseAutoArrot_Attivo = false, fattElett_Attiva = false;
    QString fattElett_DescFatturaCortesia;
    // Cloud hub order QR code.
    bool nimbaraSyncAttivo = false, nimbaraScaricoDiff = false, nimbaraCouponScarico = false;
    QString nimbaraPrefix, nimbaraUserName;
    QString nimbaraOrdiniUrl;               // the order service's address chosen by its setting
    int nimbaraChiave = 0;                  // one-byte key of the order reference
    // Company data, the document's series and the logged-in user (filled by the caller).
    QString ragioneSociale, indirizzo, cap, citta, partitaIva, codFisc;
    QString suffissoSezionale, suffissoAzFattura;
    QString nomeUtente;

    // RT layout and RT mode of the receipts.
    bool TracciatoRT() const { return rtTracciatoCorr70; }
    bool ModoRT() const { return rtAttivo && rtTracciatoCorr70; }
};

// The values of the settings objects; the caller adds the series suffixes and the user.
TImpostazioniECR LeggiImpostazioniECR(const TParametri& parametri, const TParametriAzienda& azienda);

} // namespace variz
