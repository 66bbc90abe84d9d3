#pragma once
// The keyboard rules of the record-by-record editing windows, applied before the base
// window's own (basekeys.h): Enter moves on and saves on the last field, Escape cancels,
// page keys browse, Ctrl+Insert and Ctrl+Delete add and delete, and a search mode.
// Headless: the window tells its state and carries out the action returned.
#include "common/ui/basekeys.h"

namespace variz {

enum class TStatoBrowse { Browse, Modifica, Ricerca };

enum class TAzioneBrowse {
    Nessuna,       // nothing here
    Salva,         // post the row (the key then goes on to the base rule)
    Annulla,       // cancel the changes
    VaiAlPiuVicino,// search: to the nearest matching row
    EsciRicerca,   // leave the search
    Modifica,      // the navigator's edit button
    Primo, Precedente, Successivo, Ultimo,
    Inserisci, Elimina
};

struct TRispostaBrowse
{
    TAzioneBrowse azione = TAzioneBrowse::Nessuna;
    bool consumato = false; // the key stops here (the base rule does not see it)
};

// suUltimo: the focus is on the window's last field; vuota: the table is at its beginning and
// end at once.
TRispostaBrowse AzioneTastoBrowse(int key, Qt::KeyboardModifiers modifiers, TStatoBrowse stato,
                                  TControlloFocus controllo, bool suUltimo, bool vuota);

} // namespace variz
