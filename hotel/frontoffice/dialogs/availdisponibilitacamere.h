#pragma once
// The rules of the period filter and of the list of rooms free over a whole period. The
// period dialog keeps start, end and the days between them in step and falls back to today
// for both days when the dates are not valid or reversed. The list (TElencoDisponibilita)
// takes from the availability service the rooms of real types that no stay holds in the
// period (stays of every reservation state count here), with the days each stays free before
// and after it ("LIBERA" when no stay comes before or after).
#include "common/core/datetime.h"
#include <QString>
#include <optional>
#include <vector>

namespace variz {

class TdmHotel;

class TFiltroPeriodo
{
public:
    static int GiorniTra(TDateTime dal, TDateTime al);
    static TDateTime FineDaGiorni(TDateTime dal, int giorni);
    // Parses both texts (dd/mm/yyyy); when either is not a date or the end comes before the
    // start, says so and sets both to today. True when the texts were kept.
    static bool Valida(const QString& dalTesto, const QString& alTesto, TDateTime& dal, TDateTime& al);
};

struct TRigaDispCamera
{
    int numero = 0;
    QString descrizione;
    QString sigla;
    std::optional<int> giorniPrec;   // free days before the start; none: no earlier stay
    std::optional<int> giorniProx;   // free days after the end; none: no later stay
    QString TestoPrec() const;
    QString TestoProx() const;
};

class TElencoDisponibilita
{
public:
    enum Colonna { GiorniPrima, NumeroCamera, Sigla, Descrizione, GiorniDopo };

    // Rooms free over start..end (end is a departure), of one type when tipo is above 0, in
    // room order.
    static std::vector<TRigaDispCamera> Carica(TdmHotel& dm, TDateTime start, TDateTime end, int tipo = 0);
    // Sorts by a column; the day columns by their numbers (rooms without a stay first).
    static void Ordina(std::vector<TRigaDispCamera>& righe, Colonna colonna);
};

} // namespace variz
