#pragma once
// Separators, date patterns and currency conventions, passed explicitly to every routine
// that formats or parses. Never the process locale.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace variz {

struct TFormatSettings
{
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString CurrencyString = QStringLiteral("€");
    int CurrencyFormat = 3;  // 0 "€1", 1 "1€", 2 "€ 1", 3 "1 €"
    int NegCurrFormat = 8;   // Delphi-style negative currency format index
    int CurrencyDecimals = 2;
    QStringList ShortMonthNames, LongMonthNames; // 12 each
    QStringList ShortDayNames, LongDayNames;     // 7 each, Sunday first

    static const TFormatSettings& Italian();
};

// The date-time pattern language of the system: d dd ddd dddd, m mm mmm mmmm, yy yyyy,
// h hh, n nn, s ss, z zzz, t tt, c, am/pm, "/" and ":" as the settings' separators, text in
// double quotes or apostrophes copied literally.
QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& fs);

// Number patterns "0", "#", ".", ",", "E+", ";"-sections, quoted text, as the system uses them.
QString FormatFloat(const QString& pattern, double value, const TFormatSettings& fs);

enum class FloatFormat { General, Exponent, Fixed, Number, Currency };
QString FloatToStrF(double value, FloatFormat format, int precision, int digits, const TFormatSettings& fs);
QString FloatToStr(double value, const TFormatSettings& fs); // General, 15 significant digits
QString CurrToStr(Currency value, const TFormatSettings& fs);
// FloatToStrF for money, from the exact value (precision is not needed: every digit is kept).
QString CurrToStrF(Currency value, FloatFormat format, int digits, const TFormatSettings& fs);

// printf-style formatting with the system's conventions: %[index:][-][width][.precision]type
// with the types d u x (integers), e f g n m (numbers; n with thousands separators, m as money
// with the currency string and format), s (text), p (pointer-sized hex), "*" taking width or
// precision from the arguments and "%%" for a percent sign. The precision is the minimum
// digit count for d u x, the decimals for f n m (default 2, CurrencyDecimals for m), the
// significant digits for e g (default 15) and the maximum length for s. An argument of the
// wrong kind, a missing argument or a malformed specifier raises EConvertError.
QString Format(const QString& format, const std::vector<Variant>& args, const TFormatSettings& fs);

// Parsing with the given settings; the Try forms never raise, the others raise EConvertError
// with "'<text>' is not a valid floating point value" style messages in Italian.
// Numbers: blanks around are ignored, then an optional sign, digits, the decimal separator and
// decimals, and for floats an exponent (E+3). Thousands separators are accepted only in whole
// groups of three before the decimal separator. With the Italian settings "1,5" gives 1.5,
// "1.234,5" gives 1234.5, "1.500" gives 1500, while "1.5", "1.50", "12.34,5" and "abc" are
// refused: a dot that cannot be a thousands separator is never read as a decimal point.
// Dates follow the order of ShortDateFormat with DateSeparator: "d/m/y", or "d/m" in the
// current year of the program clock; two-digit years fall within 50 years of that year.
// Times are "h:n[:s[<decimal separator or .>zzz]]" with an optional "am"/"pm".
bool TryStrToFloat(const QString& text, double& out, const TFormatSettings& fs);
double StrToFloat(const QString& text, const TFormatSettings& fs);
bool TryStrToCurr(const QString& text, Currency& out, const TFormatSettings& fs);
Currency StrToCurr(const QString& text, const TFormatSettings& fs);
bool TryStrToInt(const QString& text, int& out);
bool TryStrToInt64(const QString& text, int64_t& out);
int StrToInt(const QString& text);
int StrToIntDef(const QString& text, int def);
bool TryStrToDate(const QString& text, TDateTime& out, const TFormatSettings& fs);
bool TryStrToTime(const QString& text, TDateTime& out, const TFormatSettings& fs);
bool TryStrToDateTime(const QString& text, TDateTime& out, const TFormatSettings& fs);

} // namespace variz
