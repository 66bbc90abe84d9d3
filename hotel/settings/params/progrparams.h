#pragma once
// TProgrParams: the named locks and progressive numbers of a company kept in PARAMETRI,
// each with its lock key ("Lock_...") and its progressive-number key ("H_ProssimaFT"...).
#include <QString>

namespace variz {

enum class TProgrParams {
    ppHotelFatture = 0,
    ppHotelRicevute,
    ppHotelDDT,
    ppRistFatture,
    ppRistRicevute,
    ppRistProf,
    ppProgrComande,
    ppProxSchedina,
    ppProxC60,
    ppProxRigaC60,
    ppPresentiC60,
    ppAll,
    ppBeautyFatture,
    ppBeautyRicevute,
    ppBeautyProforme,
    ppBeachFatture,
    ppBeachRicevute,
    ppRicTassaSoggSep,
    ppCalcoloAddebiti,  // the nightly charge posting: a lock only
};

// The lock key (lock true) or the progressive-number key of a value; empty when the value
// has none (ppAll has no single key, ppRicTassaSoggSep no lock, ppCalcoloAddebiti no number).
QString GetProgrParamName(TProgrParams param, bool lock);

} // namespace variz
