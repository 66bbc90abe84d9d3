#include "hotel/settings/params/progrparams.h"

namespace variz {

QString GetProgrParamName(TProgrParams param, bool lock)
{
    struct Keys
    {
        const char* lock;
        const char* progr;
    };
    static const Keys keys[] = {
        {"Lock_HotelFatture", "H_ProssimaFT"},
        {"Lock_HotelRicevute", "H_ProssimaRF"},
        {"Lock_HotelDDT", "H_ProssimoDT"},
        {"Lock_RistFatture", "R_ProssimaFT"},
        {"Lock_RistRicevute", "R_ProssimaRF"},
        {"Lock_RistProforme", "R_ProssimoPR"},
        {"Lock_ProgressivoComande", "R_ProssimaComanda"},
        {"Lock_ProssimaSchedina", "H_ProssimoPS"},
        {"Lock_ProssimoC60", "H_ProssimoC59"},
        {"Lock_ProssimaRigaC60", "H_ProssimaRigaC60"},
        {"Lock_PresentiC60", "H_PresentiC59"},
        {"", ""},  // ppAll
        {"Lock_BeautyFatture", "B_ProssimaFT"},
        {"Lock_BeautyRicevute", "B_ProssimaRF"},
        {"Lock_BeautyProforme", "B_ProssimoPR"},
        {"Lock_BeachFatture", "S_ProssimaFT"},
        {"Lock_BeachRicevute", "S_ProssimaRF"},
        {"", "H_TASSA_SOGGIORNO_PROSSIMARIC"},
        {"HR_LockCalcoloAddebiti", ""},
    };
    const int i = int(param);
    if (i < 0 || i >= int(std::size(keys)))
        return {};
    return QString::fromLatin1(lock ? keys[i].lock : keys[i].progr);
}

} // namespace variz
