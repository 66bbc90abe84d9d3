#pragma once
// TStampante: the document kinds that print on a destination of their own (each has a
// destination setting and an ask-for-the-printer setting, see TConfigAbbinamenti).
#include <QString>
#include <array>

namespace variz {

enum TStampante {
    sFatture = 0,
    sSchedine,
    sVari,
    sMenu,
    sAgenzie,
    sScontrini,
    sFattureRist,
    sProformeRist,
    sVariRist,
    sListaRist,
    sAsportoRist,
    sFattureBeauty,
    sProformeBeauty,
    sVariBeauty,
    sFattureBeach,
};

constexpr int StampanteCount = int(sFattureBeach) + 1;

// Per-kind printer names and ask-every-time switches of the settings object.
using TStampantiArray = std::array<QString, StampanteCount>;
using TRichiediStampantiArray = std::array<bool, StampanteCount>;

} // namespace variz
