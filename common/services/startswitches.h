#pragma once
// The program's start switches: "/nomessage", which skips the question asked when another
// copy is running, and "/logmenu" and "/logcsepauto", which switch on the two process-wide
// feature logs (kitchen-ticket composition and automatic separate bills).
#include <QStringList>

namespace variz {

class TFileLogger;

// Whether one of parameters (the arguments after the program's name), in lower case, is
// exactly the switch; a switch with anything after it does not count. The forms without a
// list read the running application's arguments.
bool HasStartSwitch(const QStringList& parameters, const QString& switchText);
bool IsNoMessage(const QStringList& parameters);
bool IsNoMessage();

// The two logging switches, set by the main window from the command line.
void ReadLogSwitches(const QStringList& parameters);
void SetLogMenuSwitch(bool on);
void SetLogCSepAutoSwitch(bool on);
bool LogMenuSwitch();
bool LogCSepAutoSwitch();

// With its switch on, open creates the log ("LOGMENU", "LOGMENU.LOG"; "LOGCSEPAUTO",
// "LOGCSEPAUTO.LOG") and closing frees it; with the switch off nothing happens. Opening a
// log that is open keeps it with its lines.
void ApriLogMenu(bool open);
void ApriLogCSepAuto(bool open);
// The open logs, or nullptr. Main thread only, as their owners are.
TFileLogger* LogMenu();
TFileLogger* LogCSepAuto();

} // namespace variz
