#pragma once
// Reader and writer of the installation's small "name=value" files (DBAccess.ini): sections are
// ignored, names are matched without regard to case and the first matching line wins.
#include <QString>

namespace variz {

// The value of name in fileName; an empty text when the file cannot be read or has no such
// line (found, when given, tells the two apart). Names and values are trimmed. The file is
// read as UTF-8, or as Windows-1252 when it is not valid UTF-8 (files written on Windows).
QString ReadNameValue(const QString& fileName, const QString& name, bool* found = nullptr);

// Sets name to value in fileName: the first matching line is replaced (an empty value removes
// it), otherwise a line is added; the other lines stay as they are. The file is replaced
// atomically and written as UTF-8. Raises Exception when it cannot be written.
void WriteNameValue(const QString& fileName, const QString& name, const QString& value);

} // namespace variz
