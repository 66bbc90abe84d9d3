#include "common/services/fascie.h"
#include <algorithm>
#include <cmath>

namespace variz {

namespace {

// Whole days between two dates, with half a millisecond of tolerance for dates that carry
// the binary error of a computed value.
int daysBetween(TDateTime a, TDateTime b)
{
    return int(std::floor(std::abs(b - a) + 0.5 / 86400000.0));
}

bool seasonHoldsNight(const TStagione& s, TDateTime giorno, TDateTime dataInizio, TDateTime dataFine)
{
    if (giorno < s.Dal || giorno > s.Al || !s.GiornoinStagione(giorno))
        return false;
    if (!s.Pacchetto)
        return true;
    // A package season takes only chunks lying wholly inside it, from the first night to the
    // last; a one-night chunk on the season's first or last night lies inside it too.
    const TDateTime ultimaNotte = dataFine - 1;
    return s.Dal <= dataInizio && ultimaNotte <= s.Al;
}

} // namespace

int TFascie::IndicePeriodo(int indice, TDateTime curGiorno) const
{
    for (int i = 0; i < Periodi.size(); ++i)
        if (Periodi[i].Indice == indice && Periodi[i].A == curGiorno)
            return i;
    return -1;
}

void TFascie::ValorizzaPeriodi(const IStagioni& stagioni, TDateTime dataInizio, TDateTime dataFine,
                               bool raggruppa)
{
    const int notti = daysBetween(dataInizio, dataFine);
    for (int k = 0; k < notti; ++k) {
        const TDateTime giorno = dataInizio + k;
        int trovata = -1;
        for (int i = 0; i < stagioni.Count() && trovata < 0; ++i)
            if (seasonHoldsNight(stagioni.GetItem(i), giorno, dataInizio, dataFine))
                trovata = i;
        if (trovata < 0)
            continue;
        const int periodo = raggruppa && !Periodi.isEmpty() ? IndicePeriodo(trovata, giorno) : -1;
        if (periodo < 0) {
            const TStagione& s = stagioni.GetItem(trovata);
            Periodi.append(TPeriodo{trovata, giorno, giorno + 1, s.Pacchetto, s.ID_FasciaPrezzo});
            raggruppa = true;
        } else {
            Periodi[periodo].A += 1;
        }
    }
}

void TFascie::ValorizzaFascie(const IStagioni& stagioni, TDateTime dataInizio, TDateTime dataFine,
                              int ggPacchetto)
{
    Periodi.clear();
    if (dataFine <= dataInizio)
        return;
    const int passo = std::max(ggPacchetto, 0);
    TDateTime inizio = dataInizio;
    TDateTime fine = passo ? std::min(dataInizio + passo, dataFine) : dataFine;
    bool primo = true;
    for (;;) {
        ValorizzaPeriodi(stagioni, inizio, fine, primo);
        primo = false;
        if (fine >= dataFine)
            break;
        inizio += passo;
        fine = std::min(fine + passo, dataFine);
    }
}

} // namespace variz
