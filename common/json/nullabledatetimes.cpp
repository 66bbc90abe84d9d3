#include "common/json/nullabledatetimes.h"

#include "common/json/jsonconvert.h"


namespace variz {

namespace {

QString pad(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

[[noreturn]] void invalidDate(const QString& what)
{
    throw EConvertError(QStringLiteral("Valore data non valido (%1)!").arg(what));
}

[[noreturn]] void invalidDateTime(const QString& what)
{
    throw EConvertError(QStringLiteral("Valore data/ora non valido (%1)!").arg(what));
}

int part(const QString& text, int from, int length)
{
    return JsonStrToInt(text.mid(from, length));
}

bool tryEncodeDateTime(int y, int m, int d, int h, int n, int s, TDateTime& out)
{
    TDateTime date = 0;
    if (!TryEncodeDate(y, m, d, date))
        return false;
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59)
        return false;
    // Before the epoch the time counts away from zero (-1.25 is 29/12/1899 06:00): the
    // wall-clock fields go through the one conversion that knows it, in UTC so that no
    // time-zone rule moves them.
    out = ToDateTime(QDateTime(QDate(y, m, d), QTime(h, n, s), Qt::UTC));
    return true;
}

class IsoCursor
{
public:
    explicit IsoCursor(const QString& text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    // Exactly n digits, else the parse fails.
    int digits(int n)
    {
        int value = 0;
        for (int i = 0; i < n; ++i) {
            const QChar c = peek();
            if (!c.isDigit() || c.unicode() > 127)
                fail();
            value = value * 10 + (c.unicode() - u'0');
            ++m_pos;
        }
        return value;
    }
    bool digitNext() const { return !atEnd() && peek().unicode() >= u'0' && peek().unicode() <= u'9'; }
    [[noreturn]] void fail() const
    {
        throw EConvertError(QStringLiteral("Invalid date string: %1").arg(m_text));
    }

private:
    const QString& m_text;
    int m_pos = 0;
};

} // namespace

QDateTime ParseISO8601(const QString& text)
{
    IsoCursor c(text);
    const int year = c.digits(4);
    const bool extended = c.take(u'-');
    const int month = c.digits(2);
    if (extended && !c.take(u'-'))
        c.fail();
    const int day = c.digits(2);
    int hour = 0, minute = 0, second = 0, msec = 0;
    int offsetSeconds = 0;
    if (c.take(u'T') || c.take(u' ')) {
        hour = c.digits(2);
        const bool colon = c.take(u':');
        if (colon || c.digitNext()) {
            minute = c.digits(2);
            if ((colon && c.take(u':')) || (!colon && c.digitNext())) {
                second = c.digits(2);
                if (c.take(u'.') || c.take(u',')) {
                    if (!c.digitNext())
                        c.fail();
                    int scale = 100;
                    while (c.digitNext()) {
                        msec += c.digits(1) * scale;
                        scale /= 10;
                    }
                }
            }
        }
        if (c.take(u'Z')) {
            offsetSeconds = 0;
        } else if (c.peek() == u'+' || c.peek() == u'-') {
            const int sign = c.take(u'-') ? -1 : (c.take(u'+'), 1);
            const int oh = c.digits(2);
            int om = 0;
            if (c.take(u':') || c.digitNext())
                om = c.digits(2);
            if (oh > 23 || om > 59)
                c.fail();
            offsetSeconds = sign * (oh * 3600 + om * 60);
        }
    }
    if (!c.atEnd())
        c.fail();
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (year < 1 || !date.isValid() || !time.isValid())
        c.fail();
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds);
}

Variant TNullableDateTime::GetAsVariant() const
{
    return m_isNull ? Variant::null() : Variant::fromDateTime(m_value);
}

void TNullableDateTime::SetAsVariant(const Variant& value)
{
    if (value.isNull())
        SetNull();
    else
        SetValue(value.toDouble());
}

JsonValue TNullableDateTime::ValueAsJSON() const
{
    int y, m, d, h, n, s, ms;
    DecodeDate(m_value, y, m, d);
    DecodeTime(m_value, h, n, s, ms);
    return JsonValue::string(pad(y, 4) + pad(m, 2) + pad(d, 2) + pad(h, 2) + pad(n, 2) + pad(s, 2));
}

void TNullableDateTime::ReadJSON(const JsonValue& value)
{
    if (!value.isString())
        invalidDateTime(value.toJSON());
    const QString& text = value.text();
    if (text.isEmpty()) {
        SetNull();
        return;
    }
    TDateTime result = 0;
    if (text.size() == 14) {
        const int y = part(text, 0, 4), m = part(text, 4, 2), d = part(text, 6, 2);
        const int h = part(text, 8, 2), n = part(text, 10, 2), s = part(text, 12, 2);
        if (tryEncodeDateTime(y, m, d, h, n, s, result)) {
            SetValue(result);
            return;
        }
    }
    if (text.size() == 8) {
        const int y = part(text, 0, 4), m = part(text, 4, 2), d = part(text, 6, 2);
        if (TryEncodeDate(y, m, d, result)) {
            SetValue(result);
            return;
        }
    }
    invalidDateTime(text);
}

JsonValue TNullableDate::ValueAsJSON() const
{
    int y, m, d;
    DecodeDate(m_value, y, m, d);
    return JsonValue::string(pad(y, 4) + pad(m, 2) + pad(d, 2));
}

void TNullableDate::ReadJSON(const JsonValue& value)
{
    if (!value.isString())
        invalidDate(value.toJSON());
    const QString& text = value.text();
    if (text.isEmpty()) {
        SetNull();
        return;
    }
    if (text.size() != 8 && text.size() != 14)
        invalidDate(text);
    TDateTime result = 0;
    if (!TryEncodeDate(part(text, 0, 4), part(text, 4, 2), part(text, 6, 2), result))
        invalidDate(text);
    SetValue(result);
}

JsonValue TNullableISODateTime::ValueAsJSON() const
{
    const QDateTime utc = ToQDateTime(m_value).toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return JsonValue::string(QStringLiteral("%1-%2-%3T%4:%5:%6.%7Z")
                                 .arg(pad(d.year(), 4), pad(d.month(), 2), pad(d.day(), 2), pad(t.hour(), 2),
                                      pad(t.minute(), 2), pad(t.second(), 2), pad(t.msec(), 3)));
}

void TNullableISODateTime::ReadJSON(const JsonValue& value)
{
    if (!value.isString())
        invalidDate(value.toJSON());
    SetValue(ToDateTime(ParseISO8601(value.text()).toLocalTime()));
}

JsonValue TNullableISODate::ValueAsJSON() const
{
    int y, m, d;
    DecodeDate(m_value, y, m, d);
    return JsonValue::string(pad(y, 4) + u'-' + pad(m, 2) + u'-' + pad(d, 2));
}

void TNullableISODate::ReadJSON(const JsonValue& value)
{
    if (!value.isString())
        invalidDate(value.toJSON());
    const QString& text = value.text();
    if (text.isEmpty()) {
        SetNull();
        return;
    }
    if (text.size() < 10)
        invalidDate(text);
    TDateTime result = 0;
    if (!TryEncodeDate(part(text, 0, 4), part(text, 5, 2), part(text, 8, 2), result))
        invalidDate(text);
    SetValue(result);
}

} // namespace variz
