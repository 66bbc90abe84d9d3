#pragma once
// Jobs the main window runs at its start (besides its timers): the companion programs listed
// in APPLICAZIONI, the check that the SQL Server import keeps up. Each is a job of the
// registry (TJobsMain::LavoriAvvio); those whose subsystem this build lacks (web button pads,
// exchange files, menu of the day) are registered absent.
#include <QDateTime>
#include <QString>
#include <functional>

namespace variz {

class Connection;
class TImpostazioniTimer;
class TProgrammiCompagni;

// Starts every APPLICAZIONI row with ESEGUIAVVIO "S" (PERCORSO with PARAMETRI) whose process
// started by us is gone. Answers how many were started.
int AvviaApplicazioniAvvio(Connection& company, TProgrammiCompagni& programmi);

// Whether the import is late: now past the last import plus its interval and the tolerance.
bool ImportSQLInRitardo(const QDateTime& adesso, const QDateTime& ultimaImportazione, int intervalloMin,
                        int tolleranzaMin);

// The check at the start: when late, the mail when asked for and a sender is given, else the
// forced log line (so a late import is never left unreported). Answers whether it is late.
bool VerificaSincronizzazioneImportSQL(const TImpostazioniTimer& imp, const QDateTime& adesso,
                                       const std::function<void(const QString& oggetto, const QString& testo)>& inviaMail,
                                       const QString& nomePostazione);

} // namespace variz
