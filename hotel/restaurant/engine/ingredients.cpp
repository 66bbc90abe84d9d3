// Ingredient requirements of dishes for a number of portions.
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include <algorithm>

namespace variz {

std::vector<TdmRist::TIngrediente> TdmRist::ingredienti_piatto(int piatto, double quant)
{
    std::vector<TIngrediente> out;
    const auto righeIngred =
        righe(QStringLiteral("SELECT I.CODMAG, I.QUANT, I.PRODFINITO FROM INGRED I "
                             "INNER JOIN PIATTI P ON P.CODICE = I.PIATTO WHERE I.PIATTO = :P"),
              {{"P", piatto}});
    for (const auto& r : righeIngred) {
        // The finished product stands for the dish only when it is all the dish is made of.
        if (IsS(r.value("PRODFINITO")) && righeIngred.size() > 1)
            continue;
        out.push_back({StrOf(r.value("CODMAG")), quant * DblOf(r.value("QUANT"))});
    }
    return out;
}

std::vector<TdmRist::TFabbisogno> TdmRist::crea_tabella_fabbisogno(const std::vector<int>& piatti,
                                                                   const std::vector<int>& quant)
{
    std::vector<TFabbisogno> tb;
    // A dish without a portion count at its position counts no portions.
    for (size_t i = 0; i < piatti.size(); ++i) {
        for (const auto& ing : ingredienti_piatto(piatti[i], i < quant.size() ? quant[i] : 0)) {
            auto it = std::find_if(tb.begin(), tb.end(),
                                   [&](const TFabbisogno& f) { return f.CODICE == ing.CodMag; });
            if (it != tb.end()) {
                it->QUANT += ing.Quant;
                continue;
            }
            const auto a =
                riga(QStringLiteral("SELECT CODICE, DESCRIZIONE, UNMIS, PRACQUISTO, IDFORNITORE, IDCATMERC "
                                    "FROM ARTICOLI WHERE CODICE = :C"),
                     {{"C", ing.CodMag}});
            if (a.isEmpty())
                continue;
            tb.push_back({ing.CodMag, StrOf(a.value("DESCRIZIONE")), StrOf(a.value("UNMIS")), ing.Quant,
                          CurOf(a.value("PRACQUISTO")), IntOf(a.value("IDFORNITORE")),
                          IntOf(a.value("IDCATMERC"))});
        }
    }
    std::stable_sort(tb.begin(), tb.end(), [](const TFabbisogno& x, const TFabbisogno& y) {
        return x.CODICE.compare(y.CODICE, Qt::CaseInsensitive) < 0;
    });
    return tb;
}

} // namespace variz
