#pragma once
// Check-character tests of the Italian VAT number (partita IVA) and tax code (codice fiscale),
// applied when customers, agencies, companies and branches are saved.
#include <QString>

namespace variz {

// Exactly 11 digits whose last one is the check digit of the first ten.
bool ValidPartitaIva(const QString& text);

// 11 characters: checked as a VAT number. 16 characters: a personal tax code (capital letters
// where letters go, a month letter in position 9, digits where digits go) whose last letter
// is the check character. In the digit positions 7, 8, 10, 11, 13, 14 and 15 the letters
// L M N P Q R S T U V that stand for 0-9 in the codes issued to namesakes (omocodia) are
// accepted; they count as letters in the check. Lower case is refused. Any other length is
// invalid.
bool ValidCodiceFiscale(const QString& text);

} // namespace variz
