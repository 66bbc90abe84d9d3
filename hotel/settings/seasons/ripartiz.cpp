#include "hotel/settings/seasons/ripartiz.h"

#include "hotel/settings/seasons/irevenuesplitsource.h"

#include <algorithm>

namespace variz {

TRipartiz::TRipartiz(IRevenueSplitSource& dm)
{
    const QList<IRevenueSplitSource::Voce> voci = dm.Voci();
    // The first heading keeps what the others do not take: it is never split itself.
    for (qsizetype i = 1; i < voci.size(); ++i) {
        const IRevenueSplitSource::Voce& v = voci[i];
        if (std::all_of(v.rip.begin(), v.rip.end(), [](double r) { return r == 0.0; }))
            continue;
        // Shares to four decimals, as money is kept.
        const TVoceRipartiz voce{v.codice, Currency::fromDouble(v.rip[0]), Currency::fromDouble(v.rip[1]),
                                 Currency::fromDouble(v.rip[2]), Currency::fromDouble(v.rip[3]),
                                 Currency::fromDouble(v.rip[4])};
        const Currency uno = Currency::fromUnits(1);
        const bool fissa = voce.valorePC >= uno || voce.valoreMP >= uno || voce.valoreBB >= uno
                           || voce.valorePN >= uno || voce.valoreAP >= uno;
        (fissa ? Fisse : Perc).append(voce);
    }
}

} // namespace variz
