#pragma once
// The schedule arithmetic of the main window's timers, on an injected clock. A clock timer
// runs once a day at a wall-clock time: its interval is always computed from the current
// time to the next occurrence of that time of day (never "24 hours later"), so a day of 23
// or 25 hours at a change of summer time keeps the run at its set time.
#include <QDateTime>
#include <QList>
#include <QTime>
#include <QTimeZone>
#include <functional>

namespace variz {

using TOrologio = std::function<QDateTime()>;

// The program clock (the default of every job).
TOrologio OrologioProgramma();

// A time of day stored as the decimal text of a day fraction ("0.5" is 12:00), to the
// second; out of range or not a number: midnight.
QTime OraDaFrazione(const QString& testo);

// The moment of the day when the wall clock shows ora; a time the clock skips when summer
// time starts falls right after the gap (as many hours after midnight).
QDateTime OraDelGiorno(QDate giorno, QTime ora, const QTimeZone& zona);

// The next time the wall clock shows ora, strictly after adesso (a time equal to now or
// already past today falls on the next day).
QDateTime ProssimaOra(const QDateTime& adesso, QTime ora);
// Milliseconds from adesso to ProssimaOra.
qint64 IntervalloFinoA(const QDateTime& adesso, QTime ora);
// To the nearest of several set times.
qint64 IntervalloFinoAPiuVicina(const QDateTime& adesso, const QList<QTime>& ore);

// The Evolvia export's set times in use: all three with the third active, the first two
// with the second active, otherwise the first alone.
QList<QTime> OrariEvolvia(QTime primo, QTime secondo, QTime terzo, bool secondoAttivo, bool terzoAttivo);

} // namespace variz
