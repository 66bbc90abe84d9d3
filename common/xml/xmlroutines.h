#pragma once
// Free routines of the XML node tree: the identifier rule for names, entity encoding of text
// content, the clean-up of text received from outside, and the compact XML date.
#include "common/core/datetime.h"
#include <QString>

namespace variz {

// An ASCII letter first, then ASCII letters, digits, ':' or '_'.
bool IsXMLIdentifier(const QString& name);

// "&", "<" and ">" as entities; everything else, quotes included, unchanged.
QString XMLEscape(const QString& text);
// "&lt;", "&gt;" and then "&amp;", in any letter case; other entities stay as written.
QString XMLUnescape(const QString& text);

// Trims blanks and control characters, drops one leading "<?...?>" declaration and every
// "<!--...-->" comment (an unterminated comment runs to the end).
QString StripXMLPrologAndComments(const QString& text);

// "YYYYMMDD" as a date; anything else raises "XMLDate \"...\" non valida!".
TDateTime XMLDateToDate(const QString& text);

// Blanks and control characters (everything up to the space) removed at both ends.
QString TrimControl(const QString& text);

} // namespace variz
