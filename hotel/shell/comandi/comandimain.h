#pragma once
// The commands of the main window as one table: name, action category, caption, the ribbon
// item whose rights marker the command checks, whether a user who closes the cash blind is
// refused, how it opens its work and the window class it opens. The main window builds its
// ribbon entries from it; a command whose window or subsystem this build lacks is listed and
// disabled with the reason MotivoNonDisponibile gives.
#include <QString>
#include <QStringList>
#include <vector>

namespace variz {

enum class TTipoComando {
    Mdi,           // a single module window, found again by its component name
    Modale,        // a dialog shown modally
    ModaleTimer,   // modally, with the background jobs paused around it
    Esclusivo,     // modally, jobs paused, nobody else in the program or the company
    Finestra,      // a window that shows itself
    Programma,     // another program is started
    WebView,       // a page of the cloud hub in the desktop's browser
    Routine,       // work of the main window itself
};

struct TComandoMain
{
    QString nome;       // "actClientiPrenotazioni"
    QString categoria;  // "Clienti", "Menu", "Prima nota", "Magazzino", "Sistema", ...
    QString caption;    // with "&" before the accelerator letter
    QString diritto;    // the ribbon item passed to CheckUser; empty: no check
    bool cieco = false; // refused to a user with consenti_ChiusureAlBuio
    TTipoComando tipo = TTipoComando::Mdi;
    QString finestra;   // the window class ("TfrmPrenotaz"), or what the command runs
    QString retail;     // the retail-shop program's command text (retail commands only)
};

// Every command, in the order of the action list.
const std::vector<TComandoMain>& TabellaComandiMain();
// nullptr for a name that is not in the table.
const TComandoMain* CercaComando(const QString& nome);
// The component name of a window class: the class name without its leading "T".
QString NomeComponente(const QString& classeFinestra);
// The caption as a button shows it: every accelerator "&" removed, "&&" kept as "&".
QString TestoPulsante(const QString& caption);
// Why a command without a handler in this build cannot run (shown as the button's tip).
QString MotivoNonDisponibile(const TComandoMain& comando);

} // namespace variz
