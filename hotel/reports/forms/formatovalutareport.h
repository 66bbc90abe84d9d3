#pragma once
// The money format of every amount the printed forms show: currency format of the format
// settings (thousands separators, the currency's decimals and symbol), right-aligned in 13
// characters plus the symbol (plus one when symbol and amount are parted by a blank), so
// that amounts in a fixed-pitch column line up.
#include "common/core/currency.h"
#include "common/core/formatsettings.h"
#include <QString>

namespace variz {

QString FormatoValutaReport(Currency importo, const TFormatSettings& fs = TFormatSettings::Italian());

} // namespace variz
