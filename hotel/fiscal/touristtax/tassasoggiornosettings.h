#pragma once
// TTassaSoggiornoSettings: the tourist-tax settings as plain values, filled from the
// company and workstation settings (FromParametri) or by a caller that has them.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <array>

namespace variz {

class TParametriAzienda;

// One amount band: a night's price per person from ImportoMin to ImportoMax (both
// included) pays Importo per person.
struct TLimiteImporto
{
    Currency ImportoMin;
    Currency ImportoMax;
    Currency Importo;
};

struct TTassaSoggiornoSettings
{
    // The date that stands for "not set" (1 January 100).
    static constexpr TDateTime DataNonImpostata = -657434.0;

    int Modo = -1;            // 1 fixed per person, above 1 by amount bands, 0 or less none
    int CodiceExtra = -1;     // the extra that carries the tax
    int LimiteGiorni = 0;     // most nights taxed per person and stay; 0 none
    int Gestione = 0;         // 1 managed separately
    QString DestinazioneStampaGestSep;
    TDateTime ValidaDal = DataNonImpostata;
    TDateTime ValidaAl = DataNonImpostata;
    int TipoPagamentoCaricoAgenzia = 0;
    std::array<TLimiteImporto, 5> LimitiImporti{};

    // Company keys "H_TASSA_SOGGIORNO_*" and "H_Pagamenti_TassaSoggiornoAgenzia", the
    // workstation key "H_StampaTassaSoggiornoSeparata".
    static TTassaSoggiornoSettings FromParametri(const TParametriAzienda& parametri);
    // A band's limits as written in the settings: "min;max" with Italian numbers, points
    // removed first ("1.000,00;2.000,00"); both 0 when not two readable amounts.
    static void LeggiLimite(const QString& testo, Currency& minimo, Currency& massimo);
};

} // namespace variz
