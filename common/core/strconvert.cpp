#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"

#include <charconv>
#include <limits>
#include <string>

namespace variz {

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

struct ScannedNumber
{
    bool negative = false;
    std::string intDigits, fracDigits;
    int exponent = 0;
};

// [blanks][sign]digits[thousand groups][decimal separator digits][E[sign]digits][blanks]
bool scanNumber(const QString& text, const TFormatSettings& fs, bool allowExponent, ScannedNumber& n)
{
    const QString t = text.trimmed();
    const bool useThousands = !fs.ThousandSeparator.isNull() && fs.ThousandSeparator != fs.DecimalSeparator;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        n.negative = t[i] == u'-';
        ++i;
    }
    int group = 0;
    bool grouped = false;
    for (; i < t.size(); ++i) {
        if (isAsciiDigit(t[i])) {
            n.intDigits += char(t[i].unicode());
            ++group;
        } else if (useThousands && t[i] == fs.ThousandSeparator) {
            if (group == 0 || group > 3 || (grouped && group != 3))
                return false;
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (grouped && group != 3)
        return false;
    if (i < t.size() && t[i] == fs.DecimalSeparator) {
        for (++i; i < t.size() && isAsciiDigit(t[i]); ++i)
            n.fracDigits += char(t[i].unicode());
    }
    if (n.intDigits.empty() && n.fracDigits.empty())
        return false;
    if (allowExponent && i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        bool negExp = false;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
            negExp = t[i] == u'-';
            ++i;
        }
        const qsizetype start = i;
        long long e = 0;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i)
            e = std::min<long long>(e * 10 + (t[i].unicode() - '0'), 100000);
        if (i == start)
            return false;
        n.exponent = int(negExp ? -e : e);
    }
    return i == t.size();
}

int currentYear()
{
    return ProgramClock::now().date().year();
}

// The order of day, month and year in a date pattern: "DMY", "MDY" or "YMD".
QString dateOrder(const QString& pattern)
{
    QString order;
    for (const QChar c : pattern) {
        const QChar u = c.toUpper();
        if ((u == u'D' || u == u'M' || u == u'Y') && !order.contains(u))
            order += u;
    }
    return order.size() == 3 ? order : QStringLiteral("DMY");
}

bool parseSmallNumber(const QString& s, int maxDigits, int& out)
{
    if (s.isEmpty() || s.size() > maxDigits)
        return false;
    out = 0;
    for (const QChar c : s) {
        if (!isAsciiDigit(c))
            return false;
        out = out * 10 + (c.unicode() - '0');
    }
    return true;
}

TDateTime combine(TDateTime date, TDateTime time)
{
    return date < 0 ? date - time : date + time;
}

} // namespace

bool TryStrToFloat(const QString& text, double& out, const TFormatSettings& fs)
{
    ScannedNumber n;
    if (!scanNumber(text, fs, true, n))
        return false;
    std::string ascii = (n.negative ? "-" : "") + (n.intDigits.empty() ? std::string("0") : n.intDigits);
    if (!n.fracDigits.empty())
        ascii += '.' + n.fracDigits;
    ascii += 'e' + std::to_string(n.exponent);
    double value = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size())
        return false;
    out = value;
    return true;
}

double StrToFloat(const QString& text, const TFormatSettings& fs)
{
    double value = 0;
    if (!TryStrToFloat(text, value, fs))
        throw EConvertError(QStringLiteral("'%1' non è un valore in virgola mobile valido").arg(text));
    return value;
}

bool TryStrToCurr(const QString& text, Currency& out, const TFormatSettings& fs)
{
    ScannedNumber n;
    if (!scanNumber(text, fs, true, n) || n.exponent > 40 || n.exponent < -40)
        return false;
    // Move the decimal point by the exponent and let the exact parser round.
    std::string digits = n.intDigits + n.fracDigits;
    int point = int(n.intDigits.size()) + n.exponent;
    if (point < 0) {
        digits.insert(0, size_t(-point), '0');
        point = 0;
    }
    if (point > int(digits.size()))
        digits.append(size_t(point) - digits.size(), '0');
    std::string canonical = (n.negative ? "-" : "") + digits.substr(0, size_t(point));
    if (point < int(digits.size()))
        canonical += '.' + digits.substr(size_t(point));
    const auto value = Currency::parse(QString::fromLatin1(canonical.data(), qsizetype(canonical.size())));
    if (!value)
        return false;
    out = *value;
    return true;
}

Currency StrToCurr(const QString& text, const TFormatSettings& fs)
{
    Currency value;
    if (!TryStrToCurr(text, value, fs))
        throw EConvertError(QStringLiteral("'%1' non è un valore in virgola mobile valido").arg(text));
    return value;
}

bool TryStrToInt64(const QString& text, int64_t& out)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < t.size() && t[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == t.size())
        return false;
    uint64_t magnitude = 0;
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        int value = 0;
        if (c >= u'0' && c <= u'9')
            value = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            value = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            value = c - u'A' + 10;
        else
            return false;
        if (magnitude > (limit - uint64_t(value)) / uint64_t(base))
            return false;
        magnitude = magnitude * uint64_t(base) + uint64_t(value);
    }
    out = negative ? int64_t(uint64_t(0) - magnitude) : int64_t(magnitude);
    return true;
}

bool TryStrToInt(const QString& text, int& out)
{
    int64_t v = 0;
    if (!TryStrToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = int(v);
    return true;
}

int StrToInt(const QString& text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("'%1' non è un valore intero valido").arg(text));
    return v;
}

int StrToIntDef(const QString& text, int def)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : def;
}

bool TryStrToDate(const QString& text, TDateTime& out, const TFormatSettings& fs)
{
    const QStringList parts = text.trimmed().split(fs.DateSeparator);
    if (parts.size() != 2 && parts.size() != 3)
        return false;
    const QString order = dateOrder(fs.ShortDateFormat);
    int day = 0, month = 0, year = currentYear();
    bool shortYear = false;
    if (parts.size() == 2) {
        const bool monthFirst = order.indexOf(u'M') < order.indexOf(u'D');
        if (!parseSmallNumber(parts[monthFirst ? 0 : 1], 2, month)
            || !parseSmallNumber(parts[monthFirst ? 1 : 0], 2, day))
            return false;
    } else {
        for (int k = 0; k < 3; ++k) {
            const QChar what = order[k];
            const bool ok = what == u'Y' ? parseSmallNumber(parts[k], 4, year)
                          : what == u'M' ? parseSmallNumber(parts[k], 2, month)
                                         : parseSmallNumber(parts[k], 2, day);
            if (!ok)
                return false;
            if (what == u'Y')
                shortYear = parts[k].size() <= 2;
        }
    }
    if (shortYear) {
        const int base = currentYear() - 50;
        year += base / 100 * 100;
        if (year < base)
            year += 100;
    }
    return TryEncodeDate(year, month, day, out);
}

bool TryStrToTime(const QString& text, TDateTime& out, const TFormatSettings& fs)
{
    QString t = text.trimmed();
    int pm = -1; // -1 none, 0 am, 1 pm
    if (t.endsWith(QLatin1String("am"), Qt::CaseInsensitive) || t.endsWith(QLatin1String("pm"), Qt::CaseInsensitive)) {
        pm = t.right(2).compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        t = t.left(t.size() - 2).trimmed();
    }
    QStringList parts = t.split(fs.TimeSeparator);
    if (parts.size() != 2 && parts.size() != 3)
        return false;
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (parts.size() == 3) {
        QString sec = parts[2];
        qsizetype dot = sec.indexOf(u'.');
        if (dot < 0)
            dot = sec.indexOf(fs.DecimalSeparator);
        if (dot >= 0) {
            if (!parseSmallNumber(sec.mid(dot + 1), 3, msec))
                return false;
            for (qsizetype k = sec.size() - dot - 1; k < 3; ++k)
                msec *= 10;
            sec = sec.left(dot);
        }
        if (!parseSmallNumber(sec, 2, second))
            return false;
    }
    if (!parseSmallNumber(parts[0], 2, hour) || !parseSmallNumber(parts[1], 2, minute))
        return false;
    if (pm >= 0) {
        if (hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (pm == 1 ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    out = EncodeTime(hour, minute, second, msec);
    return true;
}

bool TryStrToDateTime(const QString& text, TDateTime& out, const TFormatSettings& fs)
{
    const QString t = text.trimmed();
    if (TryStrToDate(t, out, fs) || TryStrToTime(t, out, fs))
        return true;
    const qsizetype blank = t.indexOf(u' ');
    if (blank < 0)
        return false;
    TDateTime date = 0, time = 0;
    if (!TryStrToDate(t.left(blank), date, fs) || !TryStrToTime(t.mid(blank + 1), time, fs))
        return false;
    out = combine(date, time);
    return true;
}

} // namespace variz
