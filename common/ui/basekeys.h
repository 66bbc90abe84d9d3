#pragma once
// The keyboard rules every base window applies before its controls see a key (Enter moves
// on, Esc closes, Up and Down move between edits), and the Enter walk through the columns
// of a grid. Headless: the window tells what kind of control has the focus and carries out
// the action returned; grids are reached through a small navigation interface.
#include <QChar>
#include <Qt>

namespace variz {

enum class TControlloFocus {
    GrigliaDati,      // a grid over a dataset (a table view on a model)
    GrigliaTesto,     // a grid of texts (cells of its own)
    ComboLookup,      // a lookup combo box bound to data
    Edit,             // a one-line or masked edit
    Altro
};

struct TStatoFocus
{
    TControlloFocus controllo = TControlloFocus::Altro;
    bool righeIntere = false;  // the grid selects whole rows
    bool inModifica = false;   // the grid is editing a cell
    bool listaAperta = false;  // the combo's list is open
};

enum class TAzioneTasto {
    Nessuna,            // the key goes on to the control
    Consuma,            // the key is swallowed and nothing happens
    ColonnaSuccessiva,  // GrigliaEnter on the dataset grid
    CellaSuccessiva,    // GrigliaTestoEnter on the text grid
    SvuotaLookup,       // the combo's value becomes null
    Successivo,         // focus to the next control in tab order
    Precedente,         // focus to the previous control
    Chiudi              // the window closes
};

// The key-down rule: keys with Shift, Ctrl or Alt held are never handled.
TAzioneTasto AzioneTastoBase(int key, Qt::KeyboardModifiers modifiers, const TStatoFocus& stato);
// Whether a typed character reaches a digits-only edit (control characters and 0-9).
bool AccettaCifra(QChar c);

// A grid over a dataset, as the Enter walk sees it.
class IGrigliaNavigazione
{
public:
    virtual ~IGrigliaNavigazione() = default;
    virtual int Colonne() const = 0;
    virtual int ColonnaCorrente() const = 0;
    virtual void ImpostaColonna(int colonna) = 0;
    // Hidden or read-only: skipped by the walk.
    virtual bool ColonnaSaltata(int colonna) const = 0;
    virtual bool SolaLettura() const = 0;
    // To the next record; false at the last one.
    virtual bool RecordSuccessivo() = 0;
    virtual void AggiungiRecord() = 0;
};

// Enter in a dataset grid: the next column; past the last one, the next record (a new one
// appended past the end of an editable grid) and the first column; on while the column is
// skipped, stopping when it comes back to the one it started from.
void GrigliaEnter(IGrigliaNavigazione& griglia);

// Enter in a text grid at (riga, colonna): the cell reached, or false when the walk passed
// the last row (focus then goes to the next control).
bool GrigliaTestoEnter(int righe, int colonne, int colonneFisse, int& riga, int& colonna);

} // namespace variz
