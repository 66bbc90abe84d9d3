#pragma once
// TLog: the pending lines of one kind of the user log (table TBLOG), written into the table
// by SaveLog. A line is "time=description": the time as mm/dd/yyyy hh:nn:ss.zzz, and a line
// that belongs to a reservation ends with "[" + the reservation as 18 digits + "]".
#include "common/core/datetime.h"
#include "common/core/formatsettings.h"
#include <QString>
#include <QStringList>
#include <cstdint>

namespace variz {

class Connection;

class TLog
{
public:
    // The longest description the table keeps; longer ones are cut.
    static constexpr int MaxDescriptionLength = 250;

    TLog(Connection& connection, const QString& azienda, const QString& utente, uint8_t tipo);

    void AddRecord(TDateTime time, const QString& descrizione);
    void AddRecord(TDateTime time, const QString& descrizione, int prenotazione);
    void AddRecords(TDateTime time, const QStringList& descrizioni);

    // Inserts every pending line in one transaction and empties the list. On failure nothing
    // is written, the lines stay exactly as they were (reservation included) for the next
    // save, and "Errore durante il salvataggio del log:" CR LF CR LF + the database's
    // message is raised.
    void SaveLog();

    void SetUser(const QString& utente) { m_utente = utente; }
    const QString& utente() const { return m_utente; }
    uint8_t tipo() const { return m_tipo; }
    const QStringList& pendingLines() const { return m_log; }

    // The pending line's time text and the reservation suffix.
    static QString TimeText(TDateTime time);
    static QString ReservationSuffix(int prenotazione);

private:
    uint8_t m_tipo;
    QString m_utente;
    QStringList m_log;
    Connection* m_connection;
    QString m_azienda;
};

} // namespace variz
