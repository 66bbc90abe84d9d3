#include "common/text/sqlliterals.h"
#include "common/core/errors.h"

namespace variz {

namespace {

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

QString datePart(TDateTime value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    return twoDigits(m) + u'/' + twoDigits(d) + u'/' + QString::number(y).rightJustified(4, u'0');
}

QString timePart(TDateTime value)
{
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(value, h, n, s, ms);
    return twoDigits(h) + u':' + twoDigits(n) + u':' + twoDigits(s);
}

[[noreturn]] void notANumber(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' non è un valore in virgola mobile valido").arg(text));
}

} // namespace

QString QuoteWithChar(const QString& text, QChar quote)
{
    QString result;
    result.reserve(text.size() + 2);
    result += quote;
    for (QChar c : text) {
        result += c;
        if (c == quote)
            result += c;
    }
    result += quote;
    return result;
}

QString DateToQuotedStr(TDateTime value, const QString& pattern, QChar quote, const TFormatSettings& fs)
{
    return QuoteWithChar(FormatDateTime(pattern, value, fs), quote);
}

QString TimeToQuotedStr(TDateTime value, const QString& pattern, QChar quote, const TFormatSettings& fs)
{
    return DateToQuotedStr(value, pattern, quote, fs);
}

QString DateTimeToQuotedStr(TDateTime value, const QString& pattern, QChar quote, const TFormatSettings& fs)
{
    return DateToQuotedStr(value, pattern, quote, fs);
}

// Built from the decoded fields rather than through a pattern, so that no separator of any
// settings object can reach the literal.
QString SQLDate(TDateTime value)
{
    return QuoteWithChar(datePart(value));
}

QString SQLTime(TDateTime value)
{
    return QuoteWithChar(timePart(value));
}

QString SQLDateTime(TDateTime value)
{
    return QuoteWithChar(datePart(value) + u' ' + timePart(value));
}

QString CurrToStrSep(Currency value, QChar decimalSeparator)
{
    return value.toString(decimalSeparator);
}

QString FloatToStrSep(double value, QChar decimalSeparator)
{
    TFormatSettings fs = TFormatSettings::Italian();
    fs.DecimalSeparator = decimalSeparator;
    fs.ThousandSeparator = decimalSeparator == u'.' ? u',' : u'.';
    return FloatToStr(value, fs);
}

Currency StrToCurrSep(const QString& text, QChar decimalSeparator)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    // Mantissa digits without leading zeros; pointPos = digits before the decimal point.
    QString digits;
    int pointPos = 0;
    bool anyDigit = false;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        anyDigit = true;
        if (digits.isEmpty() && t[i] == u'0')
            continue;
        digits += t[i];
        ++pointPos;
    }
    if (i < t.size() && t[i] == decimalSeparator) {
        ++i;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            anyDigit = true;
            if (digits.isEmpty() && t[i] == u'0') {
                --pointPos;
                continue;
            }
            digits += t[i];
        }
    }
    if (!anyDigit)
        notANumber(text);
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            expNegative = t[i] == u'-';
            ++i;
        }
        int exponent = 0;
        bool expDigit = false;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            expDigit = true;
            if (exponent < 100000)
                exponent = exponent * 10 + t[i].digitValue();
        }
        if (!expDigit)
            notANumber(text);
        pointPos += expNegative ? -exponent : exponent;
    }
    if (i != t.size())
        notANumber(text);
    if (digits.isEmpty())
        return Currency();

    // Keep the digits down to the fourth decimal, round half away from zero on the fifth.
    const int keep = pointPos + 4;
    if (keep > 19)
        notANumber(text); // beyond the currency range
    __int128 raw = 0;
    for (int k = 0; k < keep; ++k)
        raw = raw * 10 + (k < digits.size() ? digits[k].digitValue() : 0);
    if (keep >= 0 && keep < digits.size() && digits[keep].digitValue() >= 5)
        ++raw;
    const __int128 limit = __int128(INT64_MAX) + (negative ? 1 : 0);
    if (raw > limit)
        notANumber(text); // beyond the currency range
    return Currency::fromRaw(negative ? int64_t(-raw) : int64_t(raw));
}

void AddWhereAnd(QString& clause, const QString& condition)
{
    clause += clause.isEmpty() ? QStringLiteral("WHERE (") : QStringLiteral(" AND (");
    clause += condition;
    clause += u')';
}

void AddWhereOr(QString& clause, const QString& condition)
{
    clause += clause.isEmpty() ? QStringLiteral("WHERE (") : QStringLiteral(" OR (");
    clause += condition;
    clause += u')';
}

} // namespace variz
