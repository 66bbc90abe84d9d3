#pragma once
// TFascie: a hotel stay split into periods, runs of consecutive nights under the same season
// of a price list, each with the season's price band. A package price list is split per
// package length, so that every repetition of the package is a period of its own.
//
// Dates are whole days (no time of day); a period's end A is the day after its last night.
#include "common/services/istagioni.h"
#include "common/services/periodo.h"
#include <QList>

namespace variz {

class TFascie
{
public:
    QList<TPeriodo> Periodi;

    // Empties Periodi and fills it for the nights from dataInizio (first night) to the day
    // before dataFine (departure). ggPacchetto 0 is one pass over the stay; a positive value
    // is the package length: the stay is taken in chunks of that many nights, each starting
    // its own periods, the last chunk cut at the departure (10 nights with 7 give 7 and 3).
    // A departure not after the arrival gives no periods; a negative length counts as 0.
    void ValorizzaFascie(const IStagioni& stagioni, TDateTime dataInizio, TDateTime dataFine,
                         int ggPacchetto);
    // Appends the periods of the nights from dataInizio to the day before dataFine. Each
    // night takes the first season, in collection order, that holds it, applies on its
    // weekday and, for a package season, holds the whole chunk. With raggruppa a night
    // joins the period of its season that ends where it begins; without it the first night
    // that finds a season starts a new period and the following ones join as usual.
    void ValorizzaPeriodi(const IStagioni& stagioni, TDateTime dataInizio, TDateTime dataFine,
                          bool raggruppa);
    // Position of the first period of that season whose end is curGiorno; -1 when none.
    int IndicePeriodo(int indice, TDateTime curGiorno) const;
};

} // namespace variz
