#pragma once
// TCercaPrenotazCliente: the search behind "Cerca prenotazione cliente" / "Cerca schedina":
// by the guest's surname, the reservations (one row per room) or the police registration
// cards (the holder's row, marked "*", and the rows of members whose surname contains the
// text). The typed surname reaches SQL only as a bound parameter, its "%" and "_" escaped.
#include "common/core/datetime.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace variz {

class Connection;

class TCercaPrenotazCliente
{
public:
    explicit TCercaPrenotazCliente(Connection& conn);

    // True: reservations; false: registration cards.
    bool LayoutCliente() const { return m_layoutCliente; }
    // Switches the layout and clears the results (nothing when unchanged).
    void SetLayoutCliente(bool value);

    QString Titolo() const;
    // The headers of the grid's columns 0 to 5 (column 6 is hidden).
    QStringList Intestazioni() const;

    // "Solo clienti con camera assegnata" (reservations) / "Cerca anche nelle vecchie schedine".
    bool soloAssegnate = false;
    bool vecchieSchedine = false;

    // Seven texts per row: the grid's columns.
    using Riga = QStringList;
    // Runs the search; false (with the message shown) for a blank surname or no result.
    bool Cerca(const QString& cognome);
    const std::vector<Riga>& Risultati() const { return m_righe; }
    void Reimposta() { m_righe.clear(); }

    // The code chosen on a row: column 0 (reservation) or 6 (card); -1 when the row holds
    // no code.
    int CodiceRiga(int riga) const;

private:
    void cercaPrenotazioni(const QString& cognome);
    void cercaSchedine(const QString& cognome);

    Connection& m_conn;
    bool m_layoutCliente = true;
    std::vector<Riga> m_righe;
};

} // namespace variz
