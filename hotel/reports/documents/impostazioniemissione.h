#pragma once
// TImpostazioniEmissione: the settings the document issue works with, as plain values, so
// that the window, varizctl and the tests run the same rules. Da() takes them from the
// program's settings object and the workstation's settings.
#include "common/core/currency.h"
#include <QString>

namespace variz {

class TParametri;
class TPostazione;

struct TImpostazioniEmissione
{
    // Country code of the regional settings; 41 works without fiscal receipts.
    int codicePaese = 39;
    bool hotelEnabled = true, ristEnabled = false, beautyEnabled = false;
    bool regTelematicoAttivo = false;       // electronic cash register
    bool regTelematicoConsentiScontrini = true;
    bool regTelematicoLotteria = false;
    bool regTelematicoTracciatoCorr70 = false;
    bool regTelematicoArrL502017 = false;   // cash rounding to 0.05
    int docPredefHotel = -1;                // default entry of the kind list
    // Default series per department: invoice, fiscal receipt, commercial receipt.
    int hSezionaleFT = -1, hSezionaleRF = -1, hSezionaleSC = -1;
    int rSezionaleFT = -1, rSezionaleRF = -1, rSezionaleSC = -1;
    int beautySezionaleFT = -1, beautySezionaleRF = -1, beautySezionaleSC = -1;
    // Limits.
    Currency importoMaxContanti;
    bool soloAvvisoImportoMaxContanti = false;
    Currency importoMaxFiscoTelematico;
    bool fattElettAttiva = false;
    // Stamp duty on VAT-exempt amounts.
    bool attivaBAuto = false, fatturaBAuto = false, ricevutaBAuto = false;
    Currency sogliaBAuto, importoBAuto;
    bool bloccaPagamSospesiRF = false, bloccaPagamSospesiFatt = false;
    bool vincNumerazDocumento = false;
    bool motivazioneStorniObbligatoria = false;
    bool varAnagraficaRF = false;
    bool fattSuRegFiscHotel = false, fattSuRegFiscRist = false, fattSuRegFiscBeauty = false;
    bool smacAttivo = false;
    bool regForfetario = false;             // flat-rate tax regime (company setting)
    // Workstation: payment types (-1 none) and the register's state.
    int pagScontoAPagare = -1, pagSospesiBeni = -1, pagSospesiServizi = -1, pagArrL502017 = -1;
    int pagImportiIncassati = -1, pagIncassoSospesi = -1, pagImportiSospesi = -1;
    int pagCardPrepagata = -1, pagSplitPayment = -1;
    QString registratoreRTOnLine;           // "no": the register is off line
    bool modFiscale = false;                // credit notes cannot go to the register

    static TImpostazioniEmissione Da(const TParametri& p, const TPostazione& postazione, int codicePaese);
};

} // namespace variz
