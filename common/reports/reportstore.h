#pragma once
// Where the engine finds a layout by name: the per-language report folder under the
// writable data root, when the file is there (start-up extracts the layouts there), else
// the database file store, the master copy.
#include "common/reports/reportlayout.h"
#include <QByteArray>
#include <QString>

namespace variz {

class TDBFileSystem;

// The extension of layout files.
inline const QString ReportExtension = QStringLiteral(".vrp");

// $XDG_DATA_HOME/variz/reports/<lingua> (~/.local/share when the variable is not set or
// relative), without a trailing slash.
QString ReportFolder(int lingua = 1);
// The folder joined with the name, one "/" between them.
QString ReportPath(const QString& name, int lingua = 1);

// The layout's bytes: the file of the report folder, else the store's file of that name
// (the store's company and workstation, the shared copy as fall-back; none when store is
// null). Raises Exception "Report " + ReportPath(name) + " non trovato" when neither has it.
QByteArray ReadReportLayout(const QString& name, TDBFileSystem* store, int lingua = 1);
ReportLayout LoadReportLayout(const QString& name, TDBFileSystem* store, int lingua = 1);
// Whether ReadReportLayout would find it.
bool ReportLayoutExists(const QString& name, TDBFileSystem* store, int lingua = 1);

} // namespace variz
