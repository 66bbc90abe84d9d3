#include "common/core/formatsettings.h"

namespace variz {

namespace {

struct Fields
{
    int year, month, day, hour, minute, second, msec, dayOfWeek;
    bool hasTime;
};

QString number(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

QString name(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

// The am/pm marker starting at i, or 0: 5 for "am/pm", 3 for "a/p", 4 for "ampm".
int ampmLength(const QString& p, qsizetype i)
{
    if (p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0)
        return 5;
    if (p.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0)
        return 3;
    if (p.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0)
        return 4;
    return 0;
}

bool twelveHourAhead(const QString& p, qsizetype from)
{
    for (qsizetype i = from; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = p.indexOf(c, i + 1);
            if (end < 0)
                return false;
            i = end;
        } else if (ampmLength(p, i) > 0) {
            return true;
        }
    }
    return false;
}

void append(QString& out, const QString& p, const Fields& f, const TFormatSettings& fs, int depth)
{
    if (depth > 3)
        return;
    QChar lastToken;
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p[i];
        const QChar token = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype end = p.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            out += p.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (token == u'a') {
            const int len = ampmLength(p, i);
            if (len == 5)
                out += f.hour < 12 ? p.mid(i, 2) : p.mid(i + 3, 2);
            else if (len == 3)
                out += f.hour < 12 ? p.mid(i, 1) : p.mid(i + 2, 1);
            else if (len == 4)
                out += f.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            else
                out += c;
            i += len > 0 ? len : 1;
            continue;
        }
        qsizetype count = 1;
        while (i + count < p.size() && p[i + count].toLower() == token && token.isLetter())
            ++count;
        QChar effective = token;
        if (token == u'm' && lastToken == u'h')
            effective = u'n';
        if (token.isLetter() && token.unicode() < 128)
            lastToken = token;
        switch (effective.unicode()) {
        case 'y':
            out += count <= 2 ? number(f.year % 100, 2) : number(f.year, 4);
            break;
        case 'm':
            if (count == 1)
                out += QString::number(f.month);
            else if (count == 2)
                out += number(f.month, 2);
            else
                out += name(count == 3 ? fs.ShortMonthNames : fs.LongMonthNames, f.month - 1);
            break;
        case 'd':
            if (count <= 2)
                out += number(f.day, int(count));
            else if (count <= 4)
                out += name(count == 3 ? fs.ShortDayNames : fs.LongDayNames, f.dayOfWeek - 1);
            else
                append(out, count == 5 ? fs.ShortDateFormat : fs.LongDateFormat, f, fs, depth + 1);
            break;
        case 'h': {
            int h = f.hour;
            if (twelveHourAhead(p, i + count)) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += number(h, count >= 2 ? 2 : 1);
            break;
        }
        case 'n':
            out += number(f.minute, count >= 2 ? 2 : 1);
            break;
        case 's':
            out += number(f.second, count >= 2 ? 2 : 1);
            break;
        case 'z':
            out += count >= 3 ? number(f.msec, 3) : QString::number(f.msec);
            break;
        case 't':
            append(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, f, fs, depth + 1);
            break;
        case 'c':
            // Each "c" is the short date, then the long time unless it is exactly midnight.
            for (qsizetype n = 0; n < count; ++n) {
                append(out, fs.ShortDateFormat, f, fs, depth + 1);
                if (f.hasTime) {
                    out += u' ';
                    append(out, fs.LongTimeFormat, f, fs, depth + 1);
                }
            }
            break;
        case '/':
            out += fs.DateSeparator;
            break;
        case ':':
            out += fs.TimeSeparator;
            break;
        default:
            out += p.mid(i, count);
            break;
        }
        i += count;
    }
}

} // namespace

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& fs)
{
    Fields f{};
    DecodeDate(value, f.year, f.month, f.day);
    DecodeTime(value, f.hour, f.minute, f.second, f.msec);
    f.dayOfWeek = DayOfWeek(value);
    f.hasTime = f.hour != 0 || f.minute != 0 || f.second != 0 || f.msec != 0;
    QString out;
    append(out, pattern.isEmpty() ? QStringLiteral("c") : pattern, f, fs, 0);
    return out;
}

} // namespace variz
