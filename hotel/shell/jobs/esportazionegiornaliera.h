#pragma once
// The timed daily export (to the retail and stock product or to Bellardo, planned at a
// minute of the day and polled every 2 seconds) runs once a day. The day of the last run is
// kept in the database, in this workstation's settings row, and taken by one conditional
// update: a restart, a re-enabling of the timers, a minute that the clock shows twice at the
// end of summer time, or a second copy of the program never export twice on one day.
#include <QDateTime>
#include <QString>
#include <QTime>

namespace variz {

class Connection;

class TGiornoEsportazione
{
public:
    static constexpr auto ChiaveTillvane = "HR_EXPTILL_UltimoGiornoEsportazione";

    // The row of PARAMETRI (configuration database) for the company and the workstation.
    TGiornoEsportazione(Connection& config, QString azienda, QString postazione,
                        QString chiave = QString::fromLatin1(ChiaveTillvane));

    // True when this call takes the day: the stored day was another (or none).
    bool Reclama(QDate giorno);

    // The polling step: the wall clock is within the planned minute (right after the gap when
    // summer time skips it), and the day is taken.
    bool DaEseguire(const QDateTime& adesso, QTime pianificata);

private:
    Connection& m_config;
    QString m_azienda, m_postazione, m_chiave;
};

} // namespace variz
