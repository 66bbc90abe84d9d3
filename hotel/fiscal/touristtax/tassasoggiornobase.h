#pragma once
// TTassaSoggiornoBase: the tourist-tax settings object (one held by the program-wide
// settings) with the validity test and the banded tax of one night.
#include "hotel/fiscal/touristtax/tassasoggiornosettings.h"

namespace variz {

enum TTassaSoggiornoGestione { tsgAddebiti = 0, tsgSeparata = 1 };

class TTassaSoggiornoBase
{
public:
    explicit TTassaSoggiornoBase(const TTassaSoggiornoSettings& settings);
    explicit TTassaSoggiornoBase(const TParametriAzienda& parametri);
    virtual ~TTassaSoggiornoBase() = default;

    int Modo() const { return FModo; }
    int CodiceExtra() const { return FCodiceExtra; }
    int LimiteGiorni() const { return FLimiteGiorni; }
    TTassaSoggiornoGestione GetGestione() const { return FGestione == 1 ? tsgSeparata : tsgAddebiti; }
    // True when the day lies from ValidaDal to ValidaAl (both included), or either is unset.
    bool PeriodoTassaSoggiornoValido(TDateTime dataSoggiorno) const;

    // The banded tax of one night for quantita persons. The price per person is prezzo, or
    // for the treatment "AP" retta / quantita; for a package ("S") it is divided again by
    // the days from dal to al. Divisions keep four decimals. The first band (1 to 5) that
    // holds the price gives the amount, times quantita. Raises "Importo non riconducibile a
    // nessuno scaglione impostato nella configurazione corrente." when none holds it, and a
    // clear message for a package without days. No persons, no tax.
    Currency CalcolaImportoTassa(const QString& trattamento, const QString& pacchetto, int quantita,
                                 Currency prezzo, Currency retta, TDateTime dal, TDateTime al) const;

    int FModo;
    int FCodiceExtra;
    int FLimiteGiorni;
    int FGestione;
    QString DestinazioneStampaGestSep;
    TDateTime FValidaDal;
    TDateTime FValidaAl;
    int TipoPagamentoCaricoAgenzia;
    std::array<TLimiteImporto, 5> LimitiImporti;
};

} // namespace variz
