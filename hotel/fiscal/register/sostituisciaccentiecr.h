#pragma once
// SostituisciAccentiECR: a text made printable by registers that lack accented letters: an
// accented vowel becomes the vowel and an apostrophe ("è" -> "e'"), "&" becomes "e'", the
// cedilla letter a plain "c" and the euro sign "E."; case is kept and every other character
// stays as it is.
#include <QString>

namespace variz {

QString SostituisciAccentiECR(const QString& text);

} // namespace variz
