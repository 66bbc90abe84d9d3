#pragma once
// Check-character tests of the Italian VAT number (partita IVA) and tax code (codice fiscale),
// applied when customers, agencies, companies and branches are saved.
#include <QString>

namespace variz {

// Exactly 11 digits whose last one is the check digit of the first ten.
bool ValidPartitaIva(const QString& text);

// 11 characters: checked as a VAT number. 16 characters: a personal tax code in its plain
// form (capital letters where letters go, digits where digits go, a month letter in position
// 9) whose last letter is the check character. Lower case is refused, and so are the letters
// that replace digits in the tax codes issued to namesakes. Any other length is invalid.
bool ValidCodiceFiscale(const QString& text);

} // namespace variz
