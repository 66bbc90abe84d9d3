#pragma once
// The check of an e-mail address that windows apply before they send or store one.
#include <QString>

namespace variz {

// A whole address: local part, "@", domain (dotted labels ending in at least two letters,
// or an address literal in square brackets), optionally after a display name and inside
// angle brackets. False for an empty text.
bool IsValidEmail(const QString& text);

} // namespace variz
