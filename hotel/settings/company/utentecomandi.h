#pragma once
// The checks through which the main window and its windows allow or refuse a function to
// the current user. Each answers true when the function may go on; a refusal tells the user
// through the prompt service. A user that is missing or did not load is refused everything.
#include <QString>

namespace variz {

class TUtente;

// "L'utente attuale non ha i privilegi necessari per eseguire questa operazione."
QString MsgPrivilegiInsufficienti();

// A command of the main window, by its component name: refused when the user denies it;
// allowed commands write their caption to the user log when the user's logging is on.
bool CheckUser(const TUtente* utente, const QString& commandName, const QString& caption);
// Deleting customer records ("--NoStampaAnagrafiche").
bool CheckEliminaAnagrafiche(const TUtente* utente);
// The configuration windows at login ("--NoConfig"); asks nothing.
bool PuoConfigurare(const TUtente* utente);
// A print of the general prints window, by its caption.
bool CheckStampaGenerale(const TUtente* utente, const QString& caption);
// Sales and statistics functions: refused to users doing blind cash closures.
bool CheckVenditeStatistiche(const TUtente* utente);
// The cash desk: with blind closures only on a workstation that has a sector.
bool CheckCassa(const TUtente* utente, bool postazioneHaSettore);
// The cloud-hub warehouse dialog.
bool CheckModificaMagazzinoNBR(const TUtente* utente);
// The automatic cash machines dialog: the user "Admin" or the right.
bool CheckCasseAutomatiche(const TUtente* utente);

} // namespace variz
