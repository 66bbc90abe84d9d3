#include "hotel/restaurant/engine/kitchenordinamento.h"

namespace variz {

namespace {
bool mixed(const TLineaComanda& a, const TLineaComanda& b)
{
    return a.FPiattoMix || b.FPiattoMix || a.FIdMainPMix > 0 || b.FIdMainPMix > 0;
}

int cmp(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

char16_t fold(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

template <typename Compare>
void insertionSort(std::vector<TLineaComanda>& lines, Compare compare)
{
    for (size_t i = 1; i < lines.size(); ++i)
        for (size_t j = i; j > 0 && compare(lines[j], lines[j - 1]) < 0; --j)
            std::swap(lines[j], lines[j - 1]);
}
} // namespace

int CompareTextAsciiFold(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(fold(a.at(i).unicode())) - int(fold(b.at(i).unicode()));
        if (d != 0)
            return d;
    }
    return cmp(int(a.size()), int(b.size()));
}

int CompareByRifConto(const TLineaComanda& a, const TLineaComanda& b)
{
    if (mixed(a, b))
        return cmp(a.FIdMovTav, b.FIdMovTav);
    if (const int c = CompareTextAsciiFold(a.FIdContoSep, b.FIdContoSep))
        return c;
    const int keys[][2] = {{a.FDestinazione1, b.FDestinazione1}, {a.FIdMovTav, b.FIdMovTav},
                           {a.FDestinazione2, b.FDestinazione2}, {a.FDestinazione3, b.FDestinazione3},
                           {a.FDestinazione4, b.FDestinazione4}, {a.FDestinazione5, b.FDestinazione5},
                           {a.FDestinazione6, b.FDestinazione6}};
    for (const auto& k : keys)
        if (const int c = cmp(k[0], k[1]))
            return c;
    return 0;
}

int CompareBySequenzaDescrizione(const TLineaComanda& a, const TLineaComanda& b)
{
    if (mixed(a, b))
        return cmp(a.FIdMovTav, b.FIdMovTav);
    if (a.FSequenza != b.FSequenza)
        return cmp(a.FSequenza, b.FSequenza);
    return CompareTextAsciiFold(a.FDescrizione, b.FDescrizione);
}

void SortByRifConto(std::vector<TLineaComanda>& lines)
{
    insertionSort(lines, CompareByRifConto);
}

void SortBySequenzaDescrizione(std::vector<TLineaComanda>& lines)
{
    insertionSort(lines, CompareBySequenzaDescrizione);
}

} // namespace variz
