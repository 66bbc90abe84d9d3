#pragma once
// The rules of the touch date-and-time picker: four columns (date, hours, minutes, seconds),
// a chosen time that keeps running once a second, and the seconds of the clock unless the
// seconds column itself was turned. Headless; TDateTimePickerTouch shows it.
#include <QDateTime>
#include <functional>

namespace variz {

class TDateTimeTouchModel
{
public:
    enum Colonna { colData, colOre, colMinuti, colSecondi };
    // clock: the program's now (ProgramClock when empty).
    explicit TDateTimeTouchModel(std::function<QDateTime()> clock = {});

    static QDate PrimaData() { return QDate(1999, 10, 10); }
    static QDate UltimaData() { return QDate(2030, 12, 31); }

    // The columns' values.
    QDate Data;
    int Ore = 0, Minuti = 0, Secondi = 0;

    QDateTime CurrentDatetime() const { return m_current; }
    // "dd/mm/yyyy hh:nn:ss" of the chosen date-time.
    QString Etichetta() const;

    // A column turned to a value (the date column's value is a date in range).
    void Cambia(Colonna colonna, const QDate& data, int valore);
    void Cambia(Colonna colonna, int valore) { Cambia(colonna, Data, valore); }
    // One second later.
    void Tick();
    // Back to the clock's now.
    void Risincronizza();

private:
    std::function<QDateTime()> m_clock;
    QDateTime m_current;
};

} // namespace variz
