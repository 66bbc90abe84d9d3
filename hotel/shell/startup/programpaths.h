#pragma once
// Where the programs keep their files when nothing else is configured: the embedded
// databases and the documents that the print stand-in writes, next to each other in the
// user's data folder.
#include <QString>

namespace variz {

// The company database: DefaultDatabasePath() ($XDG_DATA_HOME/variz/variz.fdb).
QString DefaultCompanyDatabasePath();
// The configuration database: "config.fdb" in the company database's folder.
QString DefaultConfigDatabasePath();
// The documents printed to files: "documenti" in the same folder.
QString DefaultDocumentFolder();

} // namespace variz
