#pragma once
// UserLogQuery: reads the rows of table TBLOG across companies and kinds, filtered by
// company, kind, user and period, oldest first (the administration listing).
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include <QString>
#include <optional>
#include <vector>

namespace variz {

class Connection;

struct UserLogRow
{
    QString azienda;
    QString utente;
    QString descrizione;
    int tipo = 0;
    Variant dataOra;      // TDateTime, or null
    Variant prenotazione; // the reservation, or null
};

struct UserLogQuery
{
    std::optional<QString> azienda; // compared exactly
    std::optional<int> tipo;
    std::optional<QString> utente;  // compared without regard to case
    std::optional<TDateTime> from;  // included
    std::optional<TDateTime> to;    // included

    std::vector<UserLogRow> run(Connection& connection) const;
};

} // namespace variz
