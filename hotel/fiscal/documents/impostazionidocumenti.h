#pragma once
// TImpostazioniDocumenti: the settings the document model works with, as plain values, so
// that it runs the same under the windows, varizctl and the tests. FromParametri fills it
// from the program's settings object.
#include "common/core/formatsettings.h"
#include <QString>

namespace variz {

class TParametri;

// The number series of one department (SEZIONALI ids, 0 none).
struct TSezionaliReparto
{
    int fattura = 0;
    int ricevuta = 0;
    int proforma = 0;
    int scontrino = 0;
};

struct TImpostazioniDocumenti
{
    // Country code of the installation: 41 (Switzerland) issues invoices and pro-formas
    // only. It used to come from the Windows locale.
    int codicePaese = 39;
    bool registroRT = false;          // receipts go to a telematic register ("RT")
    int tentativiSQL = -1;            // HR_TentativiSQL
    int storicomovimrist = 1;         // R_StoricoMovimRist: 0 none, 1 all, 2 not pro-formas
    bool contabilizzaProforme = false;// R_ContabilizzaProforme
    bool centriricavo = false;        // H_CentriRicavo
    bool abilitaPiattiMix = false;    // R_AbilitaPiattiMIX
    int codpiatto_RecuperoRomana = 0; // R_CodPiattoRecuperoRomana
    int artQuotaCSepAuto = 0;         // R_ArtQuotaCSeparato
    bool progr_scontrini = false;     // R_ProgrScontrini: receipts numbered in their series
    int idSettore = 0;                // HR_Settore
    int tipoPagSospesiBeni = -1;      // HR_Pagamenti_ImportiSospesiBeni: unpaid goods
    int tipoPagSospesiServizi = -1;   // HR_Pagamenti_ImportiSospesiServizi: unpaid services
    int magazzinoScarico = 0;         // HR_MagScarico
    QString utente;                   // the logged-in user's name
    QString postazione;               // the workstation's name
    TSezionaliReparto sezionaliHotel;
    TSezionaliReparto sezionaliRistorante;
    TSezionaliReparto sezionaliBeauty;
    TSezionaliReparto sezionaliBeach;
    TFormatSettings formato = TFormatSettings::Italian();

    // The values the settings object holds; the user and workstation are the caller's.
    static TImpostazioniDocumenti FromParametri(const TParametri& p);
};

} // namespace variz
