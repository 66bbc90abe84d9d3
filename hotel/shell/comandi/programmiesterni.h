#pragma once
// The companion programs that commands of the main window start: the retail-shop program
// (with a command text), the beach program and the cube utility. Arguments travel as a list
// to QProcess, never through a shell, so a company or user name cannot add arguments. A
// program that is not installed does nothing, and a failed start is not reported.
#include <QString>
#include <QStringList>

namespace variz {

// The retail-shop program's installation folder: InstallPath of "Shopvane.ini" among the
// machine-wide settings; empty when not installed.
QString CartellaRetail();
QStringList ArgomentiRetail(const QString& azienda, const QString& utente, const QString& comando);
QStringList ArgomentiBeach(const QString& utente, const QString& azienda);
QStringList ArgomentiZentrocube(bool terminal);

// Starts an executable file with its arguments in its own folder, not waiting for it; false
// when the file is missing or the start failed.
bool AvviaProgramma(const QString& percorso, const QStringList& argomenti);
// The retail program with the company, the user and a command (empty for none).
void EseguiComandoRetail(const QString& azienda, const QString& utente, const QString& comando);

} // namespace variz
