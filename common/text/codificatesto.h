#pragma once
// The keyless reversible encoding of stored passwords: each character's low byte written as
// two letters "A"-"P", all high halves first, then all low halves ("abc" -> "GGGBCD").
// Kept bit for bit so that stored values stay readable; it protects nothing.
#include <QString>

namespace variz {

QString CodificaTesto(const QString& text);
// Never fails: characters outside "A"-"P" enter the formula as they are, an odd last one is
// ignored, and every result character has a code 0-255.
QString DecodificaTesto(const QString& encoded);

} // namespace variz
