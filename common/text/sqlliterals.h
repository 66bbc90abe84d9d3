#pragma once
// Literals and WHERE clauses for SQL text assembled from trusted values. The forms never
// depend on regional settings: dates 'mm/dd/yyyy', times 'hh:nn:ss', numbers with a full stop.
// Values that come from outside are bound as parameters, never pasted through these.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/formatsettings.h"
#include <QString>

namespace variz {

// quote + text with every quote doubled + quote: O'Hara -> 'O''Hara'. For Firebird string
// literals doubling the apostrophe is all that is needed (no backslash escapes exist).
QString QuoteWithChar(const QString& text, QChar quote = u'\'');

// The value formatted with the pattern and the given settings, then quoted.
QString DateToQuotedStr(TDateTime value, const QString& pattern, QChar quote, const TFormatSettings& fs);
QString TimeToQuotedStr(TDateTime value, const QString& pattern, QChar quote, const TFormatSettings& fs);
QString DateTimeToQuotedStr(TDateTime value, const QString& pattern, QChar quote, const TFormatSettings& fs);

// 'mm/dd/yyyy', 'hh:nn:ss', 'mm/dd/yyyy hh:nn:ss'. Milliseconds are dropped, never rounded
// into the seconds.
QString SQLDate(TDateTime value);
QString SQLTime(TDateTime value);
QString SQLDateTime(TDateTime value);

// Shortest form with at most four decimals, no thousands separators: 1234.5, 12, -0.0001.
QString CurrToStrSep(Currency value, QChar decimalSeparator = u'.');
// General form, 15 significant digits; exponent form below 0.00001 or past 15 integer digits.
QString FloatToStrSep(double value, QChar decimalSeparator = u'.');
// Exact parse of "[+|-]digits[<sep>digits][E[+|-]digits]", blanks around allowed; more than
// four decimals are rounded half away from zero. Raises EConvertError naming the text.
Currency StrToCurrSep(const QString& text, QChar decimalSeparator = u'.');

// "WHERE (c)" on an empty clause, else appends " AND (c)" / " OR (c)".
void AddWhereAnd(QString& clause, const QString& condition);
void AddWhereOr(QString& clause, const QString& condition);

} // namespace variz
