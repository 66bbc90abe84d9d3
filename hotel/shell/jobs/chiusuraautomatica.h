#pragma once
// The automatic daily accounting closure and the automatic exit of the main window.
// The closure of a day is taken atomically before it is generated: one conditional update
// of TOTGIORN.DEFINITIVA (or the insert of the day's row, under its key) in the transaction
// that then generates the totals, so two workstations never close one day twice; a
// failure rolls everything back and the day stays open. The reports follow the commit: the
// daily one always (also for a day already final), the monthly one on a month's last day.
#include <QDate>
#include <QString>
#include <functional>

namespace variz {

class Connection;
class Transaction;

// The accounting closure of another part of the program.
class IChiusuraContabile
{
public:
    virtual ~IChiusuraContabile() = default;
    // Writes the day's totals in tr; the day is already marked final there.
    virtual void GeneraChiusura(QDate giorno, Transaction& tr) = 0;
    // The closure report from dal to al; tipo "" daily, "M" monthly.
    virtual void StampaChiusura(QDate dal, QDate al, bool silenzioso, const QString& tipo) = 0;
};

enum class TEsitoChiusura {
    Generata,        // this call closed the day
    GiaDefinitiva,   // the day was already final: only the reports
    InCorsoAltrove,  // another workstation is closing it now: nothing done
};

TEsitoChiusura GeneraStampaChiusuraAutomatica(Connection& conn, IChiusuraContabile& chiusura, QDate giorno,
                                              bool silenzioso);

// The two timer jobs: the closure of the day before the run, and the exit that waits for a
// running closure (checked again every second) before closing the program.
class TChiusuraAutomatica
{
public:
    TChiusuraAutomatica(Connection& conn, IChiusuraContabile& chiusura);

    void EseguiChiusura(const QDateTime& adesso);
    bool InCorso() const { return m_inCorso; }
    // Calls chiudi once no closure is running; answers whether it did now (false: retry).
    bool ProvaUscita(const std::function<void()>& chiudi);
    bool UscitaAutomatica() const { return m_uscita; }

private:
    Connection& m_conn;
    IChiusuraContabile& m_chiusura;
    bool m_inCorso = false;
    bool m_uscita = false;
};

} // namespace variz
