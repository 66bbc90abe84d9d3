#pragma once
// Fixed-width fields of files and device protocols, numbers right-aligned for lists and
// reports, and the hours display of durations.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/formatsettings.h"
#include <QString>

namespace variz {

// Fills in front (PadLeft) or behind (PadRight) up to length; a longer text is cut to its last
// (PadLeft) or first (PadRight) length characters only with cut set.
QString PadLeft(const QString& text, int length, QChar fill = u' ', bool cut = false);
QString PadRight(const QString& text, int length, QChar fill = u' ', bool cut = false);
// Always exactly width characters (none for a width below 1): cut, or padded on one side.
QString FixedWidth(const QString& text, int width, bool padLeft, QChar fill = u' ');
// A text longer than length is cut to length characters, or with the ellipsis to length - 3
// characters and "...". When length is below 3 the dots cannot fit and the text is only cut:
// the result is never longer than length.
QString TruncateStr(const QString& text, int length, bool ellipsis = false);

// The value with the settings' currency decimals, right-aligned in width characters (never
// cut). thousands widens the field for the separators and groups the digits; currency (only
// together with thousands) writes the currency notation of the settings.
QString FormatNumber(double value, int width, bool currency, bool thousands, const TFormatSettings& fs);

// True when the amount rounded to cents (halves away from zero) has no cents.
bool IsWholeAmount(Currency value);

// A duration as hours "." minutes: " 7.05", "123.30", "-7.05". Hours and minutes come from
// the same count of whole minutes, so 7:59:59 is " 7.59". A negative duration keeps its sign
// before the hours (sign and hours right-aligned in two characters together); under a minute
// it is " 0.00". Zero gives "" unless showZero.
QString FormatOre(TDateTime duration, bool showZero);

} // namespace variz
