#include "common/ui/datetimetouchmodel.h"
#include "common/core/clock.h"

namespace variz {

TDateTimeTouchModel::TDateTimeTouchModel(std::function<QDateTime()> clock)
    : m_clock(clock ? std::move(clock) : std::function<QDateTime()>([] { return ProgramClock::now(); }))
{
    const QDateTime now = m_clock();
    Data = qBound(PrimaData(), now.date(), UltimaData());
    Ore = now.time().hour();
    Minuti = now.time().minute();
    Secondi = now.time().second();
    m_current = now;
}

QString TDateTimeTouchModel::Etichetta() const
{
    return m_current.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void TDateTimeTouchModel::Cambia(Colonna colonna, const QDate& data, int valore)
{
    switch (colonna) {
    case colData: Data = qBound(PrimaData(), data, UltimaData()); break;
    case colOre: Ore = valore; break;
    case colMinuti: Minuti = valore; break;
    case colSecondi: Secondi = valore; break;
    }
    // Only a turn of the seconds column chooses the seconds; otherwise the clock's run on.
    const int secondi = colonna == colSecondi ? Secondi : m_clock().time().second();
    m_current = QDateTime(Data, QTime(Ore, Minuti, secondi, 0));
}

void TDateTimeTouchModel::Tick()
{
    m_current = m_current.addMSecs(1000);
}

void TDateTimeTouchModel::Risincronizza()
{
    m_current = m_clock();
}

} // namespace variz
