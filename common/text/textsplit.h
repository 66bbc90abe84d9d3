#pragma once
// Splitting of separated lists (settings values, protocol records), wrapping of long texts
// into lines and joining with a separator.
#include <QString>
#include <QStringList>

namespace variz {

// The elements of a split or wrapped text. Kept as text: the callers split settings values and
// build receipt lines, and the conversion to a device's code page happens where the bytes are
// written, so no character is lost on the way.
using TStringArray = QStringList;

// Splits at every separator not preceded by an acting escape character; the escape character
// itself is dropped. With escapeOnlyBeforeSeparator the escape character acts only in front of
// a separator and stays in the text elsewhere. n unescaped separators give n + 1 elements.
// QChar(0) as escape character (the default) makes it a plain split, even of a text that
// holds that character.
TStringArray SplitQuotedString(const QString& text, QChar separator, QChar escape = QChar(0),
                               bool escapeOnlyBeforeSeparator = false);

// Trimmed lines of at most width characters, broken in front of blanks; a word longer than the
// width is cut hard. A width below 1 gives the whole text trimmed as one line (none if blank).
TStringArray WrapLines(const QString& text, int width);

// first + separator + second when both are non-empty, else first + second.
QString ConcatSep(const QString& first, const QString& second, const QString& separator);

} // namespace variz
