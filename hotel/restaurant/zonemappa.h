#pragma once
// The zones of the restaurant's table map: the plan "Map.pln" of the database file store
// (the workstation's copy, else the company's, else the general one), one zone per layer,
// with the tables drawn on it. An object stands for a table when its identifier is a multiple
// of 10 (table = identifier / 10); its label and badges carry the identifier plus 1, 2...
#include "hotel/restaurant/engine/services.h"
#include <vector>

namespace variz {

class Connection;
class TPlanControl;
class TdmRist;

// The zones of a plan as it stands, one per layer in layer order.
std::vector<TZonaMappa> ZoneMappaDaPiano(const TPlanControl& plan);

// Reads the most specific "Map.pln" through the configuration connection. A missing or
// damaged plan, or a database error, yields the zones read so far, or the single default zone
// (1, "-", "0") when there are none; nothing is raised.
std::vector<TZonaMappa> CaricaZoneMappa(Connection& configurazione, const QString& azienda, const QString& postazione);

// Fills the module's FElencoZoneMappa for this workstation; without a configuration
// connection the list stays empty.
void CaricaZoneMappa(TdmRist& dm, const QString& azienda);

} // namespace variz
