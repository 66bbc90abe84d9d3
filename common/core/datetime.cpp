#include "common/core/datetime.h"

#include "common/core/errors.h"

#include <cmath>

namespace variz {

namespace {

constexpr qint64 MsPerDay = 86400000;

qint64 epochJulianDay()
{
    static const qint64 jd = QDate(1899, 12, 30).toJulianDay();
    return jd;
}

struct DayAndTime
{
    qint64 day; // days from the epoch, as the value's integer part
    qint64 ms;  // milliseconds into that day, 0 .. MsPerDay - 1
};

// The integer part is the day (negative days count back from the epoch), the fraction's
// magnitude is the time of day. A time that rounds to 24:00 is midnight of the next day.
DayAndTime split(TDateTime value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        throw EConvertError(QStringLiteral("Valore di data e ora non valido"));
    const double whole = std::trunc(value);
    DayAndTime r{qint64(whole), std::llround(std::fabs(value - whole) * MsPerDay)};
    if (r.ms >= MsPerDay) {
        r.ms -= MsPerDay;
        ++r.day;
    }
    return r;
}

TDateTime join(qint64 day, qint64 ms)
{
    const double fraction = double(ms) / MsPerDay;
    return day < 0 ? double(day) - fraction : double(day) + fraction;
}

} // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    if (year < 1 || year > 9999)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    out = double(date.toJulianDay() - epochJulianDay());
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value))
        throw EConvertError(QStringLiteral("Argomento di codifica data non valido"));
    return value;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Argomento di codifica ora non valido"));
    return double(((hour * 60 + min) * 60 + sec) * 1000 + msec) / MsPerDay;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    QDate::fromJulianDay(split(value).day + epochJulianDay()).getDate(&year, &month, &day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec)
{
    qint64 ms = split(value).ms;
    msec = int(ms % 1000);
    ms /= 1000;
    sec = int(ms % 60);
    ms /= 60;
    min = int(ms % 60);
    hour = int(ms / 60);
}

TDateTime DateOf(TDateTime value)
{
    return double(split(value).day);
}

TDateTime TimeOf(TDateTime value)
{
    return double(split(value).ms) / MsPerDay;
}

int DayOfWeek(TDateTime value)
{
    return ToQDate(value).dayOfWeek() % 7 + 1;
}

TDateTime ToDateTime(const QDate& date)
{
    if (!date.isValid())
        throw EConvertError(QStringLiteral("Data non valida"));
    return double(date.toJulianDay() - epochJulianDay());
}

TDateTime ToDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        throw EConvertError(QStringLiteral("Data e ora non valide"));
    return join(dateTime.date().toJulianDay() - epochJulianDay(), dateTime.time().msecsSinceStartOfDay());
}

QDate ToQDate(TDateTime value)
{
    return QDate::fromJulianDay(split(value).day + epochJulianDay());
}

QTime ToQTime(TDateTime value)
{
    return QTime::fromMSecsSinceStartOfDay(int(split(value).ms));
}

QDateTime ToQDateTime(TDateTime value)
{
    const DayAndTime dt = split(value);
    return QDateTime(QDate::fromJulianDay(dt.day + epochJulianDay()),
                     QTime::fromMSecsSinceStartOfDay(int(dt.ms)));
}

} // namespace variz
