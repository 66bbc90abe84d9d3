#pragma once
// EstraiReport: the report layouts kept in the file store (kinds 1, 28, 29 and 33) written into
// the per-language report folders the report engine reads first: first the company's files
// for every workstation, then this workstation's, so a workstation's file replaces the
// company's of the same name and language. Languages 2 to 9 go to their own folder, any
// other to the Italian one. A file that cannot be written (or whose name would leave the
// folder) is reported with "Impossibile estrarre il file <name>: <error>" and the others go on.
#include <QString>

namespace variz {

class Connection;

// Returns the number of files written.
int EstraiReport(Connection& config, const QString& azienda, const QString& postazione);

} // namespace variz
