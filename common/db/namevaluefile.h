#pragma once
// Reader of the installation's small "name=value" files (DBAccess.ini): sections are
// ignored, names are matched without regard to case and the first matching line wins.
#include <QString>

namespace variz {

// The value of name in fileName; an empty text when the file cannot be read or has no such
// line (found, when given, tells the two apart). Names and values are trimmed. The file is
// read as UTF-8, or as Windows-1252 when it is not valid UTF-8 (files written on Windows).
QString ReadNameValue(const QString& fileName, const QString& name, bool* found = nullptr);

} // namespace variz
