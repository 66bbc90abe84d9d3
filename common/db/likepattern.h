#pragma once
// LIKE patterns of text typed by a user. The text is bound as a parameter, never written into
// the SQL, and its own "%", "_" and escape characters are escaped so that they match only
// themselves. Use with the clause LikeEscapeClause():
//   "UPPER(C.COGNOME) LIKE :P" + LikeEscapeClause(), P = LikePrefix(surname)
#include <QString>

namespace variz {

// " ESCAPE '\'": the escape character of the patterns below.
QString LikeEscapeClause();
// The text escaped, upper-cased, followed by "%" (starts with the text).
QString LikePrefix(const QString& text);
// "%", the text escaped and upper-cased, "%" (contains the text).
QString LikeContains(const QString& text);

} // namespace variz
