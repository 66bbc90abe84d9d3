#pragma once
// The two orders of a kitchen ticket's lines: by separate bill (then destination and line),
// and by course then dish text, used after equal lines were merged. A pair in which either
// line is (a part of) a mixed dish is ordered by its line id alone, so a mixed dish stays
// together with its parts.
#include "hotel/restaurant/engine/lineacomanda.h"
#include <vector>

namespace variz {

// Negative, zero or positive, as the first line comes before, with or after the second.
int CompareByRifConto(const TLineaComanda& a, const TLineaComanda& b);
int CompareBySequenzaDescrizione(const TLineaComanda& a, const TLineaComanda& b);
// Letters a-z folded to A-Z only, no locale.
int CompareTextAsciiFold(const QString& a, const QString& b);

// The sorts; the two rules are not a total order when mixed and ordinary lines share a list,
// so a plain insertion sort is used: it always ends and never leaves the list.
void SortByRifConto(std::vector<TLineaComanda>& lines);
void SortBySequenzaDescrizione(std::vector<TLineaComanda>& lines);

} // namespace variz
