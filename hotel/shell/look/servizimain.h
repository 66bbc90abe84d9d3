#pragma once
// The main window's small services, without windows: the report of an uncaught error (with
// its own message when the database server cannot be reached), the long part of a hint for
// the status bar, and the request to the cash-register host to quit when this program
// started it.
#include <QString>
#include <functional>

namespace variz {

class TAzienda;

// True when the text carries one of the database server's network error codes.
bool ErroreDiRete(const QString& messaggio);
// The message shown for an error: the server-unreachable text for a network error, else the
// error's own text.
QString TestoErrore(const QString& messaggio);
extern const QString kMessaggioServerIrraggiungibile;
extern const QString kDomandaRiavvio;

// The error handler of the main window: keeps the message in ultimoErrore, shows one error
// box; for a system fault (access violation and the like) writes the forced user-log record
// and asks whether to close the program, calling chiudi on Yes. Never raises.
void GestioneEccezione(const QString& messaggio, bool erroreDiSistema, QString& ultimoErrore,
                       const std::function<void()>& chiudi);

// The text after the first "|" of a hint, or the whole hint.
QString TestoSuggerimento(const QString& hint);

// Asks the cash-register host to quit when HR_Ext7Attivo and "7Ext_Rc_AutoStartHost" are
// both on; true when the request was sent. Errors are ignored.
bool ChiudiRegivox(TAzienda& azienda);

// The table-booking planner's page path: the facility name, "/", then the planner page (its
// tab layout unless modalita is 0).
QString PercorsoPlannerTablora(const QString& nomeStruttura, int modalita);
// The address the desktop's browser opens for a page of a service: the base address joined
// with the path. No sign-in token is ever put into an address (the page asks the user to
// sign in).
QString IndirizzoPaginaServizio(const QString& base, const QString& percorso);

} // namespace variz
