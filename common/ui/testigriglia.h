#pragma once
// The Italian texts of the data grids' own captions (filter operators, filter builder,
// messages, date ranges, column menus), keyed by where the grid shows them, so that one
// English text ("Alignment", "And") can read differently in two places. The grid asks
// TestoGriglia for each built-in text; TraduciFiltriGriglia switches the Italian texts on
// for the whole program when the interface runs in language 1.
#include <QString>

namespace variz {

enum class ContestoGriglia {
    Filtro,            // conditions and values of the column filters and of the filter builder
    OperatoreLogico,   // the filter builder's logical operators
    CostruttoreFiltro, // the filter builder and custom filter dialogs
    Vista,             // the grid's own texts and messages
    Date,              // date ranges of the column filter drop-down
    Grafico,           // chart customisation (our grids have no chart view: kept for completeness)
    Layout,            // layout editor and common buttons
    MenuColonne        // column header and footer pop-up menus
};

// Language 1 (Italian) switches the Italian texts on; other languages leave the texts as
// they are. Calling it again changes nothing.
void TraduciFiltriGriglia(int lingua);
// The text the grid shows for an English built-in text: the Italian one once switched on
// and listed for that place, else the English text itself.
QString TestoGriglia(ContestoGriglia contesto, const QString& inglese);
// Back to the English texts (tests and a change of language at run time).
void RipristinaTestiGriglia();

} // namespace variz
