#include "hotel/shell/jobs/timerorologio.h"
#include "common/core/clock.h"
#include <QTimeZone>
#include <cmath>
#include <limits>

namespace variz {

TOrologio OrologioProgramma()
{
    return [] { return ProgramClock::now(); };
}

QTime OraDaFrazione(const QString& testo)
{
    bool ok = false;
    const double f = testo.trimmed().toDouble(&ok);
    if (!ok || !(f >= 0) || f >= 1)
        return QTime(0, 0);
    const int secondi = int(std::llround(f * 86400.0));
    return QTime(0, 0).addSecs(qMin(secondi, 86399));
}

QDateTime OraDelGiorno(QDate giorno, QTime ora, const QTimeZone& zona)
{
    QDateTime d(giorno, ora, zona);
    if (!d.isValid())
        d = QDateTime(giorno, QTime(0, 0), zona).addMSecs(ora.msecsSinceStartOfDay());
    return d;
}

QDateTime ProssimaOra(const QDateTime& adesso, QTime ora)
{
    QDateTime d = OraDelGiorno(adesso.date(), ora, adesso.timeZone());
    if (d <= adesso)
        d = OraDelGiorno(adesso.date().addDays(1), ora, adesso.timeZone());
    return d;
}

qint64 IntervalloFinoA(const QDateTime& adesso, QTime ora)
{
    return adesso.msecsTo(ProssimaOra(adesso, ora));
}

qint64 IntervalloFinoAPiuVicina(const QDateTime& adesso, const QList<QTime>& ore)
{
    qint64 minimo = std::numeric_limits<qint64>::max();
    for (const QTime& o : ore)
        minimo = qMin(minimo, IntervalloFinoA(adesso, o));
    return ore.isEmpty() ? 86400000 : minimo;
}

QList<QTime> OrariEvolvia(QTime primo, QTime secondo, QTime terzo, bool secondoAttivo, bool terzoAttivo)
{
    if (terzoAttivo)
        return {primo, secondo, terzo};
    if (secondoAttivo)
        return {primo, secondo};
    return {primo};
}

} // namespace variz
