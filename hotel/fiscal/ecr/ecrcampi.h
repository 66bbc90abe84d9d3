#pragma once
// The texts that the Micrelec and Epson XML renderers place inside register commands, one
// routine per kind of field: a text taken from the document or the settings must not end its
// field and start a command of its own.
#include <QString>

namespace variz {

// A text field of a Micrelec command ("/"-separated, one command a line, the host's unit
// separator and ETX between commands): "/" becomes "-", line breaks and other control
// characters become blanks. The length does not change.
QString CampoMicrelec(const QString& testo);

// A text placed in a double-quoted attribute of an Epson XML request: control characters
// become blanks, then "&", "<", ">" and the double quote become their entities. Widths and
// cuts apply to the text before this step.
QString AttributoEpsonXml(const QString& testo);

} // namespace variz
