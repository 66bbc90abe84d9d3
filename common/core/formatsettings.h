#pragma once
// Separators, date patterns and currency conventions, passed explicitly to every routine
// that formats or parses. Never the process locale.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QChar>
#include <QString>
#include <QStringList>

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

// Parsing with the given settings; the Try forms never raise, the others raise EConvertError
// with "'<text>' is not a valid floating point value" style messages in Italian.
bool TryStrToFloat(const QString& text, double& out, const TFormatSettings& fs);
double StrToFloat(const QString& text, const TFormatSettings& fs);
bool TryStrToCurr(const QString& text, Currency& out, const TFormatSettings& fs);
bool TryStrToInt(const QString& text, int& out);
int StrToIntDef(const QString& text, int def);
bool TryStrToDate(const QString& text, TDateTime& out, const TFormatSettings& fs);
bool TryStrToTime(const QString& text, TDateTime& out, const TFormatSettings& fs);
bool TryStrToDateTime(const QString& text, TDateTime& out, const TFormatSettings& fs);

} // namespace variz
