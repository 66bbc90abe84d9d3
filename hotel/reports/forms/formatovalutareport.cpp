#include "hotel/reports/forms/formatovalutareport.h"

namespace variz {

QString FormatoValutaReport(Currency importo, const TFormatSettings& fs)
{
    const bool separato = fs.CurrencyFormat >= 2;   // "€ 1" and "1 €"
    const int larghezza = 13 + int(fs.CurrencyString.size()) + (separato ? 1 : 0);
    return CurrToStrF(importo, FloatFormat::Currency, fs.CurrencyDecimals, fs).rightJustified(larghezza, u' ');
}

} // namespace variz
