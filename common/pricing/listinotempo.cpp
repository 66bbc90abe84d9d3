#include "common/pricing/listinotempo.h"
#include <algorithm>

namespace variz {

TListinoTempo::TListinoTempo(int nListino, TDateTime dtInizio, TDateTime dtFine, QList<int> tavoli)
    : FnListino(nListino), FdtInizio(dtInizio), FdtFine(dtFine), FnlistaTavoli(std::move(tavoli))
{
    std::sort(FnlistaTavoli.begin(), FnlistaTavoli.end());
}

bool TListinoTempo::HaTavolo(int tavolo) const
{
    return std::binary_search(FnlistaTavoli.begin(), FnlistaTavoli.end(), tavolo);
}

} // namespace variz
