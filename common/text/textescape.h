#pragma once
// Escaping of control characters (log lines) and of forbidden characters (file names), and the
// accelerator mark of menu captions.
#include <QString>

namespace variz {

// How a matched character is replaced.
enum EscapeMode {
    EscapeDrop = 0,        // removed (any mode not listed below)
    EscapeHex = 1,         // "[$0D]" (ShowControlChars), "#$2F" (EscapeChars)
    EscapeDecimal = 2,     // "[13]", "#47"
    EscapeBlank = 3,       // one blank
    EscapeReplacement = 4  // the replacement text
};

// Characters 0-31 replaced by mode; with pairs, CR LF or LF CR count as one character.
QString ShowControlChars(const QString& text, int mode, const QString& replacement = QString(),
                         bool pairs = false);
// Every character found in set replaced by mode.
QString EscapeChars(const QString& text, const QString& set, int mode,
                    const QString& replacement = QString());
// The nine characters that a file name may not hold: \ / : * ? " < > |
QString FileNameForbiddenChars();
// The text without its first "&".
QString TogliAmpersand(const QString& text);

} // namespace variz
