#pragma once
// The kitchen-ticket numbers: the company's counter (setting "R_ProssimaComanda", the number
// the next ticket takes) and one counter per kitchen destination (DESTINAZIONI.PROGRCOMANDE,
// the number the last ticket took), both in the configuration database and shared by every
// workstation. Each number is taken and the counter advanced by one UPDATE ... RETURNING,
// with the restart at the limit inside it, in a transaction of its own, so two workstations
// never get the same number; a writer that holds the row is awaited (about ten seconds).
#include <QString>

namespace variz {

class Connection;

// The number of the company's next ticket; the counter moves to number + 1, or back to 1 when
// limit is above 0, the numbering is not per destination and the number reached the limit.
// A stored text that is not a number reads as -1. Raises when the setting row is missing.
int PrendiNumeroComanda(Connection& config, const QString& azienda, int limite, bool perDestinazione);

// The destination's next number: its counter + 1, or 1 once the counter reached limit (when
// above 0). 0 when the destination does not exist.
int PrendiNumeroComandaDestinazione(Connection& config, int destinazione, int limite);

} // namespace variz
