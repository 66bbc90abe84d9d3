#pragma once
// Rounding of amounts and decimal values, the price-list rounding rules and the lire/euro
// conversion. Rounding modes: 0 nearest (halves away from zero), 1 down (toward zero),
// 2 up (away from zero); a mode above 2 acts as 2.
#include "common/core/currency.h"
#include "common/core/formatsettings.h"

namespace variz {

enum RoundingMode { RoundNearest = 0, RoundDown = 1, RoundUp = 2 };

// The value is first rounded to decimals + 3 places (ties to even) to absorb the binary error
// of doubles, then rounded to decimals places in the mode, on its magnitude.
double RoundValue(double value, int decimals, int mode);

// RoundValue's rule on an amount, with the settings' currency decimals (2 for the euro).
// Computed exactly on the ten-thousandths, so it agrees with RoundValue of the amount
// whenever the double form of the amount does not sit on a tie of the pre-rounding (never,
// for two or more decimals).
Currency RoundCurrency(Currency value, int mode, const TFormatSettings& fs = TFormatSettings::Italian());
// The same with an explicit number of decimals (from -10; four or more leave the amount as is).
// Raises EConvertError when decimals is below -10 or the result leaves the currency range.
Currency RoundCurrencyTo(Currency value, int decimals, int mode);

// Multiple of 10^power nearest to the value, halves away from zero, without pre-rounding:
// trunc(value / f + 0.5) * f (value >= 0) or trunc(value / f - 0.5) * f.
double RoundDecimals(double value, int power);

// The price-list rounding rules 0-8 ("Nessun arrotondamento", "A 0,05 € per eccesso", ...,
// "A 1 € per difetto"), applied to the magnitude of the price; other rules leave it unchanged.
Currency RoundPrice(Currency price, int rule);

inline constexpr double LireForOneEuro = 1936.27;
double LireToEuro(double lire);   // to cents, nearest
double EuroToLire(double euro);   // to whole lire, nearest

} // namespace variz
