#pragma once
// Conversions of JSON values and number texts used by the nullable holders: the typed
// reads of the JSON layer and exact decimal arithmetic on a number's own digits.
#include "common/json/jsonvalue.h"
#include <QString>
#include <cstdint>

namespace variz {

// The number parser's integer conversion: optional sign and decimal digits only, else
// EConvertError "'<text>' is not a valid integer value".
int64_t JsonStrToInt64(const QString& text);
int JsonStrToInt(const QString& text);

// The typed reads of a JSON value: strings and numbers by their text, booleans as
// true/false (1/0 for an integer target). Objects and arrays raise
// "Conversion from <JSON class> to <type> is not supported".
QString JsonToString(const JsonValue& value);
int64_t JsonToInt64(const JsonValue& value);
bool JsonToBoolean(const JsonValue& value);

// Boolean text: true/false in any case, or an integer (non-zero is true).
bool TryJsonStrToBool(const QString& text, bool& out);

// numerator / denominator rounded half to even (denominator > 0).
int64_t DivRoundHalfEven(__int128 numerator, int64_t denominator);

// The value of a JSON number text times 10^decimals, rounded half to even, computed on
// the digits (never through a double). Raises EConvertError when it does not fit 64 bits.
int64_t ScaleNumberTextHalfEven(const QString& numberText, int decimals);

} // namespace variz
