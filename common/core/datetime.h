#pragma once
// TDateTime: days since 30 December 1899, time of day as the fraction. Dates before the
// epoch keep a positive time fraction (-1.25 is 29/12/1899 06:00), as the system stores them.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace variz {

using TDateTime = double;

TDateTime EncodeDate(int year, int month, int day);              // EConvertError when invalid
TDateTime EncodeTime(int hour, int min, int sec, int msec = 0);  // EConvertError when invalid
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
int DayOfWeek(TDateTime value); // 1 = Sunday .. 7 = Saturday

TDateTime ToDateTime(const QDate& date);
TDateTime ToDateTime(const QDateTime& dateTime); // the wall-clock fields, time zone ignored
QDate ToQDate(TDateTime value);
QTime ToQTime(TDateTime value);                  // rounded to the millisecond
QDateTime ToQDateTime(TDateTime value);          // local time, rounded to the millisecond

} // namespace variz
