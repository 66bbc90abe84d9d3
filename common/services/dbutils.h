#pragma once
// TDBUtils: yes/no questions about a dish (PIATTI) or an order line (MOVTAV). Each has a
// form on a given connection and one on the company connection. A missing row answers false.
#include <cstdint>

namespace variz {

class Connection;

class TDBUtils
{
public:
    // MENU = "S".
    static bool IsPiattoMenu(Connection& ibConn, int codice);
    static bool IsPiattoMenu(int codice);
    // VARIAZIONE = "S".
    static bool IsVariazione(Connection& ibConn, int codice);
    static bool IsVariazione(int codice);
    // Order lines linked to this one (its variations) exist.
    static bool HasVariazioni(Connection& ibConn, int codMov);
    static bool HasVariazioni(int codMov);
    // MODPIATTIMIX > 0: the main dish of a mix.
    static bool IsMainPiattoMix(Connection& ibConn, int codice);
    static bool IsMainPiattoMix(int codice);
    // IDPIATTOMIX > 0: a component of a mix.
    static bool IsMovCompPMix(Connection& ibConn, int codMov);
    static bool IsMovCompPMix(int codMov);
};

} // namespace variz
